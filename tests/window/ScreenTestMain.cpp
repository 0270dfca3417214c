// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens a program can open only one of, the display scale
// being the application's: one program, told its screen by --screen=NAME,
// runs that screen's tests offscreen.
//   highdpi  2560 x 1600 device pixels at a display scale of 2, every
//            picture at two device pixels per pixel (HighDpiTest)
//   laptop   a laptop's 1366 x 768 at 1 (SmallScreenTest)
//   scaled   1600 x 1000 at 1.5 (SmallScreenTest)
// Without --screen it lists its tests on the first.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <string_view>

#include "window/ApplicationSetup.h"

namespace {

struct Screen {
    std::string_view name;
    int width;
    int height;
    const char *scale;
    const char *tests;
};

constexpr Screen kScreens[] = {
    {"highdpi", 2560, 1600, "2", "HighDpiTest.*"},
    {"laptop", 1366, 768, "1", "SmallScreenTest.*"},
    {"scaled", 1600, 1000, "1.5", "SmallScreenTest.*"},
};

}  // namespace

int main(int argc, char **argv)
{
    // --screen=NAME is taken out before Qt and GoogleTest read the arguments.
    const Screen *screen = &kScreens[0];
    constexpr std::string_view kOption = "--screen=";
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (!argument.starts_with(kOption)) {
            argv[kept++] = argv[k];
            continue;
        }
        screen = nullptr;
        for (const Screen &candidate : kScreens)
            if (candidate.name == argument.substr(kOption.size()))
                screen = &candidate;
        if (!screen) {
            std::fprintf(stderr, "%s: no screen named %s\n", argv[0], argv[k] + kOption.size());
            return 2;
        }
    }
    argc = kept;
    argv[argc] = nullptr;

    qputenv("QT_SCALE_FACTOR", screen->scale);
    const auto application = vadorim::startOffscreenApplication(argc, argv, QSize(screen->width, screen->height));
    // The screen's own tests, unless a test run names one.
    GTEST_FLAG_SET(filter, screen->tests);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
