// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/TraceRun.h"

#include <string>

#include "web/core/AnalysisJson.h"
#include "web/core/JsonText.h"
#include "session/TickBatch.h"
#include "web/core/WebSession.h"

namespace vadorim::web {

namespace {

// The page's timer fires as the desktop's does.
constexpr double kPeriodMs = TickBatch::kTimerIntervalMs;

class Trace {
public:
    Trace(const TraceScript &script, std::FILE *out) : script_(script), out_(out), session_(script.separator)
    {
        session_.updates().setTickWatcher([this](bool, const std::string &failure) { tickRan(failure); });
    }

    void run()
    {
        if (script_.analysis)
            writeAnalysis();
        open();
        auto next = script_.actions.begin();
        for (period_ = 1; period_ <= script_.periods; ++period_) {
            const double now = static_cast<double>(period_) * kPeriodMs;
            for (; next != script_.actions.end() && next->period == period_; ++next)
                act(*next, now);
            // The page checks the typing hold on its timer, and delivers the
            // timer's event while the session says the timer runs.
            session_.timePassed(now);
            if (timerRunning_)
                session_.timerEvent(now);
            shown();
            closeReportWhenDue();
        }
        JsonText json;
        json.beginObject().key("end").beginObject();
        json.key("periods").integer(script_.periods).key("ticks").integer(ticks_);
        json.endObject().endObject();
        line(json.text());
    }

private:
    // The window opens with its default texts, the user types the inputs and
    // picks the mode, then presses "Ligar", as vadorim-sim does.
    void open()
    {
        session_.formCreate();
        for (const auto &[input, text] : script_.inputs)
            session_.setInputText(static_cast<int>(input), text);
        if (script_.rain)
            session_.chooseRain(true);
        session_.setTicksPerEvent(script_.speed);
        session_.ligar();
        shown();
    }

    void writeAnalysis()
    {
        AnalysisInputs inputs;
        inputs.decimalSeparator = script_.separator;
        inputs.rain = script_.rain;
        for (int k = 0; k < FormControls::kInputCount; ++k)
            inputs.texts[std::size_t(k)] = session_.inputText(k);
        for (const auto &[input, text] : script_.inputs)
            inputs.texts[std::size_t(input)] = text;
        line("{\"analysis\":" + analysisJson(inputs) + "}");
    }

    void act(const TraceAction &action, double now)
    {
        using Kind = TraceAction::Kind;
        std::string failure;
        switch (action.kind) {
        case Kind::Set: session_.setInputText(static_cast<int>(action.input), action.text); break;
        case Kind::Type:
            session_.typed(now);
            session_.setInputText(static_cast<int>(action.input), action.text);
            break;
        case Kind::EndTyping: session_.endTyping(); break;
        case Kind::Rain: session_.chooseRain(true); break;
        case Kind::Irrigation: session_.chooseRain(false); break;
        case Kind::Ligar: failure = session_.ligar(); break;
        case Kind::Desligar: failure = session_.desligar(); break;
        case Kind::Nova: failure = session_.novaSimulacao(); break;
        case Kind::Keep: session_.keepReference(); break;
        case Kind::Clear: session_.clearReference(); break;
        case Kind::Speed: session_.setTicksPerEvent(action.ticks); break;
        }
        JsonText json;
        json.beginObject().key("p").integer(period_).key("action").string(action.line).key("failure");
        if (failure.empty())
            json.null();
        else
            json.string(failure);
        json.endObject();
        line(json.text());
    }

    void tickRan(const std::string &failure)
    {
        ++ticks_;
        JsonText json;
        json.beginObject().key("p").integer(period_).key("tick").integer(ticks_);
        json.key("head").number(session_.session().simulation().state().ht);
        json.key("failure");
        if (failure.empty())
            json.null();
        else
            json.string(failure);
        json.endObject();
        line(json.text());
    }

    // What the page is told after the period's calls.
    void shown()
    {
        if (session_.updates().empty())
            return;
        // The page follows the timer's state as the session tells it.
        if (const std::optional<bool> &timer = session_.updates().timerNews())
            timerRunning_ = *timer;
        const std::string updates = session_.takeUpdates();
        if (session_.reportOnScreen() && reportPeriods_ < 0)
            reportPeriods_ = 0;
        line("{\"p\":" + std::to_string(period_) + ",\"shown\":" + updates + "}");
    }

    // The user reads the report for the periods the description says, then closes it.
    void closeReportWhenDue()
    {
        if (reportPeriods_ < 0)
            return;
        if (reportPeriods_++ < script_.dialogPeriods)
            return;
        reportPeriods_ = -1;
        session_.reportClosed();
    }

    void line(const std::string &text) { std::fprintf(out_, "%s\n", text.c_str()); }

    const TraceScript &script_;
    std::FILE *out_;
    WebSession session_;
    std::int64_t period_ = 0;
    std::int64_t ticks_ = 0;
    bool timerRunning_ = false;
    std::int64_t reportPeriods_ = -1;  // periods the report on screen has been up; -1 none
};

}  // namespace

void runTrace(const TraceScript &script, std::FILE *out)
{
    Trace(script, out).run();
}

}  // namespace vadorim::web
