// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

// The main window: an odds box above three buttons.
//
// Who calls whom: the start routine creates Form1 hidden and calls load(),
// which shows the intro message and runs the first drawing; "Play Again?"
// runs another, and "About" shows AboutText of the odds, with a WaitChart
// for whole odds. RunDrawing calls back into Form1 through DrawingServices
// for the odds text, the clock, the generator and the message box, and at
// its end tells Form1 how it went, which Form1 adds to mTally for About.
// The drawing's counters live here, in mFields, and nothing but the drawing
// touches them.

#include "Drawing.h"
#include "DrawingTally.h"
#include "DrawingServices.h"
#include "RandomGenerator.h"
#include "StartUp.h"

class QLineEdit;
class QPushButton;

class Form1 : public StartupWindow, private DrawingServices
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    void load() override;

private Q_SLOTS:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    QLineEdit *makeOddsBox();
    QPushButton *makeButton(const QString &name, const QString &caption, int top);

    const QString &oddsText() override;
    float secondsSinceMidnight() override;
    void seedRandom(float seed) override;
    float nextRandom() override;
    void showMessage(const QString &text) override;
    void drawingEnded(const QString &oddsText, const DrawingOutcome &outcome) override;

    void showEvent(QShowEvent *event) override;

    QLineEdit *const ChanceTXT;
    QPushButton *const Command1;
    QPushButton *const Command3;
    QPushButton *const Command2;
    DrawingFields mFields;
    DrawingTally mTally;
    // The odds box's text as last fetched.
    QString mOddsText;
    RandomGenerator mGenerator;
    bool mCentred = false;
};
