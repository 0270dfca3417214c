// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ControlWords.h"

#include "model/InputTable.h"
#include "text/TranslatableText.h"

namespace {

using Input = vadorim::FormControls::Input;

// An input box's row, from the inputs' table.
constexpr ControlHelp inputHelp(Input input)
{
    // inputInfo must be usable in a constant expression, since the constexpr table kHelp below
    // calls this function while it is built; a lookup that is not constexpr would stop the table
    // from compiling.
    const vadorim::InputInfo &info = vadorim::inputInfo(input);
    // The row's fields go in the order the hand-written rows use (box, label, caption, tool tip,
    // short caption), so each of the eight input boxes takes its texts from the inputs' table and
    // they are not written out again here.
    return {info.box, info.label, info.caption, info.toolTip, info.shortCaption};
}

// Texts in Portuguese, the source language; they are shown translated into the
// language in use, and shown again when it changes.
constexpr ControlHelp kHelp[] = {
    {"Button1", {}, QT_TRANSLATE_NOOP("TForm1", "Ligar"),
     QT_TRANSLATE_NOOP("TForm1", "Inicia a simulação ou a retoma de onde parou (Enter)"),
     QT_TRANSLATE_NOOP("TForm1", "Ligar")},
    {"Edit2", "Label2", QT_TRANSLATE_NOOP("TForm1", "Tempo decorrido (dias)"),
     QT_TRANSLATE_NOOP("TForm1", "Tempo: dias decorridos desde a última recarga"),
     QT_TRANSLATE_NOOP("TForm1", "Tempo")},
    {"Button2", {}, QT_TRANSLATE_NOOP("TForm1", "Desligar"),
     QT_TRANSLATE_NOOP("TForm1", "Pausa a simulação; Ligar a retoma"),
     QT_TRANSLATE_NOOP("TForm1", "Desligar")},
    inputHelp(Input::TR),
    inputHelp(Input::L),
    inputHelp(Input::K),
    inputHelp(Input::R),
    {"RadioButton1", {}, QT_TRANSLATE_NOOP("TForm1", "Modo irrigação"),
     QT_TRANSLATE_NOOP("TForm1", "Irrigação: uma recarga de R mm a cada TR dias"),
     QT_TRANSLATE_NOOP("TForm1", "Irrigação")},
    {"RadioButton2", {}, QT_TRANSLATE_NOOP("TForm1", "Modo chuva"),
     QT_TRANSLATE_NOOP("TForm1", "Chuva: uma única recarga de R mm, sem irrigações"),
     QT_TRANSLATE_NOOP("TForm1", "Chuva")},
    inputHelp(Input::mi),
    inputHelp(Input::D),
    inputHelp(Input::P),
    {"Chart1", {}, QT_TRANSLATE_NOOP("TForm1", "Perfil do lençol freático entre os drenos"),
     QT_TRANSLATE_NOOP("TForm1", "Corte entre dois drenos: o lençol agora (LF(t)), ao fim do último turno de "
                                 "rega (LF(TR)), no dia de verificação (LF (N)) e a linha RAÍZES")},
    inputHelp(Input::N),
    {"Button3", {}, QT_TRANSLATE_NOOP("TForm1", "Nova simulação"),
     QT_TRANSLATE_NOOP("TForm1", "Recomeça do tempo zero com as entradas atuais"),
     QT_TRANSLATE_NOOP("TForm1", "Nova simulação")},
    {"Edit1", "Label1", QT_TRANSLATE_NOOP("TForm1", "Número de irrigações"),
     QT_TRANSLATE_NOOP("TForm1", "Número de irrigações desde o início da simulação"),
     QT_TRANSLATE_NOOP("TForm1", "N° de irrigações")},
    {"SpeedBox", "LabelSpeed", QT_TRANSLATE_NOOP("TForm1", "Velocidade (tiques por evento do relógio)"),
     QT_TRANSLATE_NOOP("TForm1", "Velocidade: quantos tiques de 0,01 dia cada evento do relógio avança. "
                                 "1× é um dia por segundo; 100×, cem dias por segundo"),
     QT_TRANSLATE_NOOP("TForm1", "Velocidade")},
    {"FileButton", {}, QT_TRANSLATE_NOOP("TForm1", "Arquivo: cenários, gráfico e dados"),
     QT_TRANSLATE_NOOP("TForm1", "Cenários, gráfico e dados: abrir e salvar cenários (Ctrl+O, Ctrl+Shift+S), "
                                 "exemplos, salvar o gráfico (Ctrl+S), imprimir (Ctrl+P) e exportar os dados "
                                 "para planilha (Ctrl+E)")},
    {"useSpacing", {}, QT_TRANSLATE_NOOP("TForm1", "Usar o maior espaçamento que atende"),
     QT_TRANSLATE_NOOP("TForm1", "Escreve o maior espaçamento que atende na caixa L")},
    {"Hydrograph", {}, QT_TRANSLATE_NOOP("TForm1", "Lençol no meio do espaçamento ao longo do tempo"),
     QT_TRANSLATE_NOOP("TForm1", "A altura do lençol no meio do espaçamento a cada tique, desde o início da "
                                 "simulação; os pontos marcam o dia N de cada irrigação e a linha tracejada, "
                                 "a altura no dia N quando o equilíbrio é alcançado. A roda do mouse amplia o "
                                 "tempo, arrastar o desloca e um clique duplo mostra tudo de novo")},
    {"EquilibriumBox", {}, QT_TRANSLATE_NOOP("TForm1", "Equilíbrio dinâmico"),
     QT_TRANSLATE_NOOP("TForm1", "As alturas a que o lençol chega depois de muitas irrigações, se o dia N fica "
                                 "abaixo da linha RAÍZES (P/3) e o maior espaçamento para o qual fica")},
    // Said in both languages, the one in use first, so a user who reads only
    // the other still finds it.
    {"LanguageBox", "LabelLanguage", QT_TRANSLATE_NOOP("TForm1", "Idioma / Language"),
     QT_TRANSLATE_NOOP("TForm1", "Idioma da janela / Window language"),
     QT_TRANSLATE_NOOP("TForm1", "Idioma / Language")},
};

}  // namespace

// Hands back all 22 rows of kHelp in the order they are written: the eight input rows and the
// other controls. A control with no label has an empty label field.
std::span<const ControlHelp> controlHelp()
{
    // The span points at a constexpr array with static storage, so it stays valid for the whole
    // run. The texts are still the Portuguese source strings, because QT_TRANSLATE_NOOP only marks
    // them for translation and returns them as they are; the caller has to translate them when it
    // shows them.
    return kHelp;
}
