// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario written whole or not at all: the bytes go to a new file beside
// the one named, which takes its place only once they are all on disk, so a
// full disk or a failing write leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace vadorim {

// Writes `bytes` as the file at `path`. A file already there keeps its
// permissions; a symbolic link is followed and stays a link. Only a regular
// file is replaced: a folder, a device, a pipe or a socket in its place is
// refused and left alone. Throws ScenarioError naming `path` and the reason.
void saveScenarioBytes(const std::string &path, std::string_view bytes);

}  // namespace vadorim
