// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "DrawingExpectations.h"
#include "DrawmereProject.h"
#include "Form1.h"
#include "MessageAnswerer.h"
#include "StartUp.h"

#include <QAccessible>
#include <QDebug>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {

// Tests the program from the outside, through its main window and the message boxes it raises.
// Each test starts the program afresh, lets a MessageAnswerer deal with the start-up messages, and
// then finds controls by object name and clicks or types into them. What comes back is checked as
// message texts, widget state, the event loop's exit status or the accessibility interfaces. The
// tests share only mWindow, which cleanup() empties after each test and data row, so none depends
// on the order they run in.
const QString Intro = QStringLiteral(
    "The text box is for setting the odds of winning. The default odds are 1 in 30,000. After the "
    "initial drawing, you can change the odds to whatever you like.");

// The winning number of a drawing's messages, or nothing for a failure.
// Fails the test for any other set of messages.
std::optional<int> winningNumber(const QStringList &messages)
{
    // A failure is a legitimate outcome here, so it returns nothing without failing the test.
    // Callers expecting a drawing must check the optional themselves.
    if (messages == FailureMessages)
        return std::nullopt;
    // The number may carry a minus sign because negative odds are drawn too: the row for -5 allows
    // -4 to 1.
    static const QRegularExpression win(QStringLiteral(
        "^Your random chance number was (-?\\d+)\\.\\nYou had to enter the contest (\\d+) of times "
        "in order to win the prize\\.$"));
    static const QRegularExpression years(
        QStringLiteral("^It took you about (\\d+) years to win the lottery\\.$"));
    // value() gives an empty string for a missing entry, so a list that is empty or too short
    // reaches the size check below instead of reading out of range.
    const QRegularExpressionMatch match = win.match(messages.value(0));
    const QRegularExpressionMatch yearsMatch = years.match(messages.value(1));
    if (messages.size() != 2 || !match.hasMatch() || !yearsMatch.hasMatch()) {
        // QVERIFY expands to a bare return, which a function with a return value cannot use. qFail
        // only records the failure, so the code has to leave by itself.
        QTest::qFail(qPrintable(QStringLiteral("not a drawing: ") + messages.join(u'|')), __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    const int entries = match.captured(2).toInt();
    // The count must lie within 1 to 32767, and the years are entries over 365, rounded to
    // nearest: 182 entries make 0 years, 183 make 1, and 32767 make 90. A mismatch fails the test,
    // but the number is still returned.
    if (entries < 1 || entries > 32767 || yearsMatch.captured(1).toInt() != qRound(entries / 365.0))
        QTest::qFail(qPrintable(QStringLiteral("wrong count: ") + messages.join(u'|')), __FILE__,
                     __LINE__);
    return match.captured(1).toInt();
}

// Ends the event loop with status 1 should the window not end it itself.
// The timer goes with the test that started it: left pending, it would end
// a later test's message boxes the moment it fired.
void endLoopUnlessQuit(QTimer &watchdog)
{
    // The timer belongs to the caller and must outlive the exec() call it guards. Callers expect
    // status 0, so the 1 sent after 60 seconds shows up as a failed comparison rather than a hung
    // test run.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(std::chrono::seconds(60));
}

} // namespace

// Qt Test runs the private slots as tests, apart from cleanup(), which it calls after each one,
// and those ending in _data, which supply the rows for the test of the same name. A new test needs
// to be declared here as a slot to be run.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void loadSequence();
    void loadMessagesNeverEndTheProgram();
    void layout_data();
    void layout();
    void fixedSizeCentredWindow();
    void tabOrderAndInitialFocus();
    void keysPressFocusedButton_data();
    void keysPressFocusedButton();
    void playAgainUsesTypedOdds_data();
    void playAgainUsesTypedOdds();
    void oddsTextKeptAfterDrawings();
    void aboutShowsOneMessage();
    void aboutCountsThisRunsDrawings();
    void everyWindowCarriesTheIcon();
    void windowEndsTheEventLoop_data();
    void windowEndsTheEventLoop();
    void accessibleNames();
    void announcedAsWindow();
    void oddsReadWhole_data();
    void oddsReadWhole();

private:
    // Starts the program as the start routine does, answering every message.
    Form1 *openWindow();

    // A QPointer because the window may delete itself when closed. It then turns null, which keeps
    // cleanup() from deleting the window twice and lets a test check that it is gone.
    QPointer<Form1> mWindow;
};

// The answerer has to exist before the program starts, since the start-up messages appear during
// the call. It is gone again on return, so a test that wants to read later messages creates its
// own, and that one holds no start-up texts.
Form1 *TestMainWindow::openWindow()
{
    MessageAnswerer answerer;
    mWindow = qobject_cast<Form1 *>(OpenStartupWindow(DrawmereProject()));
    return mWindow;
}

