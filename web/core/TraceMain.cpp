// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-trace: runs each run description named on the command line
// (TraceScript.h) through the web API and writes what happened as JSON lines
// (TraceRun.h), each description's lines after {"run": its name}. Built
// natively and for node, so the two builds' lines can be compared. Exit
// status: 0 done, 1 a description could not be read or the output written,
// 2 no description given.
#include <cstdio>
#include <exception>
#include <string>

#include "web/core/JsonText.h"
#include "web/core/TraceRun.h"
#include "web/core/TraceScript.h"

namespace {

bool readFile(const char *path, std::string &text)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    char chunk[4096];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, read);
    const bool good = std::ferror(file) == 0;
    std::fclose(file);
    return good;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: vadorim-trace DESCRIPTION...\n", stderr);
        return 2;
    }
    // Lines go out in large writes: a run can print hundreds of thousands.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (int k = 1; k < argc; ++k) {
        std::string text;
        if (!readFile(argv[k], text)) {
            std::fprintf(stderr, "vadorim-trace: %s: cannot be read\n", argv[k]);
            return 1;
        }
        try {
            const vadorim::web::TraceScript script = vadorim::web::readTraceScript(text);
            std::printf("{\"run\":%s}\n", vadorim::web::jsonString(argv[k]).c_str());
            vadorim::web::runTrace(script, stdout);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "vadorim-trace: %s: %s\n", argv[k], error.what());
            return 1;
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
