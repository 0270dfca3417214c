// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ApplicationSetup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QFont>
#include <QIcon>

namespace vadorim {

namespace {

// Where a font the layout names is missing, a close one of the same kind stands in.
void installFontStandIns()
{
    // Tahoma (the window) and Arial (the chart) are Windows fonts. Liberation
    // Sans has Arial's metrics and comes closest to Tahoma's width at 8 points.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

// One font for everything, message boxes and tooltips included: without it
// they would take the desktop's font instead of the window's.
void useWindowFont()
{
    QApplication::setFont(windowFont());
}

}  // namespace

QFont windowFont()
{
    return QFont(QStringLiteral("Tahoma"), 8);
}

void prepareApplication(QApplication &application, const QIcon &icon)
{
    application.setApplicationVersion(QStringLiteral(VADORIM_VERSION));
    application.setDesktopFileName(QStringLiteral("vadorim"));
    application.setWindowIcon(icon);
    installFontStandIns();
    useWindowFont();
}

std::unique_ptr<QApplication> startOffscreenApplication(int &argc, char **argv, QSize screen)
{
    // The offscreen platform's own screen (800 x 600) is smaller than the
    // window, which would then open made smaller; this one is as given.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/vadorim-screen-XXXXXX.json"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        if (screens.open()) {
            screens.write(QStringLiteral(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": %1, "height": %2,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                              .arg(screen.width())
                              .arg(screen.height())
                              .toUtf8());
            screens.flush();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    installFontStandIns();
    useWindowFont();
    return application;
}

}  // namespace vadorim