void TestMainWindow::cleanup()
{
    // Deleting null is harmless, which covers tests whose window has already gone. Outside a
    // running event loop deleteLater() requests stay queued, so they are delivered by hand before
    // checking that no top-level widget leaks into the next test.
    delete mWindow.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMainWindow::loadSequence()
{
    // This does not go through openWindow() because it needs the start-up messages themselves, and
    // has to look at the window while each one is open.
    MessageAnswerer answerer;
    QList<bool> windowShown;
    answerer.inspect = [&](QMessageBox *) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto form = std::find_if(windows.begin(), windows.end(), [](QWidget *w) {
            return w->objectName() == QStringLiteral("Form1");
        });
        // Inside a lambda QVERIFY returns from the lambda only. The test runs on, with one entry
        // fewer in windowShown.
        QVERIFY(form != windows.end());
        windowShown << (*form)->isVisible();
    };
    mWindow = qobject_cast<Form1 *>(OpenStartupWindow(DrawmereProject()));

    QVERIFY(mWindow);
    QVERIFY(mWindow->isVisible());
    // The introduction comes first and the rest must form exactly one drawing, hence mid(1) below.
    QCOMPARE(answerer.texts.value(0), Intro);
    const std::optional<int> number = winningNumber(answerer.texts.mid(1));
    if (number)
        QVERIFY2(*number >= 1 && *number <= 30000, "the first drawing runs at 1 in 30000");
    // One false for each message: the window already exists while the start-up messages are up,
    // but is shown only after the last of them.
    QCOMPARE(windowShown, QList<bool>(answerer.texts.size(), false));
}

void TestMainWindow::loadMessagesNeverEndTheProgram()
{
    openWindow();
    // Closing a message box while no other window is visible can make Qt ask the application to
    // quit. Such a leftover request would end the loop with 0 before the 100 ms are over, so
    // getting 42 shows that none was pending.
    QTimer::singleShot(100, [] { QCoreApplication::exit(42); });
    QCOMPARE(QApplication::exec(), 42);
    QVERIFY(mWindow && mWindow->isVisible());
}

void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // The controls form a column with gaps of 7 pixels: 8 + 49 + 7 = 64, 64 + 81 + 7 = 152 and 152
    // + 81 + 7 = 240. Command3 sits above Command2, so the names do not follow the order on
    // screen.
    QTest::newRow("odds box") << "ChanceTXT" << QRect(8, 8, 265, 49) << "30000";
    QTest::newRow("Play Again?") << "Command1" << QRect(8, 64, 265, 81) << "Play Again?";
    QTest::newRow("About") << "Command3" << QRect(8, 152, 265, 81) << "About";
    QTest::newRow("Quit") << "Command2" << QRect(8, 240, 265, 81) << "Quit";
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Form1 *window = openWindow();
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    // Reading text as a property serves the line edit and the buttons alike, without casting to
    // either class.
    QCOMPARE(control->property("text").toString(), text);

    const QFont font = control->font();
    QCOMPARE(font.pointSize(), 24);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // Comic Sans MS where installed, else Comic Neue, else a sans serif;
    // a family that is not installed is asked for only when neither is.
    const bool comicSans = QFontDatabase::hasFamily(QStringLiteral("Comic Sans MS"));
    const bool comicNeue = QFontDatabase::hasFamily(QStringLiteral("Comic Neue"));
    // QFontInfo tells which family is really used, while the font itself only tells which were
    // asked for. Both are compared, as a request can be right and still resolve to something else.
    const QString resolved = QFontInfo(font).family();
    if (comicSans) {
        QCOMPARE(font.families().first(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(resolved, QStringLiteral("Comic Sans MS"));
    } else if (comicNeue) {
        QCOMPARE(font.families(), QStringList{QStringLiteral("Comic Neue")});
        QCOMPARE(resolved, QStringLiteral("Comic Neue"));
    } else {
        QCOMPARE(font.families(), (QStringList{"Comic Sans MS", "Comic Neue"}));
        QCOMPARE(QFontInfo(font).styleHint(), QFont::SansSerif);
    }
}

void TestMainWindow::fixedSizeCentredWindow()
{
    Form1 *window = openWindow();
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Drawmere By, Tavishu"));
    QCOMPARE(window->size(), QSize(283, 327));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    // The frame's size and position are dependable only once the window system has put the window
    // on screen, so this wait must come before frameGeometry().
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (QGuiApplication::platformName() == QStringLiteral("wayland"))
        QSKIP("On Wayland the compositor places windows; a client cannot centre its own");
    const QPoint offset = window->frameGeometry().center()
                          - window->screen()->availableGeometry().center();
    // Allows for rounding in the halved sizes: an offset of 1, 1 passes and one of 2, 1 does not.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2")
                                                           .arg(offset.x())
                                                           .arg(offset.y())));
}

