#include "ApplicationSetup.h"

#include <QApplication>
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

}  // namespace

void keepPixelLayout()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void prepareApplication(QApplication &application, const QIcon &icon)
{
    application.setApplicationVersion(QStringLiteral(VADORIM_VERSION));
    application.setDesktopFileName(QStringLiteral("vadorim"));
    application.setWindowIcon(icon);
    installFontStandIns();
}

std::unique_ptr<QApplication> startOffscreenApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keepPixelLayout();
    auto application = std::make_unique<QApplication>(argc, argv);
    installFontStandIns();
    return application;
}

}  // namespace vadorim
