// SPDX-License-Identifier: GPL-3.0-or-later
// Which variable names the numeric locale, and the separator of that locale,
// whether or not the system has it installed (this one has only C and POSIX).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "userlocale/UserLocale.h"

namespace vadorim {
namespace {

using Environment = std::map<std::string, std::string>;

std::string separatorUnder(const Environment &environment)
{
    return decimalSeparatorOfLocale(numericLocaleName([&](const char *name) -> const char * {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    }));
}

TEST(NumericLocaleRule, LcAllThenLcNumericThenLang)
{
    const struct {
        Environment environment;
        const char *separator;
    } cases[] = {
        {{}, "."},
        {{{"LANG", "pt_BR.UTF-8"}}, ","},
        {{{"LANG", "pt_BR.UTF-8"}, {"LC_NUMERIC", "C"}}, "."},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "pt_BR.UTF-8"}}, ","},
        {{{"LANG", "pt_BR.UTF-8"}, {"LC_NUMERIC", "pt_BR.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "."},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, ","},
        // An empty variable is as good as unset.
        {{{"LANG", "pt_BR.UTF-8"}, {"LC_ALL", ""}, {"LC_NUMERIC", ""}}, ","},
        {{{"LANG", ""}}, "."},
        // Other variables play no part.
        {{{"LANGUAGE", "pt_BR"}, {"LC_MESSAGES", "pt_BR.UTF-8"}, {"LC_MONETARY", "pt_BR.UTF-8"}}, "."},
    };
    for (const auto &c : cases) {
        std::string label;
        for (const auto &[name, value] : c.environment)
            label += name + "=" + value + " ";
        SCOPED_TRACE(label);
        EXPECT_EQ(separatorUnder(c.environment), c.separator);
    }
}

TEST(NumericLocaleRule, SeparatorComesFromTheNameWhetherInstalledOrNot)
{
    const struct {
        const char *name;
        const char *separator;
    } cases[] = {
        {"pt_BR.UTF-8", ","}, {"pt_BR", ","},          {"pt_PT.ISO-8859-1", ","}, {"pt", ","},
        {"de_DE@euro", ","},  {"de_CH.UTF-8", "."},   {"fr_FR.UTF-8", ","},      {"en_US.UTF-8", "."},
        {"en_GB", "."},       {"C", "."},             {"C.UTF-8", "."},          {"POSIX", "."},
        {"", "."},            {"xx_ZZ.UTF-8", "."},   {"não é um locale", "."},  {".UTF-8", "."},
        {"@euro", "."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decimalSeparatorOfLocale(c.name), c.separator);
    }
}

}  // namespace
}  // namespace vadorim
