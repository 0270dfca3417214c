#include "ApplicationSetup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace vadorim {

void keepPixelLayout()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void installFontStandIns()
{
    // Tahoma (the window) and Arial (the chart) are Windows fonts. Liberation
    // Sans has Arial's metrics and comes closest to Tahoma's width at 8 points.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

void prepareApplication(QApplication &application, const QIcon &icon)
{
    application.setApplicationVersion(QStringLiteral(VADORIM_VERSION));
    application.setDesktopFileName(QStringLiteral("vadorim"));
    application.setWindowIcon(icon);
    installFontStandIns();
}

}  // namespace vadorim
