// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of what goes out through a CsvOutput: the bytes, read back from a
// temporary file.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "csv/CsvOutput.h"

namespace vadorim::testing {

// What `write` puts into a file through a CsvOutput of `dialect`.
inline std::string written(CsvDialect dialect, const std::function<void(CsvOutput &)> &write)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::tmpfile(), &std::fclose);
    {
        CsvOutput out(file.get(), "test", dialect);
        write(out);
        out.flush();
    }
    std::rewind(file.get());
    std::string bytes;
    for (int c; (c = std::fgetc(file.get())) != EOF;)
        bytes += static_cast<char>(c);
    return bytes;
}

}  // namespace vadorim::testing
