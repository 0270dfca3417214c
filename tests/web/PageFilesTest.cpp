// SPDX-License-Identifier: GPL-3.0-or-later
// The files the page reads and hands out, made by the core: a scenario saved
// and opened again, scenario files that do not read (the message as the
// window words it, the session left alone), the examples, and the data
// export in both dialects with the inputs, the heads the session holds, the
// panel's figures only when they answer the inputs, and a kept run.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "web/core/AnalysisJson.h"
#include "web/core/PageFiles.h"
#include "scenario/ScenarioExamples.h"
#include "web/core/WebSession.h"

namespace vadorim::web {
namespace {

using Json = nlohmann::json;

constexpr int L = 0;
constexpr int K = 1;
constexpr int N = 7;

std::vector<std::string> texts(const WebSession &session)
{
    std::vector<std::string> all;
    for (int k = 0; k < 8; ++k)
        all.push_back(session.inputText(k));
    return all;
}

// A session that has run `ticks` ticks from its creation.
void run(WebSession &session, int ticks)
{
    session.formCreate();
    session.ligar();
    session.setTicksPerEvent(1);
    for (int k = 0; k < ticks; ++k)
        session.timerEvent(10.0 * k);
    session.takeUpdates();
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
    return all;
}

TEST(PageFiles, AScenarioSavedOpensAgainWithTheSameInputsAndANewRun)
{
    WebSession saved{","};
    run(saved, 5);
    saved.setInputText(L, " 30,5");
    saved.setInputText(K, "0,7");
    saved.chooseRain(true);
    const Json file = Json::parse(scenarioFile(saved));
    ASSERT_FALSE(file.contains("failure")) << file.dump();
    EXPECT_EQ(file["name"], "cenario.vadorim.json");

    WebSession opened{","};
    run(opened, 50);
    ASSERT_NE(opened.session().hydrograph().heads().pointCount(), 0u);
    EXPECT_EQ(openScenario(opened, file["bytes"].get<std::string>(), "aula.vadorim.json"), R"({"opened":true})");
    EXPECT_EQ(texts(opened), texts(saved));
    EXPECT_TRUE(opened.rainChecked());
    // A new run: the heads of the old run gone, and the next tick at day zero.
    EXPECT_EQ(opened.session().hydrograph().heads().pointCount(), 0u);
    opened.takeUpdates();
    opened.timerEvent(1000);
    EXPECT_EQ(Json::parse(opened.takeUpdates()).value("time", std::string("(none)")), "0,00");
}

// The model's conventions travel with the inputs, as the window's scenarios carry them.
TEST(PageFiles, AScenarioCarriesTheModelsConventions)
{
    WebSession saved{","};
    ASSERT_EQ(saved.chooseModel("h0-2", true, "0,18", "serie", false, {}), "");
    const Json file = Json::parse(scenarioFile(saved));
    const Json written = Json::parse(file["bytes"].get<std::string>());
    EXPECT_EQ(written["convencoes"], Json::parse(R"({"profundidade_media":"h0-2","raio_dreno":0.18,"rebaixamento":"serie"})"));

    WebSession opened{","};
    EXPECT_EQ(openScenario(opened, file["bytes"].get<std::string>(), "aula.vadorim.json"), R"({"opened":true})");
    EXPECT_EQ(opened.session().simulation().conventions(), saved.session().simulation().conventions());

    // A file without them puts the original model back.
    const Json plain = Json::parse(scenarioFile(WebSession{","}));
    EXPECT_FALSE(Json::parse(plain["bytes"].get<std::string>()).contains("convencoes"));
    EXPECT_EQ(openScenario(opened, plain["bytes"].get<std::string>(), "aula.vadorim.json"), R"({"opened":true})");
    EXPECT_TRUE(opened.session().simulation().conventions().isOriginal());
}

TEST(PageFiles, AScenarioThatDoesNotReadIsRefusedWithTheWindowsMessage)
{
    const struct {
        const char *name;
        std::string bytes;
        const char *detail;
    } cases[] = {
        {"empty", "", "o arquivo está vazio"},
        {"not JSON", "L=38", "não é um arquivo JSON válido, na linha %1, coluna %2: o arquivo deve começar com “{”"},
        {"no inputs", R"({"versao": 1, "modo": "chuva"})", "falta o campo %1"},
        {"too large", std::string(1024 * 1024 + 1, ' '), "o arquivo passa de 1 MB e não é um cenário"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WebSession session{","};
        run(session, 5);
        const std::vector<std::string> before = texts(session);
        const Json answer = Json::parse(openScenario(session, c.bytes, "aula.vadorim.json"));
        ASSERT_TRUE(answer.contains("failure")) << answer.dump();
        EXPECT_EQ(answer["failure"]["text"], "cenário '%1': %2");
        EXPECT_EQ(answer["failure"]["values"][0], "aula.vadorim.json");
        EXPECT_EQ(answer["detail"]["text"], c.detail);
        // The session is left as it was: the texts, and the run goes on.
        EXPECT_EQ(texts(session), before);
        EXPECT_EQ(session.takeUpdates(), "{}");
        EXPECT_NE(session.session().hydrograph().heads().pointCount(), 0u);
    }
}

TEST(PageFiles, ATextTooLongToReadBackIsNotSaved)
{
    WebSession session{"."};
    session.setInputText(N, std::string(1001, '7'));
    const Json answer = Json::parse(scenarioFile(session));
    ASSERT_TRUE(answer.contains("failure")) << answer.dump();
    EXPECT_EQ(answer["failure"]["values"][0], "cenario.vadorim.json");
    EXPECT_FALSE(answer.contains("bytes"));
}

TEST(PageFiles, EachExampleLoadsInTheUsersNotationWithANewRun)
{
    const auto examples = scenarioExamples();
    const Json listed = Json::parse(scenarioExamplesJson());
    ASSERT_EQ(listed.size(), examples.size());
    for (int k = 0; k < int(examples.size()); ++k) {
        SCOPED_TRACE(std::string(examples[std::size_t(k)].name));
        EXPECT_EQ(listed[std::size_t(k)]["name"], std::string(examples[std::size_t(k)].name));
        for (const char *separator : {",", "."}) {
            WebSession session{separator};
            run(session, 5);
            ASSERT_TRUE(loadExample(session, k));
            const Scenario expected = exampleScenario(examples[std::size_t(k)], separator);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(session.inputText(i), expected.inputs[std::size_t(i)]);
            EXPECT_EQ(session.rainChecked(), expected.rain);
            EXPECT_EQ(session.session().hydrograph().heads().pointCount(), 0u);
        }
    }
    WebSession session{","};
    for (int index : {-1, int(examples.size())})
        EXPECT_FALSE(loadExample(session, index));
}

TEST(PageFiles, OfferedDialectFollowsTheDecimalSeparator)
{
    EXPECT_EQ(offeredDialect(","), "planilha");
    EXPECT_EQ(offeredDialect("."), "csv");
}

// The rows of the table whose header starts with `header`, up to the blank line after it.
std::vector<std::string> table(const std::vector<std::string> &all, const std::string &header)
{
    std::vector<std::string> rows;
    bool inside = false;
    for (const std::string &line : all) {
        if (!inside && line.rfind(header, 0) == 0)
            inside = true;
        else if (inside && line.empty())
            break;
        else if (inside)
            rows.push_back(line);
    }
    return rows;
}

TEST(PageFiles, TheDataExportWritesTheInputsTheHeadsAndThePanelsFiguresInEitherDialect)
{
    const struct {
        const char *dialect;
        const char *separator;
        std::vector<std::string> leading;  // the file's first lines
        std::vector<std::string> heads;    // the head table after three ticks
        const char *spacingRow;            // with the panel's answer shown
    } cases[] = {
        {"planilha", ",",
         {"\xEF\xBB\xBF" "entrada;valor;unidade", "L;38;m", "K;0,5;m/dia", "R;10;mm", "mi;5;%", "TR;7;dias", "D;1;m",
          "P;1;m", "N;3;dias", "modo;irrigacao;", ""},
         {"0;0;0,20000000000000001;1", "0,01;0,23182563875052273;0,20000000000000001;1",
          "0,02;0,23161470613572774;0,20000000000000001;1"},
         "L_maximo;33,49"},
        {"csv", ".",
         {"entrada,valor,unidade", "L,38,m", "K,0.5,m/dia", "R,10,mm", "mi,5,%", "TR,7,dias", "D,1,m", "P,1,m",
          "N,3,dias", "modo,irrigacao,", ""},
         {"0,0,0.20000000000000001,1", "0.01,0.23182563875052273,0.20000000000000001,1",
          "0.02,0.23161470613572774,0.20000000000000001,1"},
         "L_maximo,33.49"},
        // The dialect is the user's choice: the planilha under a decimal point still writes commas.
        {"planilha", ".",
         {"\xEF\xBB\xBF" "entrada;valor;unidade", "L;38;m", "K;0,5;m/dia"},
         {"0;0;0,20000000000000001;1"},
         "L_maximo;33,49"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.dialect) + " under " + c.separator);
        WebSession session{c.separator};
        run(session, 3);
        // The answer on show counts once it is in force: not while a newer one
        // is awaited, nor for other inputs.
        const std::function<void()> states[] = {
            [&session] { session.setComputing(true); },
            [&session] { session.setComputing(false); },
        };
        session.showAnswer(analysisJson(session.inputs()));
        for (bool answerShown : {false, true}) {
            SCOPED_TRACE(answerShown ? "the panel's answer shown" : "a newer answer awaited");
            states[answerShown ? 1 : 0]();
            const Json file = Json::parse(exportData(session, c.dialect));
            ASSERT_FALSE(file.contains("failure")) << file.dump();
            const std::vector<std::string> all = lines(file["bytes"].get<std::string>());
            ASSERT_GE(all.size(), c.leading.size());
            EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + std::ptrdiff_t(c.leading.size())), c.leading);
            const std::vector<std::string> heads = table(all, "dias");
            EXPECT_EQ(heads.size(), session.session().hydrograph().heads().pointCount());
            for (std::size_t k = 0; k < c.heads.size() && k < heads.size(); ++k)
                EXPECT_EQ(heads[k], c.heads[k]);
            const std::vector<std::string> answer = table(all, "grandeza");
            ASSERT_FALSE(answer.empty());
            EXPECT_EQ(answer.back(), answerShown ? std::string(c.spacingRow) : std::string(c.spacingRow).substr(0, 9));
            EXPECT_TRUE(table(all, "referencia_entrada").empty());
        }
    }
}

TEST(PageFiles, TheDataExportAddsTheKeptRunAndRefusesAnUnknownDialect)
{
    WebSession session{","};
    run(session, 3);
    ASSERT_TRUE(session.keepReference());
    // The answer on show is for L 38 m: the panel's figures are left out.
    session.showAnswer(analysisJson(session.inputs()));
    session.setInputText(L, "20");
    session.novaSimulacao();
    for (int k = 0; k < 5; ++k)
        session.timerEvent(100.0 + 10 * k);
    const std::vector<std::string> all = lines(Json::parse(exportData(session, "csv"))["bytes"].get<std::string>());
    EXPECT_EQ(all[1], "L,20,m");
    const std::vector<std::string> kept = table(all, "referencia_entrada");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept[0], "L,38,m");
    EXPECT_EQ(table(all, "referencia_dias").size(), 3u);
    EXPECT_EQ(table(all, "dias").size(), session.session().hydrograph().heads().pointCount());

    EXPECT_EQ(table(all, "grandeza").back(), "L_maximo,");
    EXPECT_TRUE(Json::parse(exportData(session, "xlsx")).contains("failure"));
}

}  // namespace
}  // namespace vadorim::web
