// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureReports.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "ApplicationTitle.h"
#include "Language.h"
#include "Message.h"

FailureReports::FailureReports(QWidget *window)
{
    QPointer<QWidget> parent(window);
    presenter_ = [parent](const QString &title, const QString &text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };
}

QString FailureReports::reportText(std::string_view message)
{
    // The model's own messages are worded in the language in use; the
    // platform's have no translation and stay English.
    return punctuated(vadorim::translate(vadorim::kMessagesContext, std::string(message).c_str()));
}

QString FailureReports::punctuated(QString text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    return text;
}

void FailureReports::failed(std::string_view message)
{
    if (showing_)
        return;
    // A failure is news after a good tick or when its message changed.
    const bool news = !lastFailure_ || *lastFailure_ != message;
    lastFailure_ = std::string(message);
    if (held()) {
        if (news)
            waiting_ = std::string(message);
        return;
    }
    if (news || waiting_)
        show(std::string(message));
}

void FailureReports::succeeded()
{
    lastFailure_.reset();
    waiting_.reset();
}

void FailureReports::release()
{
    if (showing_ || !waiting_)
        return;
    show(std::move(*waiting_));
}

void FailureReports::show(std::string message)
{
    waiting_.reset();
    // While the box is up its own event loop keeps delivering timer events; the
    // window asks showing() and runs no tick until the user has closed it.
    showing_ = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{showing_};
    presenter_(applicationTitle(QCoreApplication::applicationFilePath()), reportText(message));
}
