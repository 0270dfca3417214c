// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words, those the window does not have, in Portuguese, as the
// page's modules write them in their tr('WebPage', ...) calls. Listed here so
// that Qt's lupdate, which reads C++ but not ES modules, keeps their English in
// translations/vadorim_en.ts, from which the page's table is made at build
// time. The page's build refuses a tr('WebPage', ...) literal not listed here
// (web/tools/ts-to-json.mjs), and a page test walks the page in English and
// refuses any text asked for without English, in every context, those built
// from data or worded by the core included (web/test/language.mjs).
#pragma once

#include "text/TranslatableText.h"

namespace vadorim::web {

inline constexpr const char *kPageWords[] = {
    QT_TRANSLATE_NOOP("WebPage", "A análise falhou: %1"),
    QT_TRANSLATE_NOOP("WebPage", "Não foi possível carregar o simulador: %1"),
    QT_TRANSLATE_NOOP("WebPage", "O Vadorim foi atualizado para a versão %1."),
    QT_TRANSLATE_NOOP("WebPage", "Salva o corte com o lençol ao longo do tempo abaixo dele numa imagem PNG (Ctrl+S)"),
    QT_TRANSLATE_NOOP("WebPage", "Separador decimal"),
    QT_TRANSLATE_NOOP("WebPage", "Separador decimal dos números digitados e mostrados: o do idioma do navegador, "
                                 "a vírgula ou o ponto"),
    QT_TRANSLATE_NOOP("WebPage", "automático (%1)"),
    // The page's heading and the names of its groups of controls (controls.js).
    QT_TRANSLATE_NOOP("WebPage", "Vadorim — o lençol freático entre dois drenos"),
    QT_TRANSLATE_NOOP("WebPage", "Simulação"),
    QT_TRANSLATE_NOOP("WebPage", "Modo"),
    QT_TRANSLATE_NOOP("WebPage", "Dados de entrada"),
    QT_TRANSLATE_NOOP("WebPage", "Resultado da simulação"),
    QT_TRANSLATE_NOOP("WebPage", "Idioma e números"),
    // The − and + steps beside an input box (inputs.js), %1 its caption.
    QT_TRANSLATE_NOOP("WebPage", "%1: um passo abaixo"),
    QT_TRANSLATE_NOOP("WebPage", "%1: um passo acima"),
};

}  // namespace vadorim::web
