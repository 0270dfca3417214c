// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for scenario files. The bytes are read as a file: the read
// ends in a scenario or a ScenarioError, never a crash; a text the reading
// rules let pass comes out as standard JSON; a scenario read writes and reads
// back. The same bytes cut at each 0x01 are then eight typed texts: written,
// they read back as written. A failed property stops the run with the case saved.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "scenario/JsonGrammar.h"
#include "scenario/ScenarioFile.h"
#include "text/Utf8Text.h"

namespace {

using namespace vadorim;

[[noreturn]] void fault(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "scenario fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

std::string withoutLeadingMark(std::string text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

// A text opening with a byte-order mark is written without it, and one more
// at the start is dropped again when read back, unless the text is written
// with escapes (a quote, a backslash, a control character).
Scenario asReadBack(Scenario scenario)
{
    for (std::string &text : scenario.inputs) {
        text = wellFormedUtf8(withoutLeadingMark(text));
        const bool escaped = std::any_of(text.begin(), text.end(), [](char c) {
            return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        });
        if (!escaped)
            text = withoutLeadingMark(text);
    }
    return scenario;
}

void readAsFile(std::string_view bytes)
{
    const CheckedJson text = checkedJson(bytes);
    if (!text.fault && nlohmann::json::parse(text.standard, nullptr, false).is_discarded())
        fault("not standard JSON:", text.standard);
    Scenario read;
    try {
        read = parseScenario(bytes, "fuzz");
    } catch (const ScenarioError &) {
        return;
    }
    if (parseScenario(scenarioJson(read), "fuzz") != asReadBack(read))
        fault("a scenario read did not read back once written");
}

void writeAsTyped(std::string_view bytes)
{
    Scenario typed;
    for (std::string &text : typed.inputs) {
        const std::size_t cut = std::min(bytes.find('\x01'), bytes.size());
        text = std::string(bytes.substr(0, cut));
        bytes.remove_prefix(std::min(cut + 1, bytes.size()));
    }
    typed.rain = bytes.size() % 2 == 1;
    try {
        if (parseScenario(scenarioJson(typed), "fuzz") != asReadBack(typed))
            fault("typed texts did not read back once written");
    } catch (const ScenarioError &error) {
        if (error.problem() != ScenarioError::Problem::TextTooLong)
            fault("a written scenario was refused:", error.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    readAsFile(bytes);
    writeAsTyped(bytes);
    return 0;
}
