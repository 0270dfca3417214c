// Vadorim's entry: the language it speaks, the application, its one window,
// and the event loop until the window is closed.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "ApplicationSetup.h"
#include "LanguageChoice.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    // Chosen before anything is shown, so a wrong --lang needs no display.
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
