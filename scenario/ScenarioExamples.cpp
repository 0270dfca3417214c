// SPDX-License-Identifier: GPL-3.0-or-later
// The examples, chosen with physically sensible soils and checked against the
// simulation (tests/sim/ScenarioExamplesTest.cpp) to show what each line says.
// Every example but the last changes only the inputs it is about. Names and
// lessons are in Portuguese; the window shows them translated (context
// "ScenarioExamples").

#include "ScenarioExamples.h"

#include "TranslatableText.h"

namespace vadorim {

namespace {

//                                   L     K      R     mi    TR   D      P      N
constexpr ScenarioExample kExamples[] = {
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Padrão"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Os valores com que a janela abre: o lençol sobe de rega em rega até que o que desce em 7 dias iguale o que "
                                           "cada rega acrescenta."),
     {"38", "0.5", "10", "5", "7", "1", "1", "3"}},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Solo arenoso"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Areia drena depressa e tem muitos poros: a mesma rega eleva o lençol um terço do padrão e ele fica bem abaixo "
                                           "da linha das raízes."),
     {"38", "3", "10", "15", "7", "1", "1", "3"}},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Solo argiloso"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Argila drena devagar e tem poucos poros: com drenos a 38 m o lençol sobe de rega em rega até passar da "
                                           "superfície; a argila pede drenos mais próximos."),
     {"38", "0.1", "10", "3", "7", "1", "1", "3"}},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Camada impermeável rasa"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Com a camada impermeável a 0,2 m dos drenos a água tem pouca espessura por onde correr: o lençol desce mais "
                                           "devagar e se acumula mais alto que no padrão."),
     {"38", "0.5", "10", "5", "7", "0.2", "1", "3"}},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Projeto para chuva"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Uma chuva de projeto de 40 mm com drenos a 1,5 m: espaçados de 20 m, em 2 dias (a curva LF (N)) o lençol já "
                                           "desceu abaixo da linha das raízes; a 25 m ainda não."),
     {"20", "0.5", "40", "5", "7", "1", "1.5", "2"},
     true},
};

}  // namespace

std::span<const ScenarioExample> scenarioExamples()
{
    return kExamples;
}

Scenario exampleScenario(const ScenarioExample &example, std::string_view decimalSeparator)
{
    Scenario scenario;
    for (std::size_t k = 0; k < example.inputs.size(); ++k) {
        for (char c : example.inputs[k]) {
            if (c == '.')
                scenario.inputs[k] += decimalSeparator;
            else
                scenario.inputs[k] += c;
        }
    }
    scenario.rain = example.rain;
    return scenario;
}

}  // namespace vadorim
