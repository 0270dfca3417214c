// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's comparison of runs: "Comparar" keeps the run as the reference, the
// session keeps the run each new one ends while comparing, and "Limpar" drops
// it. The kept run's curves are drawn faded in both charts (the head over time
// draws them from its own data) and its inputs are listed under the panel.
#include "session/HandoutText.h"
#include "window/Unit1.h"
#include "translations/Wording.h"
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
    return QString::fromStdString(vadorim::referenceLine(reference->texts, reference->rain, vadorim::translatorInUse()));
}
