// A scenario file that could not be read or written: which file, what went
// wrong as a kind the caller may act on, and the whole message in Portuguese.
#pragma once

#include <stdexcept>
#include <string>

namespace vadorim {

class ScenarioError : public std::runtime_error {
public:
    enum class Problem {
        Missing,        // no such file
        Unreadable,     // a folder, no permission, a failing disk
        Empty,
        TooLarge,       // over kMaxScenarioBytes
        NotJson,        // not JSON at all, or not in UTF-8
        OtherVersion,   // a version this program does not read
        WrongType,      // a field of the wrong JSON type, or a mode it does not know
        MissingField,
        TextTooLong,    // an input text over kMaxInputTextLength characters
        Unwritable,
    };

    // `detail` says what went wrong in the file named `path`.
    ScenarioError(Problem problem, const std::string &path, const std::string &detail);

    Problem problem() const { return problem_; }
    const std::string &path() const { return path_; }

private:
    Problem problem_;
    std::string path_;
};

}  // namespace vadorim
