// SPDX-License-Identifier: GPL-3.0-or-later
// --cenario: a scenario file runs exactly as the same texts given as options,
// options after it override it, inputs before it are refused, bad files are
// named; and each example shows what its line says.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "scenario/ScenarioExamples.h"
#include "scenario/ScenarioFile.h"
#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// The options that type the scenario's texts and check its mode.
std::vector<std::string> asOptions(const Scenario &scenario)
{
    // The inputs are taken in their enumeration order, each as an "--name" and text pair. The text
    // is passed as typed, so it depends on the run's decimal separator just as the file's text
    // does.
    std::vector<std::string> args;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        args.insert(args.end(), {"--" + std::string(inputName(Input(k))), scenario.inputs[std::size_t(k)]});
    args.insert(args.end(), {"--mode", scenario.rain ? "chuva" : "irrigacao"});
    return args;
}

// `first` is taken by value so it can be extended and returned without touching the caller's list.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string> &then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class ScenarioRun : public ::testing::Test {
protected:
    // Each call writes to the same name by default, replacing the previous scenario in the
    // fixture's directory.
    std::string saved(const Scenario &scenario, const char *name = "aula.vadorim.json")
    {
        const std::string path = dir_.file(name);
        writeScenario(path, scenario);
        return path;
    }

    TempDir dir_;
};

// Both good scenarios run all 1000 ticks, and the failing one produces no tick rows. From the file
// or from options, status, standard error and standard output must be equal byte for byte.
// tickRows still checks the header, so even the failing run must print it.
TEST_F(ScenarioRun, FileRunsTheSameRowsAsTheOptions)
{
    Scenario irrigation;
    irrigation.inputs = {"25", "0,8", "12", "6", "3,5", "0,7", "1,2", "2"};
    Scenario rain = irrigation;
    rain.rain = true;
    Scenario failing = irrigation;
    // "0.8" uses a point while the run's separator is a comma, so the tick refuses it.
    failing.input(Input::K) = "0.8";  // typed with the other separator: the tick refuses it
    const struct {
        Scenario scenario;
        std::size_t rows;
    } cases[] = {{irrigation, 1000}, {rain, 1000}, {failing, 0}};
    for (const auto &[scenario, rows] : cases) {
        SCOPED_TRACE(scenario.input(Input::K) + (scenario.rain ? " chuva" : " irrigacao"));
        // The shared options, including an --at action at tick 500, come before --cenario; only
        // inputs and --mode are refused there.
        const std::vector<std::string> common{"--decimal-separator", ",", "--ticks", "1000", "--at", "500:nova"};
        const SimResult fromFile = runSim(joined(common, {"--cenario", saved(scenario)}));
        const SimResult fromOptions = runSim(joined(common, asOptions(scenario)));
        EXPECT_EQ(fromFile.status, fromOptions.status);
        EXPECT_EQ(fromFile.err, fromOptions.err);
        EXPECT_EQ(fromFile.out, fromOptions.out);
        EXPECT_EQ(tickRows(fromFile).size(), rows);
    }
}

