// SPDX-License-Identifier: GPL-3.0-or-later
// The buffered CSV writer: quoting, number formatting as std::to_chars writes, the
// dialect's separators, and large writes to the file with every failure turned
// into an OutputError.

#include "csv/CsvOutput.h"

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cstring>

#include "model/DoubleChars.h"

namespace vadorim {

CsvOutput::CsvOutput(std::FILE *file, std::string name, CsvDialect dialect)
    : file_(file), name_(std::move(name)), dialect_(dialect), buffer_(std::make_unique<char[]>(kCapacity))
{
    if (dialect_.byteOrderMark)
        write("\xEF\xBB\xBF");
}

void CsvOutput::startField()
{
    if (recordStarted_)
        put(dialect_.fieldSeparator);
    recordStarted_ = true;
}

void CsvOutput::put(char c)
{
    if (size_ == kCapacity)
        drain();
    buffer_[size_++] = c;
}

void CsvOutput::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (size_ == kCapacity)
            drain();
        const std::size_t room = std::min(kCapacity - size_, bytes.size());
        std::memcpy(buffer_.get() + size_, bytes.data(), room);
        size_ += room;
        bytes.remove_prefix(room);
    }
}

void CsvOutput::text(std::string_view value)
{
    startField();
    const char special[] = {dialect_.fieldSeparator, '"', '\r', '\n'};
    if (value.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        write(value);
        return;
    }
    put('"');
    for (char c : value) {
        if (c == '"')
            put('"');
        put(c);
    }
    put('"');
}

void CsvOutput::plain(std::string_view value)
{
    startField();
    write(value);
}

void CsvOutput::number(double value)
{
    // Seventeen significant digits always identify a double uniquely.
    char digits[32];
    const auto result = doubleToChars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
    if (dialect_.decimalMark != '.')
        std::replace(digits, result.ptr, '.', dialect_.decimalMark);
    plain(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void CsvOutput::shownNumber(std::string_view value, std::string_view separator)
{
    if (dialect_.shownNumbersAsShown) {
        text(value);
        return;
    }
    text(marked(value, separator));
}

void CsvOutput::typedNumber(std::string_view value, std::string_view separator)
{
    text(marked(value, separator));
}

std::string CsvOutput::marked(std::string_view value, std::string_view separator) const
{
    if (separator.empty() || separator == std::string_view(&dialect_.decimalMark, 1))
        return std::string(value);
    std::string out;
    out.reserve(value.size());
    for (std::size_t k = 0; k < value.size();) {
        if (value.substr(k).starts_with(separator)) {
            out += dialect_.decimalMark;
            k += separator.size();
        } else {
            out += value[k++];
        }
    }
    return out;
}

void CsvOutput::integer(std::int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    plain(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void CsvOutput::endRecord()
{
    put('\n');
    recordStarted_ = false;
}

OutputError::OutputError(const std::string &name, const std::string &reason)
    : OutputError(Message{QT_TRANSLATE_NOOP("Messages", "falha ao gravar %1: %2"), {name, reason}})
{
}

void CsvOutput::drain()
{
    if (size_ == 0)
        return;
    const std::size_t size = size_;
    size_ = 0;
    if (std::fwrite(buffer_.get(), 1, size, file_) != size) {
        const int error = errno;
        throw OutputError(name_, std::strerror(error));
    }
}

void CsvOutput::flush()
{
    drain();
    if (std::fflush(file_) != 0 || std::ferror(file_)) {
        const int error = errno;
        throw OutputError(name_, std::strerror(error));
    }
}

}  // namespace vadorim
