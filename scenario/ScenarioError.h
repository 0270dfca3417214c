// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario file that could not be read or written: which file, what went
// wrong as a kind the caller may act on, and what went wrong as a message with
// its data; what() is the whole message in Portuguese, the source language.
#pragma once

#include <stdexcept>
#include <string>

#include "model/Message.h"

namespace vadorim {

class ScenarioError : public std::runtime_error {
public:
    enum class Problem {
        Missing,        // no such file
        Unreadable,     // a folder, a pipe or a device; no permission, a symlink loop, a failing disk
        Empty,
        TooLarge,       // over kMaxScenarioBytes
        NotJson,        // not JSON at all, or not in UTF-8
        DuplicateKey,   // a key twice in one object, where JSON readers differ on which one counts
        OtherVersion,   // a version this program does not read
        WrongType,      // a field of the wrong JSON type, or a mode it does not know
        MissingField,
        TextTooLong,    // an input text over kMaxInputTextLength characters
        Unwritable,
    };

    // `detail` says what went wrong in the file named `path`.
    ScenarioError(Problem problem, const std::string &path, Message detail);

    Problem problem() const { return problem_; }
    const std::string &path() const { return path_; }
    const Message &detail() const { return detail_; }

    // The whole message, "cenário '%1': %2" with the path and the detail.
    static const char *const kMessage;

private:
    Problem problem_;
    std::string path_;
    Message detail_;
};

}  // namespace vadorim
