// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>

// Plays the user in front of the message boxes: as soon as a box is shown
// it records the box's text, lets the test look at the box, then dismisses
// it, pressing OK unless told otherwise.
class MessageAnswerer : public QObject
{
public:
    MessageAnswerer() { qApp->installEventFilter(this); }
    ~MessageAnswerer() override { qApp->removeEventFilter(this); }

    QStringList texts;
    // Looks at each box before it is answered.
    std::function<void(QMessageBox *)> inspect;
    std::function<void(QMessageBox *)> dismiss = [](QMessageBox *box) {
        box->button(QMessageBox::Ok)->click();
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            // Answered from the box's own event loop, once it runs.
            QMetaObject::invokeMethod(
                this, [this, shown = QPointer<QMessageBox>(box)] { answer(shown); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void answer(QMessageBox *box)
    {
        if (box == nullptr || !box->isVisible())
            return;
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
    }
};
