// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FailureReports.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "window/ApplicationTitle.h"
#include "translations/Language.h"
#include "model/Message.h"

FailureReports::FailureReports(QWidget *window, const vadorim::ReportPolicy &policy) : policy_(policy)
{
    QPointer<QWidget> parent(window);
    presenter_ = [parent](const QString &title, const QString &text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };
}

void FailureReports::present(const std::string &message) const
{
    presenter_(applicationTitle(QCoreApplication::applicationFilePath()), reportText(message));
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
