// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/PageFiles.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "web/core/AnalysisJson.h"
#include "csv/CsvOutput.h"
#include "web/core/JsonText.h"
#include "tables/RunDataTable.h"
#include "scenario/ScenarioExamples.h"
#include "scenario/ScenarioFile.h"
#include "web/core/WebSession.h"

namespace vadorim::web {

namespace {

// The names the downloads are offered under; the browser may ask the user.
constexpr const char *kScenarioFileName = "cenario.vadorim.json";
constexpr const char *kDataFileName = "vadorim-dados.csv";

std::string failureJson(const Message &message, const std::optional<Message> &detail = std::nullopt)
{
    JsonText json;
    json.beginObject();
    json.key("failure");
    writeMessage(json, message);
    if (detail) {
        json.key("detail");
        writeMessage(json, *detail);
    }
    json.endObject();
    return json.take();
}

std::string scenarioFailure(const ScenarioError &error)
{
    return failureJson(Message{ScenarioError::kMessage, {error.path(), error.detail().filled()}}, error.detail());
}

std::string fileJson(const char *name, const std::string &bytes)
{
    JsonText json;
    json.beginObject();
    json.key("name").string(name);
    json.key("bytes").string(bytes);
    json.endObject();
    return json.take();
}

// As the window does on opening a scenario or an example: the texts typed
// into their boxes, the mode checked, then "Nova simulação", so the run starts
// again from a flat water table with the new inputs; the timer stays as it was.
void typeIn(WebSession &session, const Scenario &scenario)
{
    for (int k = 0; k < FormControls::kInputCount; ++k)
        session.setInputText(k, scenario.inputs[std::size_t(k)]);
    session.chooseRain(scenario.rain);
    // A scenario carries the model's conventions with its inputs.
    session.session().simulation().setConventions(scenario.conventions);
    session.novaSimulacao();
}

struct StreamClose {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

}  // namespace

std::string openScenario(WebSession &session, const std::string &bytes, const std::string &name)
{
    Scenario scenario;
    try {
        scenario = parseScenario(bytes, name);
    } catch (const ScenarioError &error) {
        return scenarioFailure(error);
    }
    typeIn(session, scenario);
    return R"({"opened":true})";
}

std::string scenarioFile(const WebSession &session)
{
    const Scenario scenario = session.session().scenario();
    try {
        return fileJson(kScenarioFileName, checkedScenarioJson(scenario, kScenarioFileName));
    } catch (const ScenarioError &error) {
        return scenarioFailure(error);
    }
}

double scenarioByteLimit()
{
    return static_cast<double>(kMaxScenarioBytes);
}

std::string scenarioExamplesJson()
{
    JsonText json;
    json.beginArray();
    for (const ScenarioExample &example : scenarioExamples()) {
        json.beginObject();
        json.key("name").string(std::string(example.name));
        json.key("lesson").string(std::string(example.lesson));
        json.endObject();
    }
    json.endArray();
    return json.take();
}

bool loadExample(WebSession &session, int index)
{
    const auto examples = scenarioExamples();
    if (index < 0 || static_cast<std::size_t>(index) >= examples.size())
        return false;
    typeIn(session, exampleScenario(examples[std::size_t(index)], session.decimalSeparator()));
    return true;
}

std::string exportData(const WebSession &page, const std::string &dialectName)
{
    const std::optional<CsvDialect> dialect = csvDialectNamed(dialectName);
    if (!dialect)
        return failureJson(Message{"unknown CSV dialect '%1'", {dialectName}});
    const RunSession &session = page.session();
    const AnalysisInputs inputs = page.inputs();
    // The panel's figures belong in the file only while they answer the
    // inputs as they stand; while a new answer is computed they are left empty.
    std::optional<Equilibrium> settled;
    std::optional<SpacingLimit> limit;
    std::optional<SteadySpacing> steady;
    if (page.answerInForce()) {
        const AnalysisReport &report = *page.answer();
        settled = report.equilibrium;
        limit = report.spacing;
        steady = report.steady;
    }
    // A run kept for comparison follows, with its own inputs and heads.
    std::optional<ReferenceRunData> reference;
    if (const auto &kept = session.reference(); kept && kept->heads)
        reference.emplace(ReferenceRunData{AnalysisInputs{kept->texts, kept->rain, kept->decimalSeparator, {}, false},
                                           kept->heads->heads});

    char *bytes = nullptr;
    std::size_t size = 0;
    try {
        {
            std::unique_ptr<std::FILE, StreamClose> stream(open_memstream(&bytes, &size));
            if (!stream)
                throw OutputError(kDataFileName, "out of memory");
            CsvOutput out(stream.get(), kDataFileName, *dialect);
            writeRunData(out, inputs, session.hydrograph().heads(), settled, limit, reference, steady);
            out.flush();
        }
        std::string written(bytes, size);
        std::free(bytes);
        return fileJson(kDataFileName, written);
    } catch (const OutputError &error) {
        std::free(bytes);
        return failureJson(error.message());
    }
}

std::string offeredDialect(const std::string &decimalSeparator)
{
    return decimalSeparator == "," ? "planilha" : "csv";
}

}  // namespace vadorim::web
