// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlHelp.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// Texts in Portuguese, the source language; they are shown translated into the
// language in use, and shown again when it changes.
constexpr ControlHelp kHelp[] = {
    {"Button1", nullptr, QT_TRANSLATE_NOOP("TForm1", "Ligar"),
     QT_TRANSLATE_NOOP("TForm1", "Inicia a simulação ou a retoma de onde parou (Enter)")},
    {"Edit2", "Label2", QT_TRANSLATE_NOOP("TForm1", "Tempo decorrido (dias)"),
     QT_TRANSLATE_NOOP("TForm1", "Tempo: dias decorridos desde a última recarga")},
    {"Button2", nullptr, QT_TRANSLATE_NOOP("TForm1", "Desligar"),
     QT_TRANSLATE_NOOP("TForm1", "Pausa a simulação; Ligar a retoma")},
    {"Edit3", "Label6", QT_TRANSLATE_NOOP("TForm1", "Turno de rega TR (dias)"),
     QT_TRANSLATE_NOOP("TForm1", "Turno de rega: dias entre irrigações. Típico: 3 a 15 dias")},
    {"Edit4", "Label7", QT_TRANSLATE_NOOP("TForm1", "Espaçamento entre drenos L (m)"),
     QT_TRANSLATE_NOOP("TForm1", "Espaçamento entre drenos (m). Típico: 10 a 100 m")},
    {"Edit5", "Label3", QT_TRANSLATE_NOOP("TForm1", "Condutividade hidráulica K (m/dia)"),
     QT_TRANSLATE_NOOP("TForm1", "Condutividade hidráulica do solo saturado (m/dia). Típico: 0,1 a 5")},
    {"Edit6", "Label4", QT_TRANSLATE_NOOP("TForm1", "Lâmina de recarga R (mm)"),
     QT_TRANSLATE_NOOP("TForm1", "Lâmina de cada irrigação ou chuva (mm). Típico: 5 a 100 mm")},
    {"RadioButton1", nullptr, QT_TRANSLATE_NOOP("TForm1", "Modo irrigação"),
     QT_TRANSLATE_NOOP("TForm1", "Irrigação: uma recarga de R mm a cada TR dias")},
    {"RadioButton2", nullptr, QT_TRANSLATE_NOOP("TForm1", "Modo chuva"),
     QT_TRANSLATE_NOOP("TForm1", "Chuva: uma única recarga de R mm, sem irrigações")},
    {"Edit7", "Label5", QT_TRANSLATE_NOOP("TForm1", "Porosidade drenável mi (%)"),
     QT_TRANSLATE_NOOP("TForm1", "Porosidade drenável (%). Típico: 2 a 15")},
    {"Edit8", "Label8", QT_TRANSLATE_NOOP("TForm1", "Profundidade da camada impermeável D (m)"),
     QT_TRANSLATE_NOOP("TForm1", "Profundidade da camada impermeável abaixo dos drenos (m). Típico: 0,5 a 10 m")},
    {"Edit9", "Label9", QT_TRANSLATE_NOOP("TForm1", "Profundidade dos drenos P (m)"),
     QT_TRANSLATE_NOOP("TForm1", "Profundidade dos drenos (m). A linha RAÍZES fica a P/3 acima dos drenos. "
                                 "Típico: 0,8 a 2,5 m")},
    {"Chart1", nullptr, QT_TRANSLATE_NOOP("TForm1", "Perfil do lençol freático entre os drenos"),
     QT_TRANSLATE_NOOP("TForm1", "Corte entre dois drenos: o lençol agora (LF(t)), ao fim do último turno de "
                                 "rega (LF(TR)), no dia de verificação (LF (N)) e a linha RAÍZES")},
    {"Edit10", "Label10", QT_TRANSLATE_NOOP("TForm1", "Dia de verificação N (dias)"),
     QT_TRANSLATE_NOOP("TForm1", "Dia de verificação: idade do lençol em que a curva LF (N) é desenhada (dias). "
                                 "Típico: 1 a TR dias")},
    {"Button3", nullptr, QT_TRANSLATE_NOOP("TForm1", "Nova simulação"),
     QT_TRANSLATE_NOOP("TForm1", "Recomeça do tempo zero com as entradas atuais")},
    {"Edit1", "Label1", QT_TRANSLATE_NOOP("TForm1", "Número de irrigações"),
     QT_TRANSLATE_NOOP("TForm1", "Número de irrigações desde o início da simulação")},
    {"SpeedBox", "LabelSpeed", QT_TRANSLATE_NOOP("TForm1", "Velocidade (tiques por evento do relógio)"),
     QT_TRANSLATE_NOOP("TForm1", "Velocidade: quantos tiques de 0,01 dia cada evento do relógio avança. "
                                 "1× é um dia por segundo; 100×, cem dias por segundo")},
    {"HandoutButton", nullptr, QT_TRANSLATE_NOOP("TForm1", "Arquivo: cenários, gráfico e dados"),
     QT_TRANSLATE_NOOP("TForm1", "Cenários, gráfico e dados: abrir e salvar cenários (Ctrl+O, Ctrl+Shift+S), "
                                 "exemplos, salvar o gráfico (Ctrl+S), imprimir (Ctrl+P) e exportar os dados "
                                 "para planilha (Ctrl+E)")},
    {"useSpacing", nullptr, QT_TRANSLATE_NOOP("TForm1", "Usar o maior espaçamento que atende"),
     QT_TRANSLATE_NOOP("TForm1", "Escreve o maior espaçamento que atende na caixa L")},
    {"HeadChart", nullptr, QT_TRANSLATE_NOOP("TForm1", "Lençol no meio do espaçamento ao longo do tempo"),
     QT_TRANSLATE_NOOP("TForm1", "A altura do lençol no meio do espaçamento a cada tique, desde o início da "
                                 "simulação; os pontos marcam o dia N de cada irrigação e a linha tracejada, "
                                 "a altura no dia N quando o equilíbrio é alcançado")},
    {"EquilibriumBox", nullptr, QT_TRANSLATE_NOOP("TForm1", "Equilíbrio dinâmico"),
     QT_TRANSLATE_NOOP("TForm1", "As alturas a que o lençol chega depois de muitas irrigações, se o dia N fica "
                                 "abaixo da linha RAÍZES (P/3) e o maior espaçamento para o qual fica")},
    // Said in both languages, the one in use first, so a user who reads only
    // the other still finds it.
    {"LanguageBox", "LabelLanguage", QT_TRANSLATE_NOOP("TForm1", "Idioma / Language"),
     QT_TRANSLATE_NOOP("TForm1", "Idioma da janela / Window language")},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("TForm1", text);
}

}  // namespace

std::span<const ControlHelp> controlHelp()
{
    return kHelp;
}

void applyControlHelp(QWidget &window)
{
    for (const ControlHelp &row : kHelp) {
        auto *control = window.findChild<QWidget *>(QLatin1String(row.control));
        if (!control)
            continue;
        control->setToolTip(translated(row.toolTip));
        control->setAccessibleName(translated(row.name));
        if (!row.caption)
            continue;
        if (auto *caption = window.findChild<QLabel *>(QLatin1String(row.caption))) {
            caption->setBuddy(control);
            caption->setToolTip(control->toolTip());
        }
    }
}
