// SPDX-License-Identifier: GPL-3.0-or-later
// Parses and checks the command line: the eight input texts, the mode, the
// tick counts, the scheduled actions, the separator and the chart file.

#include "sim/SimOptions.h"

#include "model/InputTable.h"
#include "model/ModelError.h"
#include "model/TickSteps.h"
#include "translations/Language.h"
#include "scenario/ScenarioFile.h"
#include "translations/Wording.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace vadorim {

using Input = FormControls::Input;

namespace {

// An option refused: the message in the language in use, %1, %2, ... filled
// with `values`.
[[noreturn]] void refuse(const char *text, std::vector<std::string> values = {})
{
    throw OptionError(fillMessage(translate("vadorim-sim", text).toStdString(), values));
}

std::string quoted(std::string_view text)
{
    std::string out = "'";
    out += text;
    out += '\'';
    return out;
}

bool takesValue(std::string_view name)
{
    for (std::string_view known : {"--mode", "--ticks", "--every", "--at", "--decimal-separator", "--chart-out",
                                   "--formato", "--cenario", "--lang", "--curva", "--profundidade-media",
                                   "--raio-dreno", "--rebaixamento"}) {
        if (name == known)
            return true;
    }
    return name.starts_with("--") && inputNamed(name.substr(2)).has_value();
}

// A whole number of at least `minimum`, written in plain decimal digits.
std::int64_t parseCount(std::string_view option, std::string_view text, std::int64_t minimum)
{
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly || error == std::errc::result_out_of_range)
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "%1: %2 não é um número inteiro válido"), {std::string(option), quoted(text)});
    if (error != std::errc() || stop != end || value < minimum)
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "%1: %2 deve ser no mínimo %3"), {std::string(option), quoted(text), std::to_string(minimum)});
    return value;
}

// TICK:ACTION, where ACTION is ligar, nova, chuva, irrigacao or NAME=TEXT.
ScheduledAction parseAction(std::string_view text)
{
    const std::string_view option = "--at";
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--at: %1 não tem a forma TIQUE:AÇÃO"), {quoted(text)});
    ScheduledAction action;
    action.tick = parseCount(option, text.substr(0, colon), 1);

    const std::string_view what = text.substr(colon + 1);
    using Kind = ScheduledAction::Kind;
    if (what == "ligar") {
        action.kind = Kind::Ligar;
    } else if (what == "nova") {
        action.kind = Kind::Nova;
    } else if (what == "chuva") {
        action.kind = Kind::Chuva;
    } else if (what == "irrigacao") {
        action.kind = Kind::Irrigacao;
    } else if (const auto equals = what.find('='); equals != std::string_view::npos) {
        const auto input = inputNamed(what.substr(0, equals));
        if (!input)
            refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--at: %1 não é uma entrada (use L, K, R, mi, TR, D, P ou N)"),
                   {quoted(what.substr(0, equals))});
        action.kind = Kind::SetInput;
        action.input = *input;
        action.text = what.substr(equals + 1);
    } else {
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--at: ação desconhecida %1 (use ligar, nova, chuva, irrigacao ou NOME=TEXTO)"),
               {quoted(what)});
    }
    return action;
}

// --cenario FILE sets all eight inputs and the mode. Options after it override
// the file's values; an input or --mode before it would be silently replaced,
// so it is refused, and so is a second scenario.
void loadScenario(SimOptions &options, std::string_view path, std::string_view earlierInputOption)
{
    if (options.scenario)
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--cenario: só um cenário por execução"));
    if (!earlierInputOption.empty())
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "%1 vem antes de --cenario, que a substituiria; ponha-a depois de --cenario"),
               {std::string(earlierInputOption)});
    if (path.empty())
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--cenario: falta o nome do arquivo"));
    // "-" reads the standard input, within the same limit as a file.
    Scenario scenario;
    try {
        scenario = path == "-" ? readScenarioStream(STDIN_FILENO, "-") : readScenario(std::string(path));
    } catch (const ScenarioError &error) {
        throw ScenarioFileError("--cenario: " + scenarioFailureText(error, wordedUtf8));
    }
    for (std::size_t k = 0; k < scenario.inputs.size(); ++k)
        options.inputs[k] = std::move(scenario.inputs[k]);
    options.rain = scenario.rain;
    options.conventions = scenario.conventions;
    options.drainRadius.reset();
    options.scenario = std::string(path);
}

// L0:L1:n; the spacings are read later, with the decimal separator in use.
CurveOption parseCurve(std::string_view text)
{
    const auto firstColon = text.find(':');
    const auto lastColon = text.rfind(':');
    if (std::count(text.begin(), text.end(), ':') != 2)
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--curva: %1 não tem a forma L0:L1:n"), {quoted(text)});
    CurveOption curve;
    curve.first = text.substr(0, firstColon);
    curve.last = text.substr(firstColon + 1, lastColon - firstColon - 1);
    curve.count = parseCount("--curva", text.substr(lastColon + 1), 2);
    return curve;
}

}  // namespace

ModelConventions conventionsOf(const SimOptions &options, const std::string &decimalSeparator)
{
    ModelConventions conventions = options.conventions;
    if (options.drainRadius) {
        double radius = 0;
        try {
            radius = readInputText(*options.drainRadius, decimalSeparator);
        } catch (const ModelError &) {
            refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--raio-dreno: %1 não é um número"), {quoted(*options.drainRadius)});
        }
        if (!(radius > 0))
            refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--raio-dreno: %1 deve ser maior que 0"), {quoted(*options.drainRadius)});
        conventions.drainRadius = radius;
    }
    return conventions;
}