void TestMainWindow::tabOrderAndInitialFocus()
{
    Form1 *window = openWindow();
    // Asking the window for its focus widget, rather than the application, also works while the
    // window is not the active one.
    QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Command1"));

    QStringList order;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        order << window->focusWidget()->objectName();
    }
    // Tab follows the numbers in the names, so it reaches Quit before About although About is
    // higher up. Four steps lead back to the start, which shows that the cycle holds these four
    // controls only.
    QCOMPARE(order, (QStringList{"Command2", "Command3", "ChanceTXT", "Command1"}));
}

void TestMainWindow::keysPressFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void TestMainWindow::keysPressFocusedButton()
{
    QFETCH(Qt::Key, key);

    Form1 *window = openWindow();
    // At odds of 1 the only number that can be drawn is 1, which makes the message predictable.
    // The 32 characters compared below end with the full stop, so 10 or 15 would not pass.
    window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"))->setText(QStringLiteral("1"));
    MessageAnswerer answerer;
    QTest::keyClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), key);
    QCOMPARE(answerer.texts.value(0).left(32), QStringLiteral("Your random chance number was 1."));

    auto *quit = window->findChild<QPushButton *>(QStringLiteral("Command2"));
    // The key has to arrive while exec() is running, because a request to quit made before the
    // loop starts has no effect. A zero timer delivers it on the loop's first turn.
    QTimer::singleShot(0, quit, [quit, key] { QTest::keyClick(quit, key); });
    QTimer watchdog;
    endLoopUnlessQuit(watchdog);
    QCOMPARE(QApplication::exec(), 0);
}

void TestMainWindow::playAgainUsesTypedOdds_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    // The last two columns bound the winning number. A row with highest below lowest, written 0
    // and -1, stands for odds that must fail.
    QTest::newRow("100") << "100" << 1 << 100;
    QTest::newRow("1") << "1" << 1 << 1;
    QTest::newRow("0.5") << "0.5" << 1 << 1;
    QTest::newRow("-5") << "-5" << -4 << 1;
    QTest::newRow("grouped, blanks around") << " 1,000 " << 1 << 1000;
    QTest::newRow("a word fails") << "lottery" << 0 << -1;
    QTest::newRow("empty fails") << "" << 0 << -1;
    // These rows fill the box to 32767 characters, the default limit of a QLineEdit: 32764 + 3, 4
    // + 32763 and 32766 + 1. The digits or the letter that matter sit at one end, so cutting the
    // text short or reading only part of it would change the result.
    QTest::newRow("as long as the box holds: 32764 zeros, then 100")
        << QString(32764, u'0') + QStringLiteral("100") << 1 << 100;
    QTest::newRow("as long as the box holds: 100., then 32763 zeros")
        << QStringLiteral("100.") + QString(32763, u'0') << 1 << 100;
    QTest::newRow("as long as the box holds, a word on the last character fails")
        << QString(32766, u'0') + u'x' << 0 << -1;
}

void TestMainWindow::playAgainUsesTypedOdds()
{
    QFETCH(QString, odds);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    Form1 *window = openWindow();
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"));
    box->setText(odds);
    // Makes sure the box took the text whole, since a line edit silently cuts what exceeds its
    // limit.
    QCOMPARE(box->text(), odds);
    MessageAnswerer answerer;
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);

    const std::optional<int> number = winningNumber(answerer.texts);
    if (highest < lowest) {
        // winningNumber() accepts a proper drawing as well as a failure, so a row meant to fail
        // has to be compared with the failure messages explicitly.
        QCOMPARE(answerer.texts, FailureMessages);
    } else {
        QVERIFY(number.has_value());
        QVERIFY2(*number >= lowest && *number <= highest, qPrintable(QString::number(*number)));
    }
    QVERIFY(window->isVisible());
}

