// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ControlPlacement.h"

#include <algorithm>

#include "ui_Unit1.h"

namespace {

// The least height the head over time keeps in a window smaller than the
// default: about 180 pixels for its title row, its legend, its axes and a line
// one can follow, as on a 1366 x 768 laptop or a 1600 x 1000 screen at a
// display scale of 1.5. Below that the cross-section gives up the height.
constexpr int kHydrographFloor = 180;

// "Arquivo", on the row of "Ligar" and "Desligar", its right edge on the
// cross-section's.
constexpr QSize kFileButtonSize(81, 25);
constexpr int kFileButtonTop = 65;

}  // namespace

ControlPlacement::ControlPlacement(QWidget &window, Ui::TForm1 &ui, QWidget &fileButton, QWidget &curveView)
    : ui_(ui), fileButton_(fileButton), curveView_(curveView)
{
    window.setMinimumSize(kMinimumClientSize);
    const QRect chartAtDefault = ui_.Chart1->geometry();
    column_.addCell(chartAtDefault, 1, ui_.Chart1);
    const QRect stripAtDefault(chartAtDefault.left(), chartAtDefault.bottom() + 1, chartAtDefault.width(),
                               kDefaultClientSize.height() - chartAtDefault.bottom() - 1);
    stripCell_ = column_.addCell(stripAtDefault, 1);
    hydrographAtDefault_ = ui_.Hydrograph->geometry();
    panelAtDefault_ = ui_.EquilibriumBox->geometry();
    // The strip's floor leaves the head over time its own, with the strip's margins around it.
    column_.setFloor(stripCell_, kHydrographFloor + stripAtDefault.height() - hydrographAtDefault_.height());
    fitCaptions();
    place(window.size());
}

void ControlPlacement::place(QSize size) const
{
    column_.place(size);
    // The margins of the default layout are kept: the head over time takes
    // the change in width, the panel stays as wide as laid out at the right
    // and no taller, both at the top of the strip.
    const QRect strip = column_.cellRect(stripCell_, size);
    const QRect stripAtDefault = column_.cellRect(stripCell_, kDefaultClientSize);
    const int top = strip.top() + hydrographAtDefault_.top() - stripAtDefault.top();
    const int bottom = strip.bottom() - (stripAtDefault.bottom() - hydrographAtDefault_.bottom());
    const int height = std::max(0, bottom - top + 1);
    const int panelRight = strip.right() - (stripAtDefault.right() - panelAtDefault_.right());
    const QRect panel(panelRight - panelAtDefault_.width() + 1, top, panelAtDefault_.width(),
                      std::min(height, panelAtDefault_.height()));
    const int gap = panelAtDefault_.left() - hydrographAtDefault_.right() - 1;
    const int headLeft = strip.left() + hydrographAtDefault_.left() - stripAtDefault.left();
    ui_.EquilibriumBox->setGeometry(panel);
    ui_.Hydrograph->setGeometry(headLeft, top, std::max(0, panel.left() - gap - headLeft), height);
    curveView_.setGeometry(ui_.Hydrograph->rect());

    const QRect chart = ui_.Chart1->geometry();
    fileButton_.setGeometry(
        QRect(QPoint(chart.right() + 1 - kFileButtonSize.width(), kFileButtonTop), kFileButtonSize));
}

void ControlPlacement::fitCaptions() const
{
    for (QLabel *label : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4, ui_.Label5, ui_.Label6, ui_.Label7,
                          ui_.Label8, ui_.Label9, ui_.Label10, ui_.LabelSpeed, ui_.LabelLanguage})
        label->adjustSize();
}
