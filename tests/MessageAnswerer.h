// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Plays the user in front of the message boxes: whenever a box is open it
// records the box's text, lets the test look at the box, then presses OK.
class MessageAnswerer : public QObject
{
public:
    MessageAnswerer()
    {
        mTimer.setInterval(1);
        connect(&mTimer, &QTimer::timeout, this, &MessageAnswerer::answerOpenBox);
        mTimer.start();
    }

    QStringList texts;
    // Looks at each box before it is answered.
    std::function<void(QMessageBox *)> inspect;
    // How each box is dismissed; pressing OK unless told otherwise.
    std::function<void(QMessageBox *)> dismiss = [](QMessageBox *box) {
        box->button(QMessageBox::Ok)->click();
    };

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || mAnswering)
            return;
        mAnswering = true;
        texts << box->text();
        if (inspect)
            inspect(box);
        dismiss(box);
        // A box the dismissal left open is marked and closed, so that a
        // failing test fails instead of hanging.
        if (box->isVisible()) {
            texts << QStringLiteral("(left open)");
            box->done(QMessageBox::Ok);
        }
        mAnswering = false;
    }

    QTimer mTimer;
    bool mAnswering = false;
};
