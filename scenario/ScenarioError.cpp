#include "ScenarioError.h"

namespace vadorim {

ScenarioError::ScenarioError(Problem problem, const std::string &path, const std::string &detail)
    : std::runtime_error("cenário '" + path + "': " + detail), problem_(problem), path_(path)
{
}

}  // namespace vadorim
