// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowMessage(const QString &text, QWidget *parent)
{
    // Over a window not yet shown the box would sit at that window's unmapped
    // place; without a parent it is centred on the screen instead.
    QWidget *const owner = parent != nullptr && parent->isVisible() ? parent : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}
