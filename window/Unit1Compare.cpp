// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's comparison of runs: "Comparar" keeps the run as the reference, the
// session keeps the run each new one ends while comparing, and "Limpar" drops
// it. The kept run's curves are drawn faded in both charts (the head over time
// draws them from its own data) and its inputs are listed under the panel.
#include <QCoreApplication>
#include <QStringList>

#include "InputTable.h"
#include "Unit1.h"
#include "ui_Unit1.h"

void TForm1::setUpComparison()
{
    connect(ui->EquilibriumBox, &EquilibriumPanel::compareRequested, this, [this] { session_.keepReference(); });
    connect(ui->EquilibriumBox, &EquilibriumPanel::referenceClearRequested, this,
            [this] { session_.clearReference(); });
    showCompareEnabled();
}

void TForm1::showCompareEnabled()
{
    ui->EquilibriumBox->setCompareEnabled(!session_.hydrograph().heads().empty());
}

void TForm1::showReference()
{
    const auto &reference = session_.reference();
    ui->Chart1->setReference(reference ? std::optional<ReferenceCurves>(reference->curves) : std::nullopt);
    ui->EquilibriumBox->showReference(referenceLine());
}

QString TForm1::referenceLine() const
{
    const auto &reference = session_.reference();
    if (!reference)
        return {};
    // "referência: L = 38 m, K = 0,5 m/dia, ...", each text as it was typed,
    // with the unit its caption gives, then the mode when it was the rain.
    QStringList inputs;
    for (Input input : vadorim::kShownOrder) {
        const vadorim::InputInfo &info = vadorim::inputInfo(input);
        const QString text = QString::fromStdString(reference->texts[std::size_t(info.input)]).trimmed();
        const QString unit = QCoreApplication::translate("TForm1", std::string(info.unit).c_str());
        inputs << QStringLiteral("%1 = %2 %3").arg(QString::fromUtf8(info.name), text, unit);
    }
    QString line = tr("referência: %1").arg(inputs.join(QStringLiteral(", ")));
    if (reference->rain)
        line += tr("; chuva");
    return line;
}
