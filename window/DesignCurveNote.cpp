// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignCurveNote.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "AnalysisMessages.h"
#include "EquilibriumPanel.h"
#include "Wording.h"

namespace {

// Looks up the text under the "DesignCurveNote" context, the same context as the QT_TRANSLATE_NOOP
// marks below, so the marked strings find their translations.
QString translated(const char *text)
{
    return QCoreApplication::translate("DesignCurveNote", text);
}

}  // namespace

// Only the first case that applies is worded: a failure of the inputs, then no curve (empty), then
// failed spacings, then a check-day that never comes.
QString designCurveNote(const vadorim::DesignCurveReport &report)
{
    if (report.failure)
        return EquilibriumPanel::failureText(*report.failure);
    if (!report.curve)
        return {};
    const auto &points = report.curve->points;
    const auto hasFailed = [](const vadorim::DesignCurvePoint &point) { return point.failure.has_value(); };
    // With 10 spacings of which 3 fail, the note reads "3 de 10 espaçamentos sem resposta…"
    // followed by the first failure's text; with all 10 failing, it reads "Nenhum espaçamento…"
    // instead.
    const auto failed = std::count_if(points.begin(), points.end(), hasFailed);
    if (failed > 0) {
        // Said with the first spacing's message; the others usually fail alike.
        const QString first = EquilibriumPanel::failureText(*std::find_if(points.begin(), points.end(), hasFailed)->failure);
        // std::ssize gives a signed size, so it compares cleanly with count_if's signed result.
        if (failed == std::ssize(points))
            return translated(QT_TRANSLATE_NOOP("DesignCurveNote", "Nenhum espaçamento da curva tem resposta: %1"))
                .arg(first);
        return translated(QT_TRANSLATE_NOOP("DesignCurveNote",
                                            "%1 de %2 espaçamentos sem resposta, deixados fora da curva: %3"))
            .arg(failed)
            .arg(points.size())
            .arg(first);
    }
    // The check-day comes or not whatever the spacing: said once.
    if (std::any_of(points.begin(), points.end(), [](const auto &point) { return !point.hCheckDay; })) {
        using Input = vadorim::FormControls::Input;
        // The check-day message is built from the N and TR boxes' texts as the user typed them.
        const auto &texts = report.inputs.inputs.texts;
        return vadorim::worded(vadorim::checkDayNeverComes(texts[std::size_t(Input::N)], texts[std::size_t(Input::TR)]));
    }
    return {};
}
