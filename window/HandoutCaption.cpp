// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandoutCaption.h"

#include <QCoreApplication>
#include <array>

#include "EquilibriumPanel.h"
#include "Message.h"

namespace vadorim {

namespace {

using Input = FormControls::Input;

const QString kSeparator = QStringLiteral("; ");

// The inputs as the window lists them, top to bottom, each under the label
// beside its box (the window's words, so the same translation).
struct ShownInput {
    Input input;
    const char *label;
};
constexpr std::array<ShownInput, FormControls::kInputCount> kShownInputs{{
    {Input::L, QT_TRANSLATE_NOOP("TForm1", "L (m)")},
    {Input::K, QT_TRANSLATE_NOOP("TForm1", "K (m/d)")},
    {Input::R, QT_TRANSLATE_NOOP("TForm1", "R (mm)")},
    {Input::mi, QT_TRANSLATE_NOOP("TForm1", "mi (%)")},
    {Input::D, QT_TRANSLATE_NOOP("TForm1", "D (m)")},
    {Input::P, QT_TRANSLATE_NOOP("TForm1", "P (m)")},
    {Input::N, QT_TRANSLATE_NOOP("TForm1", "N (dias)")},
    {Input::TR, QT_TRANSLATE_NOOP("TForm1", "TR")},
}};

// `text` on one line of at most `longest` characters, the last of them "…"
// when it was longer.
QString onOneLine(QString text, qsizetype longest)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    if (text.size() > longest) {
        qsizetype kept = longest - 1;
        // Never half of a character outside the basic plane.
        if (text.at(kept - 1).isHighSurrogate())
            --kept;
        text = text.left(kept) + QChar(0x2026);
    }
    return text;
}

// A typed text as the caption shows it: on one line, of a bounded length.
QString shownText(const std::string &typed)
{
    const QString text = onOneLine(QString::fromStdString(visibleText(typed)), kLongestShownText);
    if (text.isEmpty())
        return QCoreApplication::translate("vadorim::HandoutCaption", "(vazio)");
    return text;
}

// A failure as the panel words it, kept to one line of a bounded length: it
// may quote a whole typed text.
QString shownFailure(const AnalysisError &failure)
{
    return onOneLine(EquilibriumPanel::failureText(failure), kLongestShownFailure);
}

QString inputsLine(const AnalysisInputs &inputs)
{
    QStringList items;
    for (const ShownInput &shown : kShownInputs) {
        items << QStringLiteral("%1 = %2").arg(QCoreApplication::translate("TForm1", shown.label),
                                               shownText(inputs.texts[std::size_t(shown.input)]));
    }
    return QCoreApplication::translate("vadorim::HandoutCaption", "Entradas: %1").arg(items.join(kSeparator));
}

QString modeLine(bool rain)
{
    // The words of the two mode buttons.
    const QString mode = rain ? QCoreApplication::translate("TForm1", "Chuva")
                              : QCoreApplication::translate("TForm1", "Irrigação");
    return QCoreApplication::translate("vadorim::HandoutCaption", "Modo: %1").arg(mode);
}

// The panel's answer on one line, as the panel words its parts.
QString answerLine(const std::optional<AnalysisReport> &report)
{
    const QString title = QCoreApplication::translate("EquilibriumPanel", "Equilíbrio dinâmico");
    if (!report || report->cancelled)
        return QCoreApplication::translate("vadorim::HandoutCaption", "%1: ainda em cálculo para estas entradas")
            .arg(title);
    if (!report->equilibrium) {
        const QString why = report->equilibriumFailure ? shownFailure(*report->equilibriumFailure) : QString();
        return QCoreApplication::translate("vadorim::HandoutCaption", "%1: sem resposta. %2")
            .arg(title, why)
            .trimmed();
    }
    const Equilibrium &found = *report->equilibrium;
    const std::string &separator = report->inputs.decimalSeparator;
    const QString none = QStringLiteral("—");
    QStringList parts;
    parts << EquilibriumPanel::verdictText(found);
    parts << QStringLiteral("%1 = %2").arg(EquilibriumPanel::h0Caption(found.rain),
                                           EquilibriumPanel::headText(found.h0, separator));
    parts << QStringLiteral("%1 = %2").arg(QCoreApplication::translate("EquilibriumPanel", "h no dia N"),
                                           found.hCheckDay ? EquilibriumPanel::headText(*found.hCheckDay, separator)
                                                           : none);
    QString spacing;
    if (report->spacing)
        spacing = EquilibriumPanel::spacingLine(*report->spacing, separator);
    else if (report->spacingFailure)
        spacing = QCoreApplication::translate("EquilibriumPanel", "Espaçamento: %1")
                      .arg(shownFailure(*report->spacingFailure));
    if (spacing.isEmpty())
        spacing = QCoreApplication::translate("EquilibriumPanel", "Maior espaçamento que atende: %1").arg(none);
    parts << spacing;
    if (found.waterlogged)
        parts << QCoreApplication::translate("EquilibriumPanel", "encharcamento: o lençol atinge a superfície");
    if (!found.hCheckDay)
        parts << QCoreApplication::translate("EquilibriumPanel",
                                             "O dia N (%1) nunca chega: a irrigação vem antes (TR = %2).")
                     .arg(shownText(report->inputs.texts[std::size_t(Input::N)]).trimmed(),
                          shownText(report->inputs.texts[std::size_t(Input::TR)]).trimmed());
    return QStringLiteral("%1: %2").arg(title, parts.join(kSeparator));
}

QString madeLine(const QString &version, const QDate &date)
{
    //: The date's format, as QDate::toString reads it.
    const QString format = QCoreApplication::translate("vadorim::HandoutCaption", "dd/MM/yyyy");
    return QCoreApplication::translate("vadorim::HandoutCaption", "Feito com o Vadorim %1 em %2")
        .arg(version, date.toString(format));
}

}  // namespace

QStringList handoutCaption(const HandoutFacts &facts)
{
    return {inputsLine(facts.inputs), modeLine(facts.inputs.rain), answerLine(facts.report),
            madeLine(facts.version, facts.date)};
}

}  // namespace vadorim
