// SPDX-License-Identifier: GPL-3.0-or-later
// The files the page reads and hands out, made by the core so the page keeps
// no rule of its own: a scenario file opened from its bytes, the current
// inputs as a scenario file's bytes, the named examples, and the data export
// in either CSV dialect. The browser gives and takes the bytes (a File, a
// download); every check and every number comes from here. Each answer is
// JSON (the members are listed with each function); a failure comes as
// {"failure": {"text", "values"}}, the message as the window words it,
// with its detail already a value in the source language and given again as
// "detail" {"text", "values"} so the page can word it in the language in use.
#pragma once

#include <string>

namespace vadorim::web {

class WebSession;

// The bytes of the scenario file named `name` (as the browser names the
// File): when they read, the texts and the mode are typed in and a new run
// starts from a flat water table, as the window does on "Abrir cenário";
// {"opened": true}. Otherwise the session is left as it was; a failure.
std::string openScenario(WebSession &session, const std::string &bytes, const std::string &name);

// The current texts and mode as a scenario file: {"name", "bytes"} (UTF-8
// text), or a failure when a text is too long to be read back.
std::string scenarioFile(const WebSession &session);

// The most bytes a scenario file may hold: the page reads no more of a File
// than this and one byte, which tells it is too large.
double scenarioByteLimit();

// The examples as the "Exemplos" menu lists them: [{"name", "lesson"}], in
// Portuguese (the page words them under the context "ScenarioExamples").
std::string scenarioExamplesJson();

// The example at `index` typed in in the session's decimal separator, and a
// new run, as the window loads it; false for an index out of range.
bool loadExample(WebSession &session, int index);

// "Exportar dados" in the dialect named `dialect` ("planilha" or "csv"):
// {"name", "bytes"}, or a failure. The equilibrium panel's figures are
// written, as the answer on show holds them, while that answer is in force
// (WebSession::answerInForce); nothing is worked out here.
std::string exportData(const WebSession &session, const std::string &dialect);

// The dialect offered first: "planilha" under a decimal comma, else "csv".
std::string offeredDialect(const std::string &decimalSeparator);

}  // namespace vadorim::web
