// SPDX-License-Identifier: GPL-3.0-or-later
// Vadorim's entry: the language it speaks, the application, its one window,
// and the event loop until the window is closed.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string_view>

#include "window/ApplicationSetup.h"
#include "window/LanguageChoice.h"
#include "window/Unit1.h"

int main(int argc, char *argv[])
{
    // Answered before the application object exists, so they need no display:
    // --version, and the language, so a wrong --lang needs none either.
    for (int k = 1; k < argc; ++k) {
        if (std::string_view(argv[k]) == "--version") {
            std::puts("vadorim " VADORIM_RELEASE);
            return 0;
        }
    }
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    const vadorim::StartLanguage language = vadorim::startLanguage(arguments);
    if (!language.language) {
        std::fprintf(stderr, "%s\n", language.error.toLocal8Bit().constData());
        return 2;
    }

    QApplication application(argc, argv);
    vadorim::prepareApplication(application, QIcon(QStringLiteral(":/vadorim.svg")));
    vadorim::useLanguage(*language.language);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
