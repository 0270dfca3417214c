// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways tables are written: plain CSV for scripts, and the dialect a
// spreadsheet opens right under a comma locale (Brazilian office suites).
#pragma once

#include <optional>
#include <string_view>

namespace vadorim {

struct CsvDialect {
    char fieldSeparator = ',';
    char decimalMark = '.';       // in every number written as a number
    bool byteOrderMark = false;   // a UTF-8 BOM first, so spreadsheets know the encoding
    // A number the window shows as text (the time) is written as shown, in
    // the user's separator, or turned to this dialect's decimal mark.
    bool shownNumbersAsShown = true;
};

// `,` between fields and `.` in every number.
inline constexpr CsvDialect kCsv{',', '.', false, true};
// `;` between fields, the decimal comma in every number, a UTF-8 BOM.
inline constexpr CsvDialect kPlanilha{';', ',', true, false};

// The dialect a format name asks for ("csv" or "planilha").
std::optional<CsvDialect> csvDialectNamed(std::string_view name);

}  // namespace vadorim
