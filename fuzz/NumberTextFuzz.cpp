// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any byte string through the number parser, checked against
// the reference reading. A disagreement stops the run with the case saved.
#include <cstdio>
#include <cstdlib>

#include "fuzz/NumberTextCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string difference = vadorim::fuzz::checkNumberText(data, size);
    if (!difference.empty()) {
        std::fprintf(stderr, "number text mismatch: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
