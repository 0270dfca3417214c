// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/HandoutCaption.h"

#include "translations/Wording.h"

namespace vadorim {

QStringList handoutCaption(const HandoutFacts &facts)
{
    // The translator is fetched once, so every line of one caption is worded in the same language.
    const Translator translated = translatorInUse();
    const CaptionFacts plain{facts.inputs, facts.report,
                             CalendarDate{facts.date.year(), facts.date.month(), facts.date.day()},
                             facts.version.toStdString()};
    QStringList lines;
    // Each line is read as UTF-8, as QString::fromStdString does, and the lines keep their order.
    for (const std::string &line : handoutCaptionLines(plain, translated))
        lines << QString::fromStdString(line);
    return lines;
}

}  // namespace vadorim
