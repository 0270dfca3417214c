// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelConventions.h"

#include <algorithm>

namespace vadorim {

namespace {

template <typename Names, typename Value>
const auto &rowOf(const Names &names, Value value)
{
    return *std::find_if(names.begin(), names.end(), [value](const auto &row) { return row.value == value; });
}

template <typename Names>
auto valueNamed(const Names &names, std::string_view key) -> std::optional<decltype(names[0].value)>
{
    const auto row = std::find_if(names.begin(), names.end(), [key](const auto &row) { return row.key == key; });
    if (row == names.end())
        return std::nullopt;
    return row->value;
}

}  // namespace

const MeanFlowDepthName &nameOf(MeanFlowDepth value)
{
    return rowOf(kMeanFlowDepthNames, value);
}

const HeadDecayName &nameOf(HeadDecay value)
{
    return rowOf(kHeadDecayNames, value);
}

std::optional<MeanFlowDepth> meanFlowDepthNamed(std::string_view key)
{
    return valueNamed(kMeanFlowDepthNames, key);
}

std::optional<HeadDecay> headDecayNamed(std::string_view key)
{
    return valueNamed(kHeadDecayNames, key);
}

}  // namespace vadorim
