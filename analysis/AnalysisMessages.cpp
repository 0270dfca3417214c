// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/AnalysisMessages.h"

namespace vadorim {

// Each builder returns a Message holding a source text and its values; QT_TRANSLATE_NOOP only
// marks the literal for extraction under the "Messages" context and leaves it unchanged, so the
// wording in the user's language is done later.
Message notConvergedInCycles(std::int32_t cycles)
{
    // std::to_string writes the count with no digit grouping, so 10000 fills %1 as "10000".
    return {QT_TRANSLATE_NOOP("Messages", "A análise não convergiu em %1 ciclos"), {std::to_string(cycles)}};
}

Message notConvergedInTicks(std::int64_t ticks)
{
    return {QT_TRANSLATE_NOOP("Messages", "A análise não convergiu em %1 tiques"), {std::to_string(ticks)}};
}

Message checkDayNotReached(std::int64_t ticks)
{
    return {QT_TRANSLATE_NOOP("Messages", "A análise não chegou ao dia N em %1 tiques"), {std::to_string(ticks)}};
}

// The values go in placeholder order: TR's text fills %1 and the tick count fills %2, for example
// "2,5" and "50000000".
Message intervalBeyondTickCap(std::string_view intervalText, std::int64_t ticks)
{
    return {QT_TRANSLATE_NOOP("Messages", "Um só intervalo (TR = %1) passa do limite de %2 tiques da análise"),
            {std::string(intervalText), std::to_string(ticks)}};
}

// The order is the other way round from intervalBeyondTickCap: the ticks fill %1 and the spacing
// text fills %2.
Message spacingSearchNotConverged(std::int64_t ticks, std::string_view spacingText)
{
    return {QT_TRANSLATE_NOOP("Messages", "A busca do maior espaçamento não convergiu em %1 tiques com L = %2 m"),
            {std::to_string(ticks), std::string(spacingText)}};
}

// Both views are copied into owned strings, so the Message stays valid after the texts it was
// given are gone.
Message checkDayNeverComes(std::string_view checkDayText, std::string_view intervalText)
{
    return {QT_TRANSLATE_NOOP("Messages", "O dia N (%1) nunca chega: a irrigação vem antes (TR = %2)"),
            {std::string(checkDayText), std::string(intervalText)}};
}

Message mustBeAboveZero(std::string_view inputName)
{
    return {QT_TRANSLATE_NOOP("Messages", "%1 deve ser maior que 0"), {std::string(inputName)}};
}

Message mustNotBeNegative(std::string_view inputName)
{
    return {QT_TRANSLATE_NOOP("Messages", "%1 não pode ser negativo"), {std::string(inputName)}};
}

// A message with no values carries an empty value list.
Message constantDepthNeverDrains()
{
    return {QT_TRANSLATE_NOOP("Messages", "Com Deq = D = 0 o lençol nunca drena: não há equilíbrio"), {}};
}

Message constantDepthNeverSettles()
{
    return {QT_TRANSLATE_NOOP("Messages",
                              "Sem equilíbrio: com Deq = D e o termo único, alfa·TR não passa de ln 1,16 e as cargas "
                              "crescem a cada ciclo"),
            {}};
}

// The spacing in this text is written into the wording, so it stays equal to kLargestSpacing only
// while both are kept alike, as does 0,25 below with kSmallestSpacing.
Message largestSpacingMeets()
{
    return {QT_TRANSLATE_NOOP("Messages", "Mesmo o espaçamento de 100000 m atende ao critério"), {}};
}

Message smallestSteadySpacingFails()
{
    return {QT_TRANSLATE_NOOP("Messages", "Em regime permanente, nem o menor espaçamento mantém o lençol nas raízes"), {}};
}

Message smallestSpacingFails()
{
    return {QT_TRANSLATE_NOOP("Messages", "Nem o espaçamento de 0,25 m atende ao critério"), {}};
}

}  // namespace vadorim
