// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/RunInputsTable.h"

#include "csv/CsvOutput.h"
#include "model/InputTable.h"
#include "model/Message.h"
#include "model/ModelError.h"
#include "model/NumberText.h"

namespace vadorim {

namespace {

// The text without the spaces parseFloat reads around a number.
std::string_view withoutSpaces(std::string_view text)
{
    // Only ' ' is dropped; a text of spaces alone becomes empty, and "  2,5 " becomes "2,5".
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Any ModelError from parseFloat means the text is not a number; other exceptions pass through.
bool readsAsNumber(std::string_view text, std::string_view decimalSeparator)
{
    try {
        parseFloat(text, decimalSeparator);
        return true;
    } catch (const ModelError &) {
        return false;
    }
}

}  // namespace

void writeInputsTable(CsvOutput &out, const AnalysisInputs &inputs, std::string_view firstColumn)
{
    for (std::string_view column : {firstColumn, std::string_view("valor"), std::string_view("unidade")})
        out.plain(column);
    out.endRecord();
    // Rows follow kInputs' order, each text found by its input's index.
    for (const InputInfo &info : kInputs) {
        const std::string &text = inputs.texts[std::size_t(info.input)];
        out.plain(info.name);
        // Numbers are recognised and passed on with the run's own decimal separator, so "1,5"
        // reads as a number only under ",".
        if (readsAsNumber(text, inputs.decimalSeparator))
            out.typedNumber(withoutSpaces(text), inputs.decimalSeparator);
        else
            out.text(visibleText(text));
        out.text(info.unit);
        out.endRecord();
    }
    // The modo row has an empty unit field so every row keeps three columns.
    out.plain("modo");
    out.plain(inputs.rain ? "chuva" : "irrigacao");
    out.plain("");
    out.endRecord();
}

}  // namespace vadorim