// --K and --mode after --cenario replace the file's K and its rain mode. The result must equal a
// run given the overridden texts as plain options.
TEST_F(ScenarioRun, OptionsAfterTheFileOverrideItAndOtherOptionsGoAnywhere)
{
    Scenario scenario;
    scenario.inputs = {"25", "0,8", "12", "6", "3,5", "0,7", "1,2", "2"};
    scenario.rain = true;
    const std::string path = saved(scenario);

    Scenario overridden = scenario;
    overridden.input(Input::K) = "0,3";
    overridden.rain = false;
    const SimResult expected = runSim(joined({"--decimal-separator", ",", "--ticks", "800"}, asOptions(overridden)));
    ASSERT_EQ(expected.status, 0) << expected.err;

    const SimResult result = runSim({"--ticks", "800", "--decimal-separator", ",", "--cenario", path, "--K", "0,3",
                                     "--mode", "irrigacao"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected.out);
}

// An input or --mode before --cenario is refused and named, even when other options such as
// --ticks stand between them. A second --cenario, an empty name and a missing name are refused as
// well.
TEST_F(ScenarioRun, InputsBeforeTheFileAndASecondFileAreRefused)
{
    const std::string path = saved(Scenario{});
    const struct {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"--K", "0,3", "--cenario", path}, "--K vem antes de --cenario"},
        {{"--mode", "chuva", "--ticks", "5", "--cenario", path}, "--mode vem antes de --cenario"},
        {{"--cenario", path, "--cenario", path}, "um cenário"},
        {{"--cenario", ""}, "--cenario"},
        {{"--cenario"}, "--cenario"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named);
        const SimResult result = runSim(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

// Each bad path must be quoted in the message after "--cenario: cenário", followed by a word
// naming the problem.
TEST_F(ScenarioRun, BadFileEndsWithStatus2NamingTheFileAndTheProblem)
{
    const std::string notJson = dir_.file("texto.vadorim.json");
    { std::ofstream(notJson) << "L=38\n"; }
    const struct {
        std::string path;
        const char *problem;
    } cases[] = {
        {dir_.file("nao-existe.vadorim.json"), "não existe"},
        {notJson, "JSON"},
        {dir_.path(), "pasta"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const SimResult result = runSim({"--cenario", c.path});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("--cenario: cenário '" + c.path + "': "), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.problem), std::string::npos) << result.err;
    }
}

// Each example, run from its file, shows what its line in the menu says.
class ExampleRuns : public ScenarioRun {
protected:
    // Finds the example by its name, saves it written with the comma separator, and runs it.
    // `extra` comes after --cenario, so it overrides the example's inputs.
    std::vector<CsvRecord> rowsOf(std::string_view name, std::int64_t ticks, std::vector<std::string> extra = {})
    {
        const auto examples = scenarioExamples();
        const auto example = std::find_if(examples.begin(), examples.end(),
                                          [&](const ScenarioExample &e) { return e.name == name; });
        EXPECT_NE(example, examples.end()) << name;
        const std::string path = saved(exampleScenario(*example, ","), "exemplo.vadorim.json");
        const SimResult result = runSim(
            joined({"--decimal-separator", ",", "--ticks", std::to_string(ticks), "--cenario", path}, extra));
        EXPECT_EQ(result.status, 0) << result.err;
        return tickRows(result);
    }

    static double column(const CsvRecord &row, TickColumn which) { return readDouble(row[which]); }

    // h0 after each irrigation, counted from the first.
    static std::vector<double> rechargedHeads(const std::vector<CsvRecord> &rows)
    {
        // The first row's h0 is the head before any irrigation. After it comes h0 on each row
        // flagged with lf_tr "1".
        std::vector<double> heads{column(rows.front(), kH0)};
        for (const CsvRecord &row : rows) {
            if (row[kLfTr] == "1")
                heads.push_back(column(row, kH0));
        }
        return heads;
    }

    static double highestHead(const std::vector<CsvRecord> &rows)
    {
        // Starts at 0, so a run whose heads all stay below zero reports 0.
        double highest = 0;
        for (const CsvRecord &row : rows)
            highest = std::max(highest, column(row, kHt));
        return highest;
    }
};

constexpr double kRootZoneLineAtP1 = 1.0 / 3.0;  // the RAÍZES line at P/3 with drains 1 m deep, m

// The defaults must give at least nine recharged heads, each higher than the last. The first rise
// must exceed 0.1 and the last must be under 0.01, so the peaks climb and then level off.
TEST_F(ExampleRuns, DefaultsClimbToASteadySawtooth)
{
    const auto heads = rechargedHeads(rowsOf("Padrão", 7000));
    ASSERT_GE(heads.size(), 9u);
    for (std::size_t k = 1; k < heads.size(); ++k)
        EXPECT_GT(heads[k], heads[k - 1]) << k;
    EXPECT_GT(heads[1] - heads[0], 0.1);
    EXPECT_LT(heads.back() - heads[heads.size() - 2], 0.01);
}

// The sandy soil's first head must be a third of the defaults' to within 1e-12. Its highest ht
// must stay under the root-zone line, while the defaults' crosses it.
TEST_F(ExampleRuns, SandySoilRisesAThirdAndStaysBelowTheRootZone)
{
    const auto defaults = rowsOf("Padrão", 7000);
    const auto sandy = rowsOf("Solo arenoso", 7000);
    EXPECT_NEAR(column(sandy.front(), kH0), column(defaults.front(), kH0) / 3, 1e-12);
    EXPECT_LT(highestHead(sandy), kRootZoneLineAtP1);
    EXPECT_GT(highestHead(defaults), kRootZoneLineAtP1);
}

TEST_F(ExampleRuns, ClaySoilClimbsPastTheSurfaceWithDrains38mApart)
{
    const auto clay = rowsOf("Solo argiloso", 7000);
    const auto heads = rechargedHeads(clay);
    for (std::size_t k = 1; k < heads.size(); ++k)
        EXPECT_GT(heads[k], heads[k - 1]) << k;
    EXPECT_GT(highestHead(clay), 1.0);  // P: the soil surface
    // Closer drains keep the same clay below the surface.
    EXPECT_LT(highestHead(rowsOf("Solo argiloso", 7000, {"--L", "15"})), 1.0);
}

// Row 99 is the hundredth tick and row 699 the seven hundredth. The shallow layer's alpha there
// must be under half the defaults', and its ht higher; its last recharged head must be more than
// 0.2 above the defaults'.
TEST_F(ExampleRuns, ShallowLayerDrainsSlowerAndSettlesHigherThanTheDefaults)
{
    const auto defaults = rowsOf("Padrão", 7000);
    const auto shallow = rowsOf("Camada impermeável rasa", 7000);
    EXPECT_LT(column(shallow[99], kAlpha), column(defaults[99], kAlpha) / 2);
    EXPECT_GT(column(shallow[699], kHt), column(defaults[699], kHt));   // before the second irrigation
    EXPECT_GT(rechargedHeads(shallow).back(), rechargedHeads(defaults).back() + 0.2);
}

// The check day is the first row with lf_n "1" and must fall at 2 days within 0.015. On that day
// ht must be under 0.5 m with the example's own spacing and not under it with --L 25. The
// irrigation count on that row must be "1" and the visible-controls column "0".
TEST_F(ExampleRuns, RainDesignIsBelowTheRootZoneOnTheCheckDayAt20mNotAt25m)
{
    const double rootZoneLine = 1.5 / 3;  // P = 1.5 m
    const struct {
        std::vector<std::string> extra;
        bool below;
    } cases[] = {{{}, true}, {{"--L", "25"}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.below ? "20 m" : "25 m");
        const auto rows = rowsOf("Projeto para chuva", 400, c.extra);
        const auto checkDay = std::find_if(rows.begin(), rows.end(), [](const CsvRecord &r) { return r[kLfN] == "1"; });
        ASSERT_NE(checkDay, rows.end());
        EXPECT_NEAR(column(*checkDay, kDias), 2.0, 0.015);
        EXPECT_EQ(column(*checkDay, kHt) < rootZoneLine, c.below) << (*checkDay)[kHt];
        EXPECT_EQ((*checkDay)[kIrrigacoes], "1");
        EXPECT_EQ((*checkDay)[kControlesVisiveis], "0");
    }
}

}  // namespace
}  // namespace vadorim::testing
