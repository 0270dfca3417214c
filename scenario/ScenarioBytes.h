// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a scenario, read with a bound. From a path only when it names
// a regular file: a named pipe would block the open until someone writes to
// it, a device may never end, so they are refused, by what they are, before
// anything is opened. From an open stream (the standard input) as it comes.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace vadorim {

// The bytes of the regular file at `path`, at most `limit` + 1 of them: one
// more than a scenario may hold tells that it is too large, whatever size the
// file claimed when it was looked at (it may still be growing). Throws
// ScenarioError naming the file and what stopped the read.
std::string regularFileBytes(const std::string &path, std::size_t limit);

// What a file of `mode` (as stat gives it) is when it is not a regular file,
// in the user's words; null for a regular file.
const char *otherKindOfFile(mode_t mode);

// The bytes read from the open file `fd` up to its end, at most `limit` + 1;
// `name` names it in errors.
std::string streamBytes(int fd, const std::string &name, std::size_t limit);

}  // namespace vadorim
