// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/PageUpdates.h"

#include "session/HandoutText.h"
#include "web/core/JsonText.h"

namespace vadorim::web {

// Each tick's outcome goes only to the watcher, when one is set; nothing is queued, so ticks alone
// never make take() return more than an empty object.
void PageUpdates::tickDone(bool succeeded, const std::string &failure)
{
    if (tickWatcher_)
        tickWatcher_(succeeded, failure);
}

void PageUpdates::showFailingInput(std::optional<FormControls::Input> input, const std::string &message)
{
    // The flag is kept apart from the input so that news of "frame none" (no input) still reaches
    // the page as null; failingInput_ alone could not tell that from no news at all.
    failingInputChanged_ = true;
    failingInput_ = input;
    failingMessage_ = message;
}

bool PageUpdates::empty() const
{
    // timerStarts_ and tickWatcher_ are not news: the count only grows and the watcher is not sent
    // to the page.
    return !time_ && !count_ && !irrigationControls_ && !irrigationChecked_ && !timer_ && reports_.empty() &&
           !failingInputChanged_ && !reference_;
}

std::string PageUpdates::take(std::string_view decimalSeparator)
{
    JsonText json;
    json.beginObject();
    if (time_)
        json.key("time").string(roundedTimeText(*time_, decimalSeparator));
    if (count_)
        json.key("count").string(*count_);
    if (irrigationControls_)
        json.key("irrigationControls").boolean(*irrigationControls_);
    if (irrigationChecked_)
        json.key("irrigationChecked").boolean(true);
    if (timer_)
        json.key("timer").boolean(*timer_);
    if (!reports_.empty()) {
        json.key("reports").beginArray();
        for (const std::string &report : reports_)
            json.string(report);
        json.endArray();
    }
    if (failingInputChanged_) {
        json.key("failingInput");
        if (failingInput_) {
            json.beginObject();
            json.key("input").string(inputName(*failingInput_));
            json.key("message").string(failingMessage_);
            json.endObject();
        } else {
            json.null();
        }
    }
    if (reference_)
        json.key("reference").boolean(true);
    json.endObject();

    // Everything sent is forgotten only after the object is built, so the next take carries only
    // what changed after this one; timerStarts_ is kept for the beat's restarts.
    time_.reset();
    count_.reset();
    irrigationControls_.reset();
    irrigationChecked_ = false;
    timer_.reset();
    reports_.clear();
    failingInputChanged_ = false;
    reference_ = false;
    return json.take();
}

}  // namespace vadorim::web
