#include "FailureReports.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "ApplicationTitle.h"

FailureReports::FailureReports(QWidget *window)
{
    QPointer<QWidget> parent(window);
    presenter_ = [parent](const QString &title, const QString &text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };
}

QString FailureReports::reportText(std::string_view message)
{
    QString text = QString::fromUtf8(message);
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    return text;
}

void FailureReports::failed(std::string_view message)
{
    if (showing_ || (lastReported_ && *lastReported_ == message))
        return;
    lastReported_ = std::string(message);
    // While the box is up its own event loop keeps delivering timer events; the
    // window asks showing() and runs no tick until the user has closed it.
    showing_ = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{showing_};
    presenter_(applicationTitle(QCoreApplication::applicationFilePath()), reportText(message));
}
