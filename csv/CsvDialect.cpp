// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/CsvDialect.h"

namespace vadorim {

std::optional<CsvDialect> csvDialectNamed(std::string_view name)
{
    if (name == "csv")
        return kCsv;
    if (name == "planilha")
        return kPlanilha;
    return std::nullopt;
}

}  // namespace vadorim