void TestMainWindow::oddsTextKeptAfterDrawings()
{
    Form1 *window = openWindow();
    auto *odds = window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"));
    auto *playAgain = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    for (const QString &typed : {QStringLiteral("word"), QStringLiteral("  7,000.5e-1 "),
                                 QStringLiteral("2")}) {
        // The box starts out with 30000, so it is cleared first. The text is then typed key by
        // key, passing through the same input handling as a user's typing, which setText() would
        // bypass.
        odds->clear();
        QTest::keyClicks(odds, typed);
        MessageAnswerer answerer;
        for (int i = 0; i < 5; ++i)
            playAgain->click();
        QCOMPARE(odds->text(), typed);
        // Five drawings, each ending in two or three messages.
        QVERIFY2(answerer.texts.size() >= 10 && answerer.texts.size() <= 15,
                 qPrintable(answerer.texts.join(u'|')));
    }
}

void TestMainWindow::aboutShowsOneMessage()
{
    Form1 *window = openWindow();
    auto *odds = window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"));
    // The key lands behind the 30000 already in the box and makes it 300000.
    QTest::keyClicks(odds, QStringLiteral("0"));
    MessageAnswerer answerer;
    QString caption;
    // The caption is copied while the box is open, as the box cannot be relied on once it has been
    // answered.
    answerer.inspect = [&](QMessageBox *box) { caption = box->windowTitle(); };
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    QCOMPARE(answerer.texts.size(), 1);
    // 1 in 300000 is past the 16-bit odds, so no waiting line.
    QCOMPARE(answerer.texts.first(),
             QStringLiteral("Drawmere 1.00\n"
                            "Enter a lottery once a day, at odds of 1 in N, until you win."));
    QCOMPARE(caption, QStringLiteral("Drawmere"));
    QCOMPARE(odds->text(), QStringLiteral("300000"));
}

// The start-up drawing at 1 in 30000 counts, drawings at 1 in 3 always win
// within a few entries, and a drawing at a word counts nowhere. The chart
// shows for whole odds only.
void TestMainWindow::aboutCountsThisRunsDrawings()
{
    Form1 *window = openWindow();
    auto *odds = window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"));
    auto *playAgain = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    // The odds are compared as numbers, not as text: 3, 3 and 3.0 add up to the three drawings
    // expected below, and the word adds none.
    for (const QString &typed : {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("word"),
                                 QStringLiteral("3.0")}) {
        odds->setText(typed);
        MessageAnswerer answerer;
        playAgain->click();
    }

    // Created after the drawings are done, so that it collects the texts of the three About boxes
    // only.
    MessageAnswerer answerer;
    QList<QSizeF> pictures;
    QStringList descriptions;
    answerer.inspect = [&](QMessageBox *box) {
        pictures << box->iconPixmap().deviceIndependentSize();
        // The object name is the one Qt itself gives to a message box's icon label. It is not part
        // of Qt's documented interface, so this lookup depends on Qt keeping it.
        descriptions << box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"))
                            ->accessibleDescription();
    };
    for (const QString &typed : {QStringLiteral("3"), QStringLiteral("30000"),
                                 QStringLiteral("word")}) {
        odds->setText(typed);
        window->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    }

    QCOMPARE(answerer.texts.size(), 3);
    // The first line allows for three equal wins or a span from shortest to longest. The second
    // must accept both outcomes, since a drawing at 1 in 30000 goes 32767 entries without a win
    // about one time in three.
    const QStringList lastLines{
        QStringLiteral("^Your 3 drawings at these odds: 0 \\(0%\\) still waiting after 32767 "
                       "entries; the wins (each took \\d+ entr(y|ies)|took \\d+ to \\d+ "
                       "entries)\\.$"),
        QStringLiteral("^Your 1 drawing at these odds: (0 \\(0%\\) still waiting after 32767 "
                       "entries; the win took \\d+ entries|1 \\(100%\\) still waiting after "
                       "32767 entries; none won)\\.$")};
    for (qsizetype i = 0; i < lastLines.size(); ++i) {
        const QStringList lines = answerer.texts[i].split(u'\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY2(QRegularExpression(lastLines[i]).match(lines.last()).hasMatch(),
                 qPrintable(lines.last()));
    }
    // For a word the text has two lines instead of four, and below it the picture is empty and has
    // no description.
    QCOMPARE(answerer.texts[2].count(u'\n'), 1);
    QCOMPARE(pictures, (QList<QSizeF>{QSizeF(240, 160), QSizeF(240, 160), QSizeF(0, 0)}));
    QVERIFY2(descriptions[0].contains(QStringLiteral("your 3 drawings")),
             qPrintable(descriptions[0]));
    // The space after "drawing" matters: without it the plural would match as well.
    QVERIFY(descriptions[1].contains(QStringLiteral("your 1 drawing ")));
    QVERIFY(descriptions[2].isEmpty());
}

