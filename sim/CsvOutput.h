// CSV records written through one large reused buffer: fields are quoted only
// when RFC 4180 asks for it, numbers are formatted without the heap or the C
// locale, and the file sees a few large writes instead of one per line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vadorim {

// A write that did not reach its file; the message says which file and why.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CsvOutput {
public:
    // Writes to `file`, which stays owned by the caller; `name` names it in errors.
    CsvOutput(std::FILE *file, std::string name);
    CsvOutput(const CsvOutput &) = delete;
    CsvOutput &operator=(const CsvOutput &) = delete;

    // A text field, in double quotes when it holds a comma, a quote or a line break.
    void text(std::string_view value);
    // A field written as it is: the caller knows it needs no quotes.
    void plain(std::string_view value);
    // 17 significant digits with a point, so the text reads back to the same double.
    void number(double value);
    void integer(std::int64_t value);
    void endRecord();

    // Hands everything buffered to the file and the system; throws OutputError.
    void flush();

private:
    static constexpr std::size_t kCapacity = 64 * 1024;

    void startField();
    void put(char c);
    void write(std::string_view bytes);
    void drain();

    std::FILE *file_;
    std::string name_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    bool recordStarted_ = false;
};

}  // namespace vadorim
