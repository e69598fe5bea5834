// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// The least a Qt Widgets program can do before a user sees its first
// message: make the application and show one message box. The start-up
// benchmark measures Drawmere against it.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drawmere"),
                    QStringLiteral("The text box is for setting the odds of winning."),
                    QMessageBox::Ok);
    return box.exec();
}
