// SPDX-License-Identifier: GPL-3.0-or-later
// The examples, chosen with physically sensible soils and checked against the
// simulation (tests/sim/ScenarioExamplesTest.cpp) to show what each line says.
// Each starts from the window's defaults and changes only the inputs it is
// about. Names and lessons are in Portuguese; the window shows them translated
// (context "ScenarioExamples").

#include "scenario/ScenarioExamples.h"

#include "model/DefaultInputs.h"
#include "model/InputTable.h"
#include "text/TranslatableText.h"

#include <initializer_list>
#include <utility>

namespace vadorim {

namespace {

// The texts the window opens with, written with "." as the examples are,
// with `changes` typed over them.
constexpr std::array<std::string_view, FormControls::kInputCount>
defaultsWith(std::initializer_list<std::pair<FormControls::Input, std::string_view>> changes = {})
{
    std::array<std::string_view, FormControls::kInputCount> texts{};
    for (const InputInfo &info : kInputs)
        texts[static_cast<std::size_t>(info.input)] = info.defaultText;
    for (const auto &[input, text] : changes)
        texts[static_cast<std::size_t>(input)] = text;
    return texts;
}

using enum FormControls::Input;

constexpr ScenarioExample kExamples[] = {
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Padrão"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Os valores com que a janela abre: o lençol sobe de rega em rega até que o que desce em 7 dias iguale o que "
                                           "cada rega acrescenta."),
     defaultsWith()},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Solo arenoso"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Areia drena depressa e tem muitos poros: a mesma rega eleva o lençol um terço do padrão e ele fica bem abaixo "
                                           "da linha das raízes."),
     defaultsWith({{K, "3"}, {mi, "15"}})},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Solo argiloso"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Argila drena devagar e tem poucos poros: com drenos a 38 m o lençol sobe de rega em rega até passar da "
                                           "superfície; a argila pede drenos mais próximos."),
     defaultsWith({{K, "0.1"}, {mi, "3"}})},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Camada impermeável rasa"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Com a camada impermeável a 0,2 m dos drenos a água tem pouca espessura por onde correr: o lençol desce mais "
                                           "devagar e se acumula mais alto que no padrão."),
     defaultsWith({{D, "0.2"}})},
    {QT_TRANSLATE_NOOP("ScenarioExamples", "Projeto para chuva"),
     QT_TRANSLATE_NOOP("ScenarioExamples", "Uma chuva de projeto de 40 mm com drenos a 1,5 m: espaçados de 20 m, em 2 dias (a curva LF (N)) o lençol já "
                                           "desceu abaixo da linha das raízes; a 25 m ainda não."),
     defaultsWith({{L, "20"}, {R, "40"}, {P, "1.5"}, {N, "2"}}),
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
    for (std::size_t k = 0; k < example.inputs.size(); ++k)
        scenario.inputs[k] = withDecimalSeparator(example.inputs[k], decimalSeparator);
    scenario.rain = example.rain;
    return scenario;
}

}  // namespace vadorim
