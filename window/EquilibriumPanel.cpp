// SPDX-License-Identifier: GPL-3.0-or-later
#include "EquilibriumPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <cmath>

#include "FailureReports.h"
#include "FormControls.h"
#include "Wording.h"
#include "TextbookWords.h"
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
    addCompareControls();
    clearFigures();
}

void EquilibriumPanel::addCompareControls()
{
    // The two buttons stand in the title's row, right-aligned, outside the
    // rows' layout; the reference's line is the last row, hidden while empty.
    compare_ = new QToolButton(this);
    compare_->setObjectName(QStringLiteral("compare"));
    clearReference_ = new QToolButton(this);
    clearReference_->setObjectName(QStringLiteral("clearReference"));
    for (QToolButton *button : {compare_, clearReference_}) {
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    clearReference_->setEnabled(false);
    connect(compare_, &QToolButton::clicked, this, &EquilibriumPanel::compareRequested);
    connect(clearReference_, &QToolButton::clicked, this, &EquilibriumPanel::referenceClearRequested);

    reference_ = new QLabel(this);
    reference_->setObjectName(QStringLiteral("reference"));
    reference_->setWordWrap(true);
    reference_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reference_->setForegroundRole(QPalette::PlaceholderText);
    reference_->setVisible(false);
    ui->rows->addWidget(reference_, ui->rows->rowCount(), 0, 1, 2);
    retranslateCompareControls();
}

void EquilibriumPanel::retranslateCompareControls()
{
    compare_->setText(tr("Comparar"));
    compare_->setToolTip(tr("Guarda esta execução como referência, desenhada esmaecida nos gráficos; "
                            "enquanto houver referência, \"Nova simulação\", \"Usar\", um exemplo ou um "
                            "cenário guardam a execução que termina"));
    clearReference_->setText(tr("Limpar"));
    clearReference_->setToolTip(tr("Apaga a referência"));
    placeCompareButtons();
}

void EquilibriumPanel::placeCompareButtons()
{
    const int height = fontMetrics().height() + 2;
    int right = width() - 4;
    for (QToolButton *button : {clearReference_, compare_}) {
        const int buttonWidth = button->sizeHint().width();
        button->setGeometry(right - buttonWidth, 0, buttonWidth, height);
        right -= buttonWidth + 2;
    }
}

void EquilibriumPanel::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    placeCompareButtons();
}

void EquilibriumPanel::showReference(const QString &inputs)
{
    reference_->setText(inputs);
    reference_->setToolTip(inputs);
    reference_->setVisible(!inputs.isEmpty());
    clearReference_->setEnabled(!inputs.isEmpty());
}

void EquilibriumPanel::setCompareEnabled(bool enabled)
{
    compare_->setEnabled(enabled);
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

QString EquilibriumPanel::headText(double head, const std::string &decimalSeparator)
{
    return figure(head, kHeadDecimals, decimalSeparator) + QStringLiteral(" m");
}

QString EquilibriumPanel::h0Caption(bool rain)
{
    return rain ? tr("h após a chuva") : tr("h após a irrigação");
}

QString EquilibriumPanel::verdictText(const vadorim::Equilibrium &found)
{
    if (!found.meets)
        return tr("Sem veredito");
    return *found.meets ? tr("Atende") : tr("Não atende");
}

QString EquilibriumPanel::spacingLine(const SpacingLimit &limit, const std::string &decimalSeparator)
{
    switch (limit.outcome) {
    case SpacingLimit::Outcome::Found:
        if (!limit.spacing)
            return {};
        return tr("Maior espaçamento que atende: %1 m")
            .arg(figure(*limit.spacing, kSpacingDecimals, decimalSeparator));
    case SpacingLimit::Outcome::LargestMeets:
        // Every spacing the search tries meets it: there is no largest one to
        // type into L.
        return tr("Maior espaçamento que atende: ≥ %1 km")
            .arg(figure(vadorim::kLargestSpacing / 1000, 0, decimalSeparator));
    case SpacingLimit::Outcome::SmallestFails:
        return tr("Nenhum espaçamento atende, nem %1 m").arg(figure(0.25, 2, decimalSeparator));
    case SpacingLimit::Outcome::CheckDayNeverComes:
        break;
    }
    return {};
}

void EquilibriumPanel::clearFigures()
{
    ui->h0Caption->setText(h0Caption(false));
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
    retranslateCompareControls();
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
    showTextbookLines(report, notes);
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
    const auto metres = [&separator](double head) { return headText(head, separator); };

    ui->h0Caption->setText(h0Caption(found.rain));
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

    const QColor verdictColour =
        !found.meets ? palette().color(QPalette::WindowText) : (*found.meets ? kMeetsGreen : kFailsRed);
    showVerdict(verdictText(found), verdictColour);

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
    const QString line = spacingLine(limit, separator);
    if (!line.isEmpty())
        ui->spacingText->setText(line);
    // Only a spacing found can be typed into L; when every spacing the search
    // tries meets, "Usar" stays greyed.
    if (limit.spacing && limit.outcome == SpacingLimit::Outcome::Found) {
        spacingText_ = figure(*limit.spacing, kSpacingDecimals, separator);
        ui->useSpacing->setEnabled(true);
    }
}

void EquilibriumPanel::showTextbookLines(const vadorim::AnalysisReport &report, QStringList &notes)
{
    const vadorim::Translator translated = [](const char *context, const char *text) {
        return QCoreApplication::translate(context, text).toStdString();
    };
    for (const std::string &line : vadorim::textbookNotes(report, translated))
        notes << QString::fromStdString(line);
}

void EquilibriumPanel::setComputing(bool computing)
{
    computing_ = computing;
    // The comparison's controls do not depend on the analysis.
    for (QWidget *part : findChildren<QWidget *>())
        if (part != compare_ && part != clearReference_ && part != reference_)
            part->setEnabled(!computing && (part != ui->useSpacing || !spacingText_.isEmpty()));
}