void TestMainWindow::everyWindowCarriesTheIcon()
{
    Form1 *window = openWindow();
    // The sizes a title bar or task switcher shows, and no larger: each
    // window sends its icon to the X server.
    QCOMPARE(window->windowIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    MessageAnswerer answerer;
    qint64 boxIcon = 0;
    answerer.inspect = [&](QMessageBox *box) { boxIcon = box->windowIcon().cacheKey(); };
    window->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    // Equal cache keys mean that the box uses the very same icon as the window, not merely one
    // that looks like it.
    QCOMPARE(boxIcon, window->windowIcon().cacheKey());
}

void TestMainWindow::windowEndsTheEventLoop_data()
{
    QTest::addColumn<bool>("quitButton");

    QTest::newRow("Quit") << true;
    QTest::newRow("closed from the title bar") << false;
}

void TestMainWindow::windowEndsTheEventLoop()
{
    QFETCH(bool, quitButton);

    Form1 *window = openWindow();
    // Posted to run inside exec(), where quitting takes effect. With the window as context the
    // call is dropped should the window go first.
    QTimer::singleShot(0, window, [window, quitButton] {
        if (quitButton)
            window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        else
            window->close();
    });
    QTimer watchdog;
    endLoopUnlessQuit(watchdog);
    QCOMPARE(QApplication::exec(), 0);
    // The window is deleted through a deferred delete that the ended loop may not have handled
    // yet, so it is flushed before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mWindow.isNull());
}

void TestMainWindow::accessibleNames()
{
    Form1 *window = openWindow();
    // The buttons are announced by their captions. The text box has none of its own, so its name
    // has to be provided separately.
    const QList<std::pair<QString, QString>> expected{{"ChanceTXT", "Odds: 1 in"},
                                                      {"Command1", "Play Again?"},
                                                      {"Command2", "Quit"},
                                                      {"Command3", "About"}};
    for (const auto &[name, accessible] : expected) {
        QAccessibleInterface *interface
            = QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(name));
        QVERIFY(interface != nullptr);
        QCOMPARE(interface->text(QAccessible::Name), accessible);
    }
}

void TestMainWindow::announcedAsWindow()
{
    Form1 *window = openWindow();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Drawmere By, Tavishu"));

    QList<std::pair<QAccessible::Role, QString>> children;
    for (int i = 0; i < frame->childCount(); ++i) {
        QCOMPARE(frame->child(i)->parent()->object(), window);
        children.append({frame->child(i)->role(), frame->child(i)->text(QAccessible::Name)});
    }
    // Children are listed from top to bottom as on screen, with About before Quit, unlike the tab
    // order. Comparing the whole list also rules out extra children.
    const QList<std::pair<QAccessible::Role, QString>> expected{
        {QAccessible::EditableText, "Odds: 1 in"},
        {QAccessible::Button, "Play Again?"},
        {QAccessible::Button, "About"},
        {QAccessible::Button, "Quit"}};
    QCOMPARE(children, expected);
}

void TestMainWindow::oddsReadWhole_data()
{
    QTest::addColumn<QString>("odds");

    QTest::newRow("30000") << "30000";
    QTest::newRow("one character") << "1";
    QTest::newRow("empty") << "";
    QTest::newRow("grouped, blanks around") << " 1,000 ";
}

void TestMainWindow::oddsReadWhole()
{
    QFETCH(QString, odds);

    Form1 *window = openWindow();
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"));
    box->setText(odds);
    // Everything is selected so that the selection can be checked against the full text further
    // down.
    box->selectAll();
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), odds);

    // Screen readers join the attribute runs to find what to read; each
    // must span the whole text.
    for (int offset = 0; offset <= odds.size(); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, int(odds.size())));
    }
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    // An empty box has nothing to select, so no selection may be reported there.
    QCOMPARE(text->selectionCount(), odds.isEmpty() ? 0 : 1);
    QCOMPARE(text->text(start, end), odds);

    // Characters sit left to right inside the box.
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    int left = boxOnScreen.left();
    for (int offset = 0; offset < odds.size(); ++offset) {
        const QRect character = text->characterRect(offset);
        QString where;
        QDebug(&where) << offset << character;
        // right() is the last pixel inside a rectangle, so a character starting at 10 and 8 wide
        // ends at 17. The next one may start at 17 or later, which tolerates an overlap of one
        // pixel.
        QVERIFY2(boxOnScreen.contains(character) && character.left() >= left, qPrintable(where));
        left = character.right();
        // A quarter of the way in, the point is nearer to the character's left edge than to its
        // right, so a lookup that rounds to the nearest edge still finds this character and not
        // the next.
        const QPoint inside(character.left() + character.width() / 4, character.center().y());
        QCOMPARE(text->offsetAtPoint(inside), offset);
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
