// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "DrawmereProject.h"
#include "MessageAnswerer.h"
#include "StartUp.h"

#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// What a long-running program could pile up: windows, timers, objects.
struct Footprint
{
    // The class names are sorted before they are compared, since the order in which Qt lists
    // top-level widgets says nothing about a leak.
    QStringList topLevels;
    qsizetype widgets = 0;
    qsizetype timers = 0;
    qsizetype windowObjects = 0;

    // The default comparison covers all four fields, so growth in a single one makes two
    // footprints differ.
    friend bool operator==(const Footprint &, const Footprint &) = default;
};

Footprint footprint(QWidget *window)
{
    Footprint result;
    for (QWidget *widget : QApplication::topLevelWidgets())
        result.topLevels << QString::fromLatin1(widget->metaObject()->className());
    result.topLevels.sort();
    const QWidgetList widgets = QApplication::allWidgets();
    result.widgets = widgets.size();
    // The dispatcher lists timers by their owner, so the count is made up of those of the
    // application object and those of each widget.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    result.timers = dispatcher->registeredTimers(qApp).size();
    for (QWidget *widget : widgets)
        result.timers += dispatcher->registeredTimers(widget).size();
    result.windowObjects = window->findChildren<QObject *>().size();
    return result;
}

} // namespace

namespace QTest {
// QCOMPARE prints a failed comparison through this. QtTest frees the text with delete[], which is
// why it comes from qstrdup.
template<>
char *toString(const Footprint &footprint)
{
    return qstrdup(qPrintable(QStringLiteral("top levels %1, widgets %2, timers %3, objects %4")
                                  .arg(footprint.topLevels.join(u','))
                                  .arg(footprint.widgets)
                                  .arg(footprint.timers)
                                  .arg(footprint.windowObjects)));
}
} // namespace QTest

class TestRepeatedDrawings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingLeftBehind_data();
    void nothingLeftBehind();
};

void TestRepeatedDrawings::nothingLeftBehind_data()
{
    QTest::addColumn<QString>("odds");
    // This is a lower bound for one click and not an exact number.
    QTest::addColumn<int>("fewestMessages");

    QTest::newRow("1") << "1" << 2;
    QTest::newRow("30000") << "30000" << 2;
    QTest::newRow("a word") << "word" << 3;
}

void TestRepeatedDrawings::nothingLeftBehind()
{
    QFETCH(QString, odds);
    QFETCH(int, fewestMessages);
    constexpr int Clicks = 2000;

    // The pointer becomes null by itself if the window is destroyed during the test.
    QPointer<StartupWindow> window;
    {
        // The answerer is in place while the window opens and gone at the end of the block, so it
        // is not part of the first footprint.
        MessageAnswerer answerer;
        window = OpenStartupWindow(DrawmereProject());
    }
    window->findChild<QLineEdit *>(QStringLiteral("ChanceTXT"))->setText(odds);
    auto *playAgain = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    // The baseline is taken after the odds are entered, so that whatever the edit itself creates
    // is not counted as left behind.
    const Footprint before = footprint(window);

    qsizetype messages = 0;
    for (int i = 0; i < Clicks; ++i) {
        // A new answerer for each click makes its texts those of that click alone.
        MessageAnswerer answerer;
        playAgain->click();
        QVERIFY(answerer.texts.size() >= fewestMessages);
        messages += answerer.texts.size();
        // Objects handed to deleteLater wait for an event loop, and this loop does not return to
        // one between clicks. Without this line they would pile up and count as leaks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(footprint(window), before);
    QVERIFY(messages >= Clicks * fewestMessages);
    // The window is the test's to delete, and this comes last because the second footprint still
    // looks into it.
    delete window.data();
}

QTEST_MAIN(TestRepeatedDrawings)
#include "tst_repeateddrawings.moc"
