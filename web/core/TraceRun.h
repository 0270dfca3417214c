// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a trace description through the web API (WebSession, analysisJson),
// exactly as the page drives it, and writes what happened as JSON lines, so
// the native build and the WebAssembly build can be compared line by line:
//   {"p": period, "tick": n, "head": ht, "failure": message or null}
//       after every tick that ran (n counts them all, failing ones too), with
//       the mid-spacing head the model holds (17 significant digits);
//   {"p": period, "shown": {...}} what the page was told to show after the
//       period's calls (WebSession::takeUpdates), when there was anything;
//   {"p": period, "action": "...", "failure": message or null} each action;
//   {"analysis": {...}} the analysis of the starting inputs (analysisJson);
//   {"end": {"periods": n, "ticks": n}}.
#pragma once

#include <cstdio>

#include "web/core/TraceScript.h"

namespace vadorim::web {

void runTrace(const TraceScript &script, std::FILE *out);

}  // namespace vadorim::web
