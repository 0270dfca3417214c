// Vadorim's entry: the application, its one window, and the event loop until
// the window is closed.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string_view>

#include "ApplicationSetup.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    // Answered before the application object exists, so it needs no display.
    for (int k = 1; k < argc; ++k) {
        if (std::string_view(argv[k]) == "--version") {
            std::puts("vadorim " VADORIM_RELEASE);
            return 0;
        }
    }

    QApplication application(argc, argv);
    vadorim::prepareApplication(application, QIcon(QStringLiteral(":/vadorim.svg")));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
