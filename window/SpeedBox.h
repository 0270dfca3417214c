// SPDX-License-Identifier: GPL-3.0-or-later
// "Velocidade": how many ticks a timer event runs, one item per speed the run
// offers. While the run falls short of the speed asked for, the chosen item
// says the speed reached beside it ("100× (37×)") and the box widens by what
// the longer text needs; it is back to its laid-out width once the speed is
// reached again.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
namespace vadorim {
class RunSession;
}

class SpeedBox : public QObject {
    Q_OBJECT
public:
    // Fills `box` with the speeds and hands each choice to `session`.
    SpeedBox(QComboBox &box, vadorim::RunSession &session);

    // The speed reached, from the session, after a timer event.
    void showReachedSpeed();

private:
    static QString speedText(int speed, int reached = 0);

    QComboBox &box_;
    vadorim::RunSession &session_;
    int speedShown_ = 0;     // the speed reached the box shows, 0 when none
    int speedBoxWidth_ = 0;  // the box's width as laid out
};