Language languageNamed(std::string_view code)
{
    if (const std::optional<Language> language = languageFromCode(code))
        return *language;
    // Said in both languages: this is the option that chooses one.
    throw OptionError("--lang: " + quoted(code) +
                      " não é um idioma (use pt ou en) / is not a language (use pt or en)");
}

std::optional<Language> languageOption(std::span<const char *const> args)
{
    std::optional<Language> language;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        if (arg == "--lang")
            language = languageNamed(k + 1 < args.size() ? std::string_view(args[++k]) : std::string_view());
        else if (arg.starts_with("--lang="))
            language = languageNamed(arg.substr(7));
        else if (takesValue(arg))
            ++k;  // a value such as "--L --lang" is the input's, not an option
    }
    return language;
}

SimOptions parseOptions(std::span<const char *const> args)
{
    SimOptions options;
    // The last option given that only a tick-by-tick run uses.
    std::string_view runOnly;
    std::string_view firstInputOption;  // the first input or --mode given, for --cenario
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        if (arg == "--analise") {
            options.analysis = true;
            continue;
        }
        if (arg == "--hooghoudt") {
            options.steadySpacing = true;
            continue;
        }
        if (arg == "--descarga") {
            options.discharge = true;
            continue;
        }
        if (!arg.starts_with("--"))
            refuse(QT_TRANSLATE_NOOP("vadorim-sim", "argumento inesperado %1"), {quoted(arg)});

        // --name value or --name=value; the value is taken as it is, even when
        // it starts with a dash (a negative input such as --K -1).
        std::string_view name = arg;
        std::string_view value;
        const auto equals = arg.find('=');
        if (equals != std::string_view::npos)
            name = arg.substr(0, equals);
        if (!takesValue(name))
            refuse(QT_TRANSLATE_NOOP("vadorim-sim", "opção desconhecida %1"), {quoted(name)});
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else {
            if (k + 1 >= args.size())
                refuse(QT_TRANSLATE_NOOP("vadorim-sim", "%1: falta o valor"), {std::string(name)});
            value = args[++k];
        }

        const bool conventionOption =
            name == "--profundidade-media" || name == "--rebaixamento" || name == "--raio-dreno";
        if ((inputNamed(name.substr(2)) || name == "--mode" || conventionOption) && firstInputOption.empty())
            firstInputOption = name;
        if (const auto input = inputNamed(name.substr(2))) {
            options.inputs[static_cast<std::size_t>(*input)] = std::string(value);
        } else if (name == "--cenario") {
            loadScenario(options, value, options.scenario ? std::string_view() : firstInputOption);
        } else if (name == "--mode") {
            if (value == "irrigacao")
                options.rain = false;
            else if (value == "chuva")
                options.rain = true;
            else
                refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--mode: %1 não é um modo (use irrigacao ou chuva)"), {quoted(value)});
        } else if (name == "--ticks") {
            runOnly = name;
            options.ticks = parseCount(name, value, 0);
        } else if (name == "--every") {
            runOnly = name;
            options.every = parseCount(name, value, 1);
        } else if (name == "--at") {
            runOnly = name;
            options.actions.push_back(parseAction(value));
        } else if (name == "--decimal-separator") {
            if (value != "," && value != ".")
                refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--decimal-separator: %1 não é um separador (use , ou .)"), {quoted(value)});
            options.decimalSeparator = std::string(value);
        } else if (name == "--chart-out") {
            runOnly = name;
            if (value.empty())
                refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--chart-out: falta o nome do arquivo"));
            options.chartOut = std::string(value);
        } else if (name == "--formato") {
            const auto dialect = csvDialectNamed(value);
            if (!dialect)
                refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--formato: %1 não é um formato (use csv ou planilha)"), {quoted(value)});
            options.format = *dialect;
        } else if (name == "--lang") {
            options.language = languageNamed(value);
        } else if (name == "--curva") {
            options.curve = parseCurve(value);
        } else if (name == "--profundidade-media") {
            const auto rule = meanFlowDepthNamed(value);
            if (!rule)
                refuse(QT_TRANSLATE_NOOP("vadorim-sim",
                                         "--profundidade-media: %1 não é uma convenção (use soma-2, soma-4, h0-2 ou zero)"),
                       {quoted(value)});
            options.conventions.meanFlowDepth = *rule;
        } else if (name == "--rebaixamento") {
            const auto decay = headDecayNamed(value);
            if (!decay)
                refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--rebaixamento: %1 não é uma convenção (use termo ou serie)"),
                       {quoted(value)});
            options.conventions.decay = *decay;
        } else if (name == "--raio-dreno") {
            options.drainRadius = std::string(value);
            options.conventions.drainRadius.reset();
        }
    }

    // The analysis and the curve run no ticks of the user's choosing and draw
    // no chart, so such an option would silently do nothing; and the curve
    // writes rows of its own, which the analysis's cannot share.
    if (options.curve && options.analysis)
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--curva não se combina com %1"), {"--analise"});
    if (options.curve && !runOnly.empty())
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--curva não se combina com %1"), {std::string(runOnly)});
    if (options.analysis && !runOnly.empty())
        refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--analise não se combina com %1"), {std::string(runOnly)});

    // An action after the last tick would silently never happen.
    for (const ScheduledAction &action : options.actions) {
        if (action.tick > options.ticks)
            refuse(QT_TRANSLATE_NOOP("vadorim-sim", "--at: o tique %1 passa do último tique (--ticks %2)"),
                   {std::to_string(action.tick), std::to_string(options.ticks)});
    }
    std::stable_sort(options.actions.begin(), options.actions.end(),
                     [](const ScheduledAction &a, const ScheduledAction &b) { return a.tick < b.tick; });
    return options;
}

}  // namespace vadorim
