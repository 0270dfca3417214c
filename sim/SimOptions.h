// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of vadorim-sim: what the user asked for, checked before
// anything runs. A bad option becomes an OptionError whose message names it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "csv/CsvDialect.h"
#include "model/FormControls.h"
#include "translations/Language.h"
#include "model/ModelConventions.h"

namespace vadorim {

class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A --cenario file that could not be read: the option was right and the file
// was not, so the help has nothing to add.
class ScenarioFileError : public OptionError {
public:
    using OptionError::OptionError;
};

// Something done to the window between two ticks.
struct ScheduledAction {
    enum class Kind {
        Ligar,       // "Ligar" pressed
        Nova,        // "Nova simulação" pressed
        Chuva,       // "Chuva" checked
        Irrigacao,   // "Irrigação" checked
        SetInput,    // a new text typed into one input box
    };

    std::int64_t tick = 0;  // done just before this tick runs (ticks count from 1)
    Kind kind = Kind::Ligar;
    FormControls::Input input = FormControls::Input::L;  // SetInput only
    std::string text;                                    // SetInput only
};

// --curva L0:L1:n as typed: the spacings stay texts until the decimal
// separator in use is known.
struct CurveOption {
    std::string first;
    std::string last;
    std::int64_t count = 0;
};

struct SimOptions {
    // Texts typed into the eight boxes, in FormControls::Input order; unset
    // means the box keeps the text it opens with.
    std::array<std::optional<std::string>, FormControls::kInputCount> inputs;
    bool rain = false;
    std::int64_t ticks = 702;
    std::int64_t every = 1;
    // Ordered by tick; actions of the same tick keep their command-line order.
    std::vector<ScheduledAction> actions;
    std::optional<std::string> decimalSeparator;  // unset: the user locale's
    std::optional<std::string> chartOut;
    CsvDialect format = kCsv;  // of the rows and of the chart file
    std::optional<std::string> scenario;  // the --cenario file the inputs and the mode came from; "-" the standard input
    bool help = false;
    bool version = false;
    // --analise: the settled heads, the verdict and the largest spacing
    // instead of a tick-by-tick run.
    bool analysis = false;
    // --curva: the design curve, the settled check-day head at each spacing,
    // instead of a tick-by-tick run.
    std::optional<CurveOption> curve;
    // --lang pt|en: the language of the help and of the messages; the rows stay as they are.
    std::optional<Language> language;
    // --profundidade-media and --rebaixamento, and --raio-dreno's text, read
    // with the decimal separator in use (conventionsOf). From --cenario too.
    ModelConventions conventions;
    std::optional<std::string> drainRadius;
    // --hooghoudt: --analise adds the steady-state spacing. --descarga: the
    // tick rows add the drain discharge, and --analise its largest.
    bool steadySpacing = false;
    bool discharge = false;
};

// The conventions asked for, with --raio-dreno read with `decimalSeparator`:
// an OptionError when its text is not a number above 0.
ModelConventions conventionsOf(const SimOptions &options, const std::string &decimalSeparator);

// Reads the arguments that follow the program name. Its messages are in the
// language in use, so the language is chosen first, with languageOption.
SimOptions parseOptions(std::span<const char *const> args);

// The language --lang asks for among the arguments, if any; an unknown code is
// an OptionError, worded in both languages.
std::optional<Language> languageOption(std::span<const char *const> args);
Language languageNamed(std::string_view code);

}  // namespace vadorim
