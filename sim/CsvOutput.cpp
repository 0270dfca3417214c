// The buffered CSV writer: quoting, number formatting with std::to_chars, and
// large writes to the file with every failure turned into an OutputError.

#include "CsvOutput.h"

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cstring>

namespace vadorim {

CsvOutput::CsvOutput(std::FILE *file, std::string name)
    : file_(file), name_(std::move(name)), buffer_(std::make_unique<char[]>(kCapacity))
{
}

void CsvOutput::startField()
{
    if (recordStarted_)
        put(',');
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
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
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
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
    plain(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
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

void CsvOutput::drain()
{
    if (size_ == 0)
        return;
    const std::size_t size = size_;
    size_ = 0;
    if (std::fwrite(buffer_.get(), 1, size, file_) != size) {
        const int error = errno;
        throw OutputError("falha ao gravar " + name_ + ": " + std::strerror(error));
    }
}

void CsvOutput::flush()
{
    drain();
    if (std::fflush(file_) != 0 || std::ferror(file_)) {
        const int error = errno;
        throw OutputError("falha ao gravar " + name_ + ": " + std::strerror(error));
    }
}

}  // namespace vadorim
