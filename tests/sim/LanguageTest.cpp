// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim --lang: the help and the program's own messages in English, the
// platform's messages English in both, and the CSV the same in both languages.
#include <gtest/gtest.h>

#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

std::vector<std::string> with(std::vector<std::string> args, const std::string &language)
{
    args.insert(args.begin(), {"--lang", language});
    return args;
}

TEST(SimLanguage, HelpIsInTheLanguageAsked)
{
    const struct {
        std::vector<std::string> args;
        const char *start;
    } cases[] = {
        {{"--help"}, "Uso: vadorim-sim [opções]\n"},
        {{"--lang", "pt", "--help"}, "Uso: vadorim-sim [opções]\n"},
        {{"--lang", "en", "--help"}, "Usage: vadorim-sim [options]\n"},
        {{"--help", "--lang=en"}, "Usage: vadorim-sim [options]\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.back());
        const SimResult result = runSim(c.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.rfind(c.start, 0), 0u) << result.out.substr(0, 80);
        EXPECT_NE(result.out.find("--lang pt|en"), std::string::npos);
        // The column names scripts rely on are listed as they are written.
        EXPECT_NE(result.out.find("tick,tempo,irrigacoes,t,h0,ht,alpha,Deq,StepCount"), std::string::npos);
    }
    // Nothing of the Portuguese help is left in the English one.
    const SimResult english = runSim({"--lang", "en", "--help"});
    for (const char *portuguese : {"Roda a simulação", "padrão:", "Status de saída", "Exemplos:"})
        EXPECT_EQ(english.out.find(portuguese), std::string::npos) << portuguese;
}

TEST(SimLanguage, MessagesOfItsOwnAreInTheLanguageAskedAndThePlatformsStayEnglish)
{
    const struct {
        std::vector<std::string> args;
        int status;
        const char *portuguese;
        const char *english;
    } cases[] = {
        {{"--ticks", "abc"}, 2, "vadorim-sim: --ticks: 'abc' não é um número inteiro válido\n"
                                "Use vadorim-sim --help para ver as opções.\n",
         "vadorim-sim: --ticks: 'abc' is not a valid whole number\nUse vadorim-sim --help to see the options.\n"},
        {{"--bogus", "1"}, 2, "vadorim-sim: opção desconhecida '--bogus'\n", "vadorim-sim: unknown option '--bogus'\n"},
        {{"--curva", "5:dez:3"}, 2, "vadorim-sim: --curva: 'dez' não é um espaçamento válido\n",
         "vadorim-sim: --curva: 'dez' is not a valid spacing\n"},
        {{"--cenario", "/nonexistent/x.vadorim.json"}, 2,
         "vadorim-sim: --cenario: cenário '/nonexistent/x.vadorim.json': o arquivo não existe\n",
         "vadorim-sim: --cenario: scenario '/nonexistent/x.vadorim.json': the file does not exist\n"},
        // A value that looks like a place for another is put in as it is.
        {{"--cenario", "/nonexistent/%2 %1.json"}, 2,
         "vadorim-sim: --cenario: cenário '/nonexistent/%2 %1.json': o arquivo não existe\n",
         "vadorim-sim: --cenario: scenario '/nonexistent/%2 %1.json': the file does not exist\n"},
        // The program's own message of the model, worded by the front end.
        {{"--decimal-separator", ",", "--L", "200000", "--ticks", "3"}, 1,
         "tick 1: Espaçamento L acima do máximo de 100000 m\n", "tick 1: Spacing L above the maximum of 100000 m\n"},
        // The platform's messages are English in both languages.
        {{"--decimal-separator", ",", "--K", "abc", "--ticks", "3"}, 1,
         "tick 1: 'abc' is not a valid floating point value\n", "tick 1: 'abc' is not a valid floating point value\n"},
        // The analysis's messages with their data.
        {{"--decimal-separator", ",", "--analise", "--TR", "2", "--N", "3"}, 0,
         "vadorim-sim: O dia N (3) nunca chega: a irrigação vem antes (TR = 2)\n",
         "vadorim-sim: Day N (3) never comes: the irrigation comes first (TR = 2)\n"},
        {{"--decimal-separator", ",", "--analise", "--mode", "chuva", "--R", "1"}, 0,
         "vadorim-sim: Mesmo o espaçamento de 100000 m atende ao critério\n",
         "vadorim-sim: Even the spacing of 100000 m meets the criterion\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const SimResult portuguese = runSim(with(c.args, "pt"));
        const SimResult english = runSim(with(c.args, "en"));
        EXPECT_EQ(portuguese.status, c.status);
        EXPECT_EQ(english.status, c.status);
        const auto starts = [](const std::string &text, const char *start) { return text.rfind(start, 0) == 0; };
        EXPECT_TRUE(starts(portuguese.err, c.portuguese)) << portuguese.err;
        EXPECT_TRUE(starts(english.err, c.english)) << english.err;
        // The default is Portuguese.
        EXPECT_EQ(runSim(c.args).err, portuguese.err);
        // Whatever is written as CSV is the same in both.
        EXPECT_EQ(english.out, portuguese.out);
    }
}

TEST(SimLanguage, TheLanguageComesFirstWhereverItStands)
{
    // --lang after a bad option still words the refusal.
    const SimResult late = runSim({"--every", "0", "--lang", "en"});
    EXPECT_EQ(late.status, 2);
    EXPECT_EQ(late.err.rfind("vadorim-sim: --every: '0' must be at least 1\n", 0), 0u) << late.err;
    // A value that happens to read "--lang" belongs to its option.
    const SimResult value = runSim({"--chart-out", "--lang", "--ticks", "x"});
    EXPECT_EQ(value.status, 2);
    EXPECT_NE(value.err.find("não é um número inteiro válido"), std::string::npos) << value.err;
}

TEST(SimLanguage, AnUnknownLanguageIsRefusedInBoth)
{
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--lang", "fr"}, {"--lang=EN"}, {"--lang", ""}, {"--ticks", "5", "--lang"}}) {
        SCOPED_TRACE(args.back());
        const SimResult result = runSim(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("não é um idioma (use pt ou en)"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("is not a language (use pt or en)"), std::string::npos) << result.err;
    }
}

TEST(SimLanguage, RowsAndChartFileAreTheSameInBothLanguages)
{
    TempDir dir;
    const std::vector<std::string> run = {"--decimal-separator", ",", "--ticks", "800", "--every", "100",
                                          "--formato", "planilha"};
    std::vector<std::string> pt = with(run, "pt");
    pt.insert(pt.end(), {"--chart-out", dir.file("pt.csv")});
    std::vector<std::string> en = with(run, "en");
    en.insert(en.end(), {"--chart-out", dir.file("en.csv")});
    const SimResult portuguese = runSim(pt);
    const SimResult english = runSim(en);
    ASSERT_EQ(portuguese.status, 0) << portuguese.err;
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.out, portuguese.out);
    const std::string chart = readFile(dir.file("en.csv"));
    EXPECT_EQ(chart, readFile(dir.file("pt.csv")));
    // The series keep their titles as data: RAÍZES, not a translation.
    EXPECT_NE(chart.find("RAÍZES"), std::string::npos);
    EXPECT_NE(chart.find("dreno"), std::string::npos);
}

}  // namespace
}  // namespace vadorim::testing
