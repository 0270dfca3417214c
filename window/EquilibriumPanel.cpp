// SPDX-License-Identifier: GPL-3.0-or-later
#include "EquilibriumPanel.h"

#include <QEvent>
#include <QPalette>
#include <cmath>

#include "FailureReports.h"
#include "FormControls.h"
#include "Wording.h"
#include "ui_EquilibriumPanel.h"

namespace {

using vadorim::AnalysisError;
using vadorim::FormControls;
using vadorim::SpacingLimit;

const QColor kMeetsGreen(0, 128, 0);
const QColor kFailsRed(192, 0, 0);
const QString kNone = QStringLiteral("—");

constexpr int kHeadDecimals = 3;     // millimetres, the precision of the equilibrium
constexpr int kSpacingDecimals = 2;  // centimetres, as the finder rounds it

// Colours a label keeps while active; greyed, it shows the disabled grey.
// The role is named because a label on a light container is otherwise drawn
// with the container's text role, and would ignore the colour.
void setActiveColour(QWidget *label, const QColor &colour)
{
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

QString inputText(const vadorim::AnalysisInputs &inputs, FormControls::Input input)
{
    return QString::fromStdString(inputs.texts[std::size_t(input)]).trimmed();
}

}  // namespace

EquilibriumPanel::EquilibriumPanel(QWidget *parent)
    : QGroupBox(parent), ui(std::make_unique<Ui::EquilibriumPanel>())
{
    ui->setupUi(this);
    setActiveColour(ui->waterlogging, kFailsRed);
    QFont bold = ui->verdict->font();
    bold.setBold(true);
    ui->verdict->setFont(bold);
    connect(ui->useSpacing, &QPushButton::clicked, this, [this] {
        if (!spacingText_.isEmpty())
            emit spacingChosen(spacingText_);
    });
    clearFigures();
}

EquilibriumPanel::~EquilibriumPanel() = default;

QString EquilibriumPanel::failureText(const AnalysisError &failure)
{
    QString text = FailureReports::punctuated(vadorim::worded(failure.message()));
    if (failure.input())
        text = QString::fromUtf8(vadorim::inputName(*failure.input())) + QStringLiteral(": ") + text;
    return text;
}

QString EquilibriumPanel::figure(double value, int decimals, const std::string &decimalSeparator)
{
    const bool huge = !(std::abs(value) < 1e9);
    QString text = huge ? QString::number(value, 'g', 6) : QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), QString::fromStdString(decimalSeparator));
}

void EquilibriumPanel::clearFigures()
{
    ui->h0Caption->setText(tr("h após a irrigação"));
    for (QLabel *value : {ui->h0Value, ui->hBeforeValue, ui->hCheckDayValue, ui->rootZoneValue, ui->cyclesValue})
        value->setText(kNone);
    showVerdict(kNone, palette().color(QPalette::WindowText));
    ui->spacingText->setText(tr("Maior espaçamento que atende: %1").arg(kNone));
    spacingText_.clear();
    ui->useSpacing->setEnabled(false);
    // Shown only for a report whose water table reaches the soil surface.
    ui->waterlogging->setVisible(false);
    ui->note->clear();
}

void EquilibriumPanel::showVerdict(const QString &text, const QColor &colour)
{
    ui->verdict->setText(text);
    setActiveColour(ui->verdict, colour);
}

void EquilibriumPanel::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The captions from the layout, then the figures and words of the report
    // on show, as they were but in the new language; greyed parts stay greyed.
    ui->retranslateUi(this);
    if (shown_)
        showReport(*shown_);
    else
        clearFigures();
    setComputing(computing_);
}

void EquilibriumPanel::showReport(const vadorim::AnalysisReport &report)
{
    shown_ = report;
    clearFigures();
    QStringList notes;
    showEquilibrium(report, notes);
    showSpacing(report, notes);
    ui->note->setText(notes.join(QLatin1Char('\n')));
    const bool failed = !report.equilibrium;
    setActiveColour(ui->note, failed ? kFailsRed : palette().color(QPalette::WindowText));
}

void EquilibriumPanel::showEquilibrium(const vadorim::AnalysisReport &report, QStringList &notes)
{
    if (!report.equilibrium) {
        if (report.equilibriumFailure)
            notes << failureText(*report.equilibriumFailure);
        return;
    }
    const vadorim::Equilibrium &found = *report.equilibrium;
    const std::string &separator = report.inputs.decimalSeparator;
    const auto metres = [&separator](double head) { return figure(head, kHeadDecimals, separator) + QStringLiteral(" m"); };

    if (found.rain)
        ui->h0Caption->setText(tr("h após a chuva"));
    ui->h0Value->setText(metres(found.h0));
    if (found.hBefore)
        ui->hBeforeValue->setText(metres(*found.hBefore));
    if (found.hCheckDay)
        ui->hCheckDayValue->setText(metres(*found.hCheckDay));
    ui->rootZoneValue->setText(metres(found.rootZone));
    if (found.cyclesTo1mm)
        ui->cyclesValue->setText(QString::number(*found.cyclesTo1mm));

    // The label's words come from the layout, so they follow the language.
    ui->waterlogging->setVisible(found.waterlogged);

    if (found.meets)
        showVerdict(*found.meets ? tr("Atende") : tr("Não atende"), *found.meets ? kMeetsGreen : kFailsRed);
    else
        showVerdict(tr("Sem veredito"), palette().color(QPalette::WindowText));

    if (found.rain)
        notes << tr("Chuva: uma só recarga, sem equilíbrio dinâmico nem irrigações seguintes; "
                    "o veredito vale para o dia N após a chuva.");
    if (!found.hCheckDay)
        notes << tr("O dia N (%1) nunca chega: a irrigação vem antes (TR = %2).")
                     .arg(inputText(report.inputs, FormControls::Input::N),
                          inputText(report.inputs, FormControls::Input::TR));
}

void EquilibriumPanel::showSpacing(const vadorim::AnalysisReport &report, QStringList &notes)
{
    if (!report.spacing) {
        // The same failing input stops both questions: its message is said once.
        if (report.spacingFailure &&
            !(report.equilibriumFailure &&
              std::string_view(report.equilibriumFailure->what()) == report.spacingFailure->what()))
            notes << tr("Espaçamento: %1").arg(failureText(*report.spacingFailure));
        return;
    }
    const SpacingLimit &limit = *report.spacing;
    const std::string &separator = report.inputs.decimalSeparator;
    if (limit.spacing && limit.outcome == SpacingLimit::Outcome::Found) {
        spacingText_ = figure(*limit.spacing, kSpacingDecimals, separator);
        ui->spacingText->setText(tr("Maior espaçamento que atende: %1 m").arg(spacingText_));
        ui->useSpacing->setEnabled(true);
    } else if (limit.outcome == SpacingLimit::Outcome::LargestMeets) {
        // Every spacing the search tries meets it: there is no largest one to
        // type into L, so "Usar" stays greyed.
        ui->spacingText->setText(
            tr("Maior espaçamento que atende: ≥ %1 km").arg(figure(vadorim::kLargestSpacing / 1000, 0, separator)));
    } else if (limit.outcome == SpacingLimit::Outcome::SmallestFails) {
        ui->spacingText->setText(tr("Nenhum espaçamento atende, nem %1 m").arg(figure(0.25, 2, separator)));
    }
}

void EquilibriumPanel::setComputing(bool computing)
{
    computing_ = computing;
    for (QWidget *part : findChildren<QWidget *>())
        part->setEnabled(!computing && (part != ui->useSpacing || !spacingText_.isEmpty()));
}
