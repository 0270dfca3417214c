// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV file written whole or not at all: the rows go to a temporary file
// beside the target, which replaces it only once everything is written, so a
// full disk or a failing write never leaves half a table where a good file was.
#pragma once

#include <QString>
#include <functional>

#include "csv/CsvDialect.h"
#include "csv/CsvOutput.h"

namespace vadorim {

// Hands `write` a CsvOutput of `dialect` and saves what it wrote to `path`.
// Throws OutputError naming the file when it cannot be written.
void writeCsvFile(const QString &path, const CsvDialect &dialect, const std::function<void(CsvOutput &out)> &write);

}  // namespace vadorim
