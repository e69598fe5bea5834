// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "Form1.h"

#include "About.h"
#include "Clock.h"
#include "MessageBox.h"
#include "WaitChart.h"
#include "WaitTheory.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <iterator>

namespace {

// The layout is in logical pixels, so the window scales with the screen.
constexpr int ControlLeft = 8;
constexpr int ControlWidth = 265;
// With tops at 64, 152 and 240 this leaves 7 pixels between buttons and 6 below the last, as 240 +
// 81 = 321 of 327.
constexpr int ButtonHeight = 81;
constexpr QSize ClientSize(283, 327);
constexpr QRect OddsBoxGeometry(ControlLeft, 8, ControlWidth, 49);

// Comic Sans MS, or where it is missing its look-alike Comic Neue. Only
// installed families are asked for: one that Qt cannot find makes it read
// the styles of every installed font before the first message shows (about
// 20 ms under Wine, which has no Comic Sans MS).
QStringList controlFamilies()
{
    const QStringList wanted{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")};
    QStringList installed;
    std::copy_if(wanted.cbegin(), wanted.cend(), std::back_inserter(installed),
                 [](const QString &family) { return QFontDatabase::hasFamily(family); });
    // With neither family installed the whole list goes back, so the font is never given an empty
    // one.
    return installed.isEmpty() ? wanted : installed;
}

QFont controlFont()
{
    QFont font;
    font.setFamilies(controlFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(24);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

// The base window is complete before the makers run, so they can parent the controls to it. They
// must not touch mFields or the members declared after it, which are not yet constructed.
Form1::Form1(QWidget *parent)
    : StartupWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ChanceTXT(makeOddsBox())
    , Command1(makeButton(QStringLiteral("Command1"), QStringLiteral("Play Again?"), 64))
    , Command3(makeButton(QStringLiteral("Command3"), QStringLiteral("About"), 152))
    , Command2(makeButton(QStringLiteral("Command2"), QStringLiteral("Quit"), 240))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Drawmere By, Tavishu"));
    setFixedSize(ClientSize);

    // Creation order would put About before Quit and the odds box first; this chain starts at Play
    // Again and ends at the box.
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, ChanceTXT);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
}

QLineEdit *Form1::makeOddsBox()
{
    // Must agree with the default that the message in load() names.
    auto *box = new QLineEdit(QStringLiteral("30000"), this);
    box->setObjectName(QStringLiteral("ChanceTXT"));
    box->setGeometry(OddsBoxGeometry);
    box->setFont(controlFont());
    box->setAccessibleName(QStringLiteral("Odds: 1 in"));
    box->setAccessibleDescription(QStringLiteral("The odds of winning, as 1 in this number"));
    return box;
}

QPushButton *Form1::makeButton(const QString &name, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(ControlLeft, top, ControlWidth, ButtonHeight);
    button->setFont(controlFont());
    button->setAccessibleName(caption);
    // Outside a dialog Qt presses a focused button with Space only; Enter
    // should press it too.
    button->setAutoDefault(true);
    return button;
}

void Form1::load()
{
    // The window is still hidden, so the box gets no owner and is centred on the screen. The first
    // drawing waits until it is dismissed.
    ShowMessage(QStringLiteral("The text box is for setting the odds of winning. The default odds "
                               "are 1 in 30,000. After the initial drawing, you can change the "
                               "odds to whatever you like."),
                this);
    RunDrawing(*this, mFields);
}

void Form1::Command1_Click()
{
    RunDrawing(*this, mFields);
}

void Form1::Command3_Click()
{
    const QString odds = ChanceTXT->text();
    const QString text = AboutText(odds, mTally);
    // Odds without a whole value get the text alone. A null or empty tally leaves only the theory
    // curve. The chart is a temporary, but its picture holds a copy, so later repaints stay valid.
    if (const std::optional<int> whole = WholeOdds(odds))
        ShowMessage(text, this, WaitChart(*whole, mTally.at(*whole)).picture());
    else
        ShowMessage(text, this);
}

void Form1::Command2_Click()
{
    // Deletion is deferred because this slot runs inside the click of a button that the window
    // owns.
    Unload(this);
    End();
}

const QString &Form1::oddsText()
{
    // The caller gets a reference, so the text needs a member to live in; the next call overwrites
    // it.
    mOddsText = ChanceTXT->text();
    return mOddsText;
}

float Form1::secondsSinceMidnight()
{
    return SecondsSinceMidnight();
}

void Form1::seedRandom(float seed)
{
    mGenerator.SeedRandom(seed);
}

float Form1::nextRandom()
{
    return mGenerator.NextRandom();
}

void Form1::showMessage(const QString &text)
{
    ShowMessage(text, this);
}

void Form1::drawingEnded(const QString &oddsText, const DrawingOutcome &outcome)
{
    mTally.record(oddsText, outcome);
}

void Form1::showEvent(QShowEvent *event)
{
    if (!mCentred) {
        mCentred = true;
        // Only the first show centres, so a window the user has moved stays put. Moving by the
        // distance between centres works from any start: centres at (959, 519) and (141, 163) with
        // pos() at (0, 0) give (818, 356).
        move(screen()->availableGeometry().center() - frameGeometry().center() + pos());
    }
    StartupWindow::showEvent(event);
}
