// Vadorim's entry: the application, its one window, and the event loop until
// the window is closed.
#include <QApplication>
#include <QIcon>

#include "ApplicationSetup.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    vadorim::prepareApplication(application, QIcon(QStringLiteral(":/vadorim.svg")));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
