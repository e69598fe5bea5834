// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// The least a Qt Widgets program can do between a click on its button and
// a message box: one window, one button, and a box made with the same
// flags as Drawmere's. The click benchmark measures Drawmere against it.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Drawmere"));
    QWidget window;
    window.setFixedSize(283, 327);
    // Beside Drawmere's centred window, so that each click reaches its own
    // program; the button sits where "Play Again?" does in Drawmere's.
    window.move(0, 0);
    QPushButton button(QStringLiteral("Play Again?"), &window);
    button.setGeometry(8, 64, 265, 81);
    QObject::connect(&button, &QPushButton::clicked, &window, [&window] {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                        QStringLiteral("Your random chance number was 15001.\nYou had to enter "
                                       "the contest 20000 of times in order to win the prize."),
                        QMessageBox::Ok, &window);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.setEscapeButton(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
    });
    window.show();
    return QApplication::exec();
}
