// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EquilibriumPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <cmath>

#include "session/HandoutText.h"
#include "translations/Wording.h"
#include "ui_EquilibriumPanel.h"

namespace {

using vadorim::AnalysisError;

const QColor kMeetsGreen(0, 128, 0);
const QColor kFailsRed(192, 0, 0);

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
    return QString::fromStdString(vadorim::panelFailureText(failure, vadorim::translatorInUse()));
}

QString EquilibriumPanel::figure(double value, int decimals, const std::string &decimalSeparator)
{
    return QString::fromStdString(vadorim::panelFigureText(value, decimals, decimalSeparator));
}

void EquilibriumPanel::clearFigures()
{
    showWords(vadorim::panelWords(std::nullopt, vadorim::translatorInUse()));
}

void EquilibriumPanel::showWords(const vadorim::PanelWords &words)
{
    const auto text = [](const std::string &utf8) { return QString::fromStdString(utf8); };
    ui->h0Caption->setText(text(words.h0Caption));
    ui->h0Value->setText(text(words.h0));
    ui->hBeforeValue->setText(text(words.hBefore));
    ui->hCheckDayValue->setText(text(words.hCheckDay));
    ui->rootZoneValue->setText(text(words.rootZone));
    ui->cyclesValue->setText(text(words.cycles));
    using Verdict = vadorim::PanelWords::Verdict;
    const QColor plain = palette().color(QPalette::WindowText);
    showVerdict(text(words.verdictText),
                words.verdict == Verdict::Meets ? kMeetsGreen : words.verdict == Verdict::Fails ? kFailsRed : plain);
    ui->spacingText->setText(text(words.spacingLine));
    // Only a spacing found can be typed into L; when every spacing the search
    // tries meets, "Usar" stays greyed.
    spacingText_ = text(words.spacingToUse);
    ui->useSpacing->setEnabled(!spacingText_.isEmpty());
    // The label's words come from the layout, so they follow the language.
    ui->waterlogging->setVisible(words.waterlogged);
    QStringList notes;
    for (const std::string &note : words.notes)
        notes << text(note);
    ui->note->setText(notes.join(QLatin1Char('\n')));
    setActiveColour(ui->note, words.failed ? kFailsRed : plain);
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
    showWords(vadorim::panelWords(report, vadorim::translatorInUse()));
}

void EquilibriumPanel::setComputing(bool computing)
{
    computing_ = computing;
    // The comparison's controls do not depend on the analysis.
    for (QWidget *part : findChildren<QWidget *>())
        if (part != compare_ && part != clearReference_ && part != reference_)
            part->setEnabled(!computing && (part != ui->useSpacing || !spacingText_.isEmpty()));
}
