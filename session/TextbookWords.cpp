// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/TextbookWords.h"

#include "model/DoubleChars.h"
#include "model/Message.h"
#include "model/ModelError.h"
#include "model/TickSteps.h"

namespace vadorim {

namespace {

// The panel's context: these lines stand in its notes.
constexpr const char *kPanel = "EquilibriumPanel";

constexpr int kSpacingDecimals = 2;    // centimetres, as the finders round them
constexpr int kDischargeDecimals = 2;  // hundredths of a millimetre a day

std::string said(const Translator &translate, const char *text)
{
    return translatedText(translate, kPanel, text);
}

std::string withSeparator(std::string_view formula, std::string_view decimalSeparator)
{
    std::string out;
    for (const char c : formula) {
        if (c == '.')
            out += decimalSeparator;
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string shortLengthText(double metres, std::string_view decimalSeparator)
{
    return withSeparator(typedLengthText(metres), decimalSeparator);
}

std::optional<std::string> modelLine(const ModelConventions &conventions, std::string_view decimalSeparator,
                                     const Translator &translate)
{
    if (conventions.isOriginal())
        return std::nullopt;
    std::string parts = "Deq = " + std::string(nameOf(conventions.meanFlowDepth).formula);
    if (conventions.drainRadius) {
        parts += "; " + fillMessage(said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel", "D → d′ de Moody, r0 = %1 m")),
                                    {shortLengthText(*conventions.drainRadius, decimalSeparator)});
    }
    parts += "; ";
    parts += conventions.decay == HeadDecay::SingleTerm
                 ? withSeparator(nameOf(conventions.decay).formula, decimalSeparator)
                 : said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel", "série de Dumm"));
    return fillMessage(said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel", "Modelo: %1")), {parts});
}

std::string steadySpacingLine(const SteadySpacing &steady, std::string_view decimalSeparator,
                              const Translator &translate)
{
    const std::string radius = shortLengthText(steady.drainRadius, decimalSeparator);
    switch (steady.outcome) {
    case SteadySpacing::Outcome::Found:
        return fillMessage(
            said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel", "Regime permanente (Hooghoudt, r0 = %1 m): %2 m")),
            {radius, panelFigureText(*steady.spacing, kSpacingDecimals, decimalSeparator)});
    case SteadySpacing::Outcome::LargestMeets:
        return fillMessage(
            said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel", "Regime permanente (Hooghoudt, r0 = %1 m): ≥ %2 km")),
            {radius, panelFigureText(kLargestSpacing / 1000, 0, decimalSeparator)});
    case SteadySpacing::Outcome::SmallestFails:
        return fillMessage(said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel",
                                                             "Regime permanente (Hooghoudt, r0 = %1 m): nenhum espaçamento")),
                           {radius});
    case SteadySpacing::Outcome::None:
        break;
    }
    const std::string why = steady.why ? wordedMessage(*steady.why, translate) : std::string();
    return why;
}

std::string dischargeLine(std::optional<double> maxDischarge, std::string_view decimalSeparator,
                          const Translator &translate)
{
    return fillMessage(said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel", "Descarga máxima: %1 mm/dia")),
                       {maxDischarge ? panelFigureText(*maxDischarge, kDischargeDecimals, decimalSeparator) : "—"});
}

std::optional<double> typedDrainRadius(const std::string &text, const std::string &decimalSeparator)
{
    try {
        const double radius = readInputText(text, decimalSeparator);
        if (radius > 0)
            return radius;
    } catch (const ModelError &) {
        // Not a number: refused below, as a radius not above 0 is.
    }
    return std::nullopt;
}

std::vector<std::string> textbookNotes(const AnalysisReport &report, const Translator &translate)
{
    std::vector<std::string> notes;
    const std::string &separator = report.inputs.decimalSeparator;
    if (auto model = modelLine(report.inputs.conventions, separator, translate))
        notes.push_back(std::move(*model));
    if (!report.inputs.withSteadyState)
        return notes;
    if (report.steady) {
        notes.push_back(steadySpacingLine(*report.steady, separator, translate));
    } else if (report.steadyFailure) {
        notes.push_back(fillMessage(said(translate, QT_TRANSLATE_NOOP("EquilibriumPanel", "Regime permanente: %1")),
                                    {panelFailureText(*report.steadyFailure, translate)}));
    }
    if (report.equilibrium)
        notes.push_back(dischargeLine(report.equilibrium->maxDischarge, separator, translate));
    return notes;
}

}  // namespace vadorim
