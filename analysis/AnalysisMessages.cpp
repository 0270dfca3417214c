#include "AnalysisMessages.h"

namespace vadorim {

std::string notConvergedInCyclesMessage(std::int32_t cycles)
{
    return "A análise não convergiu em " + std::to_string(cycles) + " ciclos";
}

std::string notConvergedInTicksMessage(std::int64_t ticks)
{
    return "A análise não convergiu em " + std::to_string(ticks) + " tiques";
}

std::string checkDayNotReachedMessage(std::int64_t ticks)
{
    return "A análise não chegou ao dia N em " + std::to_string(ticks) + " tiques";
}

std::string checkDayNeverComesMessage(std::string_view checkDayText, std::string_view intervalText)
{
    std::string message = "O dia N (";
    message += checkDayText;
    message += ") nunca chega: a irrigação vem antes (TR = ";
    message += intervalText;
    message += ')';
    return message;
}

}  // namespace vadorim
