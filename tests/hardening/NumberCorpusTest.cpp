// SPDX-License-Identifier: GPL-3.0-or-later
// Every case kept in fuzz/corpus, run through the same check as the fuzzer:
// the parser and the reference reading agree on each of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/NumberTextCheck.h"

namespace vadorim::fuzz {
namespace {

TEST(NumberCorpus, ParserAgreesWithTheReferenceOnEveryKeptCase)
{
    const std::filesystem::path corpus = VADORIM_FUZZ_CORPUS;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int cases = 0;
    for (const auto &entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(checkNumberText(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), "");
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace vadorim::fuzz
