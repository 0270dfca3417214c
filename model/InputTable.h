// SPDX-License-Identifier: GPL-3.0-or-later
// The eight inputs, one row each: what the user calls them, where the window
// shows them, what they are set to at start and where the tick stores them.
// The tick, the window, the scenarios and vadorim-sim all read this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/FormControls.h"
#include "model/TModelState.h"
#include "text/TranslatableText.h"

namespace vadorim {

// The values a lecturer would expect, as the input's tooltip states them.
struct TypicalRange {
    constexpr TypicalRange(double low, double high) : low(low), high(high) {}
    // A range whose top is another input's value: the check-day runs up to the
    // irrigation interval.
    constexpr TypicalRange(double low, FormControls::Input highInput) : low(low), highInput(highInput) {}

    double low = 0;
    double high = 0;  // when highInput is empty
    std::optional<FormControls::Input> highInput;
};

struct InputInfo {
    FormControls::Input input;
    std::string_view name;   // "L": the scenario file's key and vadorim-sim's option
    std::string_view box;    // the window's box, by object name
    std::string_view label;  // the short caption beside the box, by object name
    const char *shortCaption;  // its text, Portuguese, translated under the window's context
    // The full caption, as a screen reader speaks it, and the tooltip; both in
    // Portuguese, the source language, translated under the window's context.
    const char *caption;
    const char *toolTip;
    // The text the box holds at start, "." standing for the user's decimal separator.
    std::string_view defaultText;
    // As the caption writes it, in Portuguese, translated under the window's
    // context (a symbol stays as it is, a unit in words is translated).
    std::string_view unit;
    TypicalRange typical;
    double TModelState::*field;  // where the tick stores what it reads
};

// In the order the tick reads them, which is the order of FormControls::Input.
inline constexpr std::array<InputInfo, FormControls::kInputCount> kInputs = [] {
    using enum FormControls::Input;
    return std::array<InputInfo, FormControls::kInputCount>{{
        {L, "L", "Edit4", "Label7", QT_TRANSLATE_NOOP("TForm1", "L (m)"),
         QT_TRANSLATE_NOOP("TForm1", "Espaçamento entre drenos L (m)"),
         QT_TRANSLATE_NOOP("TForm1", "Espaçamento entre drenos (m). Típico: 10 a 100 m"),
         "38", QT_TRANSLATE_NOOP("TForm1", "m"), {10, 100}, &TModelState::L},
        {K, "K", "Edit5", "Label3", QT_TRANSLATE_NOOP("TForm1", "K (m/d)"),
         QT_TRANSLATE_NOOP("TForm1", "Condutividade hidráulica K (m/dia)"),
         QT_TRANSLATE_NOOP("TForm1", "Condutividade hidráulica do solo saturado (m/dia). Típico: 0,1 a 5"),
         "0.5", QT_TRANSLATE_NOOP("TForm1", "m/dia"), {0.1, 5}, &TModelState::K},
        {R, "R", "Edit6", "Label4", QT_TRANSLATE_NOOP("TForm1", "R (mm)"),
         QT_TRANSLATE_NOOP("TForm1", "Lâmina de recarga R (mm)"),
         QT_TRANSLATE_NOOP("TForm1", "Lâmina de cada irrigação ou chuva (mm). Típico: 5 a 100 mm"),
         "10", QT_TRANSLATE_NOOP("TForm1", "mm"), {5, 100}, &TModelState::R},
        {mi, "mi", "Edit7", "Label5", QT_TRANSLATE_NOOP("TForm1", "mi (%)"),
         QT_TRANSLATE_NOOP("TForm1", "Porosidade drenável mi (%)"),
         QT_TRANSLATE_NOOP("TForm1", "Porosidade drenável (%). Típico: 2 a 15"),
         "5", QT_TRANSLATE_NOOP("TForm1", "%"), {2, 15}, &TModelState::mi},
        {TR, "TR", "Edit3", "Label6", QT_TRANSLATE_NOOP("TForm1", "TR"),
         QT_TRANSLATE_NOOP("TForm1", "Turno de rega TR (dias)"),
         QT_TRANSLATE_NOOP("TForm1", "Turno de rega: dias entre irrigações. Típico: 3 a 15 dias"),
         "7", QT_TRANSLATE_NOOP("TForm1", "dias"), {3, 15}, &TModelState::TR},
        {D, "D", "Edit8", "Label8", QT_TRANSLATE_NOOP("TForm1", "D (m)"),
         QT_TRANSLATE_NOOP("TForm1", "Profundidade da camada impermeável D (m)"),
         QT_TRANSLATE_NOOP("TForm1", "Profundidade da camada impermeável abaixo dos drenos (m). "
                                     "Típico: 0,5 a 10 m"),
         "1", QT_TRANSLATE_NOOP("TForm1", "m"), {0.5, 10}, &TModelState::D},
        {P, "P", "Edit9", "Label9", QT_TRANSLATE_NOOP("TForm1", "P (m)"),
         QT_TRANSLATE_NOOP("TForm1", "Profundidade dos drenos P (m)"),
         QT_TRANSLATE_NOOP("TForm1", "Profundidade dos drenos (m). A linha RAÍZES fica a P/3 acima dos drenos. "
                                     "Típico: 0,8 a 2,5 m"),
         "1", QT_TRANSLATE_NOOP("TForm1", "m"), {0.8, 2.5}, &TModelState::P},
        {N, "N", "Edit10", "Label10", QT_TRANSLATE_NOOP("TForm1", "N (dias)"),
         QT_TRANSLATE_NOOP("TForm1", "Dia de verificação N (dias)"),
         QT_TRANSLATE_NOOP("TForm1", "Dia de verificação: idade do lençol em que a curva LF (N) é desenhada "
                                     "(dias). Típico: 1 a TR dias"),
         "3", QT_TRANSLATE_NOOP("TForm1", "dias"), {1, TR}, &TModelState::N},
    }};
}();

// The order the window shows the boxes in, top to bottom, for lists of the
// inputs meant for a reader.
inline constexpr std::array<FormControls::Input, FormControls::kInputCount> kShownOrder = [] {
    using enum FormControls::Input;
    return std::array<FormControls::Input, FormControls::kInputCount>{L, K, R, mi, D, P, N, TR};
}();

constexpr const InputInfo &inputInfo(FormControls::Input input)
{
    return kInputs[static_cast<std::size_t>(input)];
}

// The input named `name` ("L", "K", ..., "N"), if any.
std::optional<FormControls::Input> inputNamed(std::string_view name);

namespace input_table_checks {

// Row k describes the k-th input, so inputInfo() finds each by its position,
// and the tick's reading order is the enum's.
constexpr bool rowsInEnumOrder()
{
    for (std::size_t k = 0; k < kInputs.size(); ++k) {
        if (kInputs[k].input != static_cast<FormControls::Input>(k))
            return false;
    }
    return true;
}

// No two inputs share a name, a box, a caption label or a state field.
constexpr bool rowsDistinct()
{
    for (std::size_t a = 0; a < kInputs.size(); ++a) {
        for (std::size_t b = a + 1; b < kInputs.size(); ++b) {
            if (kInputs[a].name == kInputs[b].name || kInputs[a].box == kInputs[b].box ||
                kInputs[a].label == kInputs[b].label || kInputs[a].field == kInputs[b].field)
                return false;
        }
    }
    return true;
}

}  // namespace input_table_checks

static_assert(input_table_checks::rowsInEnumOrder(), "kInputs must list the inputs in FormControls::Input order");
static_assert(input_table_checks::rowsDistinct(), "two rows of kInputs share a name, a box, a label or a field");

}  // namespace vadorim
