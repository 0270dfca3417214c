// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SpeedBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <algorithm>

#include "session/RunSession.h"
#include "session/TickBatch.h"

SpeedBox::SpeedBox(QComboBox &box, vadorim::RunSession &session) : box_(box), session_(session)
{
    // Each item carries its speed as data. The code reads the speed from that data and never from
    // the item's text.
    for (int speed : vadorim::TickBatch::kSpeeds)
        box_.addItem(speedText(speed), speed);
    // A new choice goes to the batch and resets the reached speed, and the box is brought up to
    // date at once.
    connect(&box_, &QComboBox::currentIndexChanged, this, [this] {
        session_.batch().setTicksPerEvent(box_.currentData().toInt());
        session_.resetReachedSpeed();
        showReachedSpeed();
    });
}

QString SpeedBox::speedText(int speed, int reached)
{
    return QString::fromStdString(vadorim::TickBatch::speedText(speed, reached));
}

void SpeedBox::showReachedSpeed()
{
    // The value is 0 when the run keeps up, or when the reached speed is negative. Every item then
    // shows its plain speed.
    const int reached = session_.fallsShort() ? std::max(session_.reachedSpeed(), 0) : 0;
    if (reached == speedShown_)
        return;
    const int index = box_.currentIndex();
    // Only the chosen item gets the reached speed, and every other item is set back to its plain
    // text.
    for (int k = 0; k < box_.count(); ++k) {
        const int speed = box_.itemData(k).toInt();
        box_.setItemText(k, speedText(speed, k == index ? reached : 0));
    }
    speedShown_ = reached;
    // Taken the first time the text changes, before any widening.
    if (speedBoxWidth_ == 0)
        speedBoxWidth_ = box_.width();
    const QFontMetrics metrics = box_.fontMetrics();
    // This is how much wider the current text is than its plain speed. If the text with the
    // reached speed measures 30 px more than the plain one, the box grows by 30 px. With no
    // reached speed the difference is 0, so the box returns to its stored width.
    const int extra = metrics.horizontalAdvance(box_.currentText()) -
                      metrics.horizontalAdvance(speedText(box_.currentData().toInt()));
    box_.resize(speedBoxWidth_ + std::max(0, extra), box_.height());
}
