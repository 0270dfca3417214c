// SPDX-License-Identifier: GPL-3.0-or-later
// CSV records written through one large reused buffer: fields are quoted only
// when RFC 4180 asks for it, numbers are formatted without the heap or the C
// locale, and the file sees a few large writes instead of one per line. The
// dialect chooses the field separator, the decimal mark and the BOM.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "csv/CsvDialect.h"
#include "model/Message.h"

namespace vadorim {

// A write that did not reach its file: which file (as the writer was told to
// name it) and why (the system's reason); what() is the Portuguese message.
class OutputError : public std::runtime_error {
public:
    OutputError(const std::string &name, const std::string &reason);
    // "falha ao gravar %1: %2" with the name and the reason.
    const Message &message() const { return message_; }

private:
    explicit OutputError(Message message) : std::runtime_error(message.filled()), message_(std::move(message)) {}

    Message message_;
};

class CsvOutput {
public:
    // Writes to `file`, which stays owned by the caller; `name` names it in
    // errors. The BOM of the dialect, if any, goes first.
    CsvOutput(std::FILE *file, std::string name, CsvDialect dialect = kCsv);
    CsvOutput(const CsvOutput &) = delete;
    CsvOutput &operator=(const CsvOutput &) = delete;

    // A text field, in double quotes when it holds the field separator, a quote or a line break.
    void text(std::string_view value);
    // A field written as it is: the caller knows it needs no quotes.
    void plain(std::string_view value);
    // 17 significant digits with the dialect's decimal mark, so the text reads
    // back to the same double.
    void number(double value);
    // A number as the window shows it, written with `separator` as its decimal
    // separator: kept as shown, or given the dialect's decimal mark.
    void shownNumber(std::string_view value, std::string_view separator);
    // A number as the user typed it, with `separator` as its decimal
    // separator, given the dialect's decimal mark in every dialect, so a
    // spreadsheet and a script read it as a number.
    void typedNumber(std::string_view value, std::string_view separator);
    void integer(std::int64_t value);
    void endRecord();

    // Hands everything buffered to the file and the system; throws OutputError.
    void flush();

private:
    static constexpr std::size_t kCapacity = 64 * 1024;

    void startField();
    // `value` with every `separator` replaced by the dialect's decimal mark.
    std::string marked(std::string_view value, std::string_view separator) const;
    void put(char c);
    void write(std::string_view bytes);
    void drain();

    std::FILE *file_;
    std::string name_;
    CsvDialect dialect_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    bool recordStarted_ = false;
};

}  // namespace vadorim
