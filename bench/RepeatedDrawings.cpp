// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// Usage: repeated_drawings [DRAWINGS] [ODDS]
// Opens the real window, answers every message as it appears, presses
// "Play Again?" DRAWINGS times (20000 unless told) at ODDS ("30000") and
// prints the resident memory after 100 drawings and after the last.
#include "DrawmereProject.h"
#include "MessageAnswerer.h"
#include "StartUp.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int drawings = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const QString odds = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("30000");

    MessageAnswerer answerer;
    StartupWindow *window = OpenStartupWindow(DrawmereProject());
    window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"))->setText(odds);
    auto *playAgain = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    for (int i = 1; i <= drawings; ++i) {
        playAgain->click();
        answerer.texts.clear();
        QCoreApplication::processEvents();
        if (i == 100)
            std::printf("resident after %6d drawings: %.2f MiB\n", i, residentMiB());
    }
    std::printf("resident after %6d drawings: %.2f MiB\n", drawings, residentMiB());
    delete window;
    return 0;
}
