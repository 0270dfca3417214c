// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RunSummary.h"

#include "model/Message.h"
#include "model/NumberText.h"
#include "session/HandoutText.h"
#include "text/TranslatableText.h"

namespace vadorim {

std::string runSummaryText(const RunSummaryFacts &facts, std::string_view decimalSeparator,
                           const Translator &translate)
{
    const auto words = [&translate](const char *text) { return translatedText(translate, kRunSummaryContext, text); };
    // Without a last point nothing else is told, whatever the other facts say.
    if (!facts.last)
        return words(QT_TRANSLATE_NOOP("RunSummary", "A simulação ainda não começou."));
    // The day is written with two decimals and the head with three, both with the caller's
    // separator.
    std::string text = fillMessage(
        words(QT_TRANSLATE_NOOP("RunSummary", "Dia %1: h no meio do espaçamento = %2 m.")),
        {panelFigureText(facts.last->day, 2, decimalSeparator), panelFigureText(facts.last->head, 3, decimalSeparator)});
    // Each later sentence follows the previous one after a single space.
    const auto add = [&text](const std::string &sentence) {
        text += ' ';
        text += sentence;
    };
    // Rain leaves the count empty and drops the sentence; a count of zero is still written, as the
    // optional holds a value.
    if (facts.irrigations)
        add(fillMessage(words(QT_TRANSLATE_NOOP("RunSummary", "Irrigações: %1.")),
                        {std::string(formatInteger(*facts.irrigations).view())}));
    if (facts.aboveSurface)
        add(words(QT_TRANSLATE_NOOP("RunSummary", "A água aflora na superfície.")));
    // An empty verdict, meaning no answer on show, drops the last sentence.
    if (!facts.verdict.empty())
        add(fillMessage(words(QT_TRANSLATE_NOOP("RunSummary", "Equilíbrio: %1.")), {facts.verdict}));
    return text;
}

}  // namespace vadorim
