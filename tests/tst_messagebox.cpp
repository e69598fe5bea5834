// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "CaptionRoom.h"
#include "MessageAnswerer.h"
#include "MessageBox.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <functional>

using Dismissal = std::function<void(QMessageBox *)>;
// The metatype lets a Dismissal be stored in a test data column and fetched again with QFETCH. The
// macro has to stand at global scope, so the alias is declared outside the unnamed namespace.
Q_DECLARE_METATYPE(Dismissal)

namespace {

// The texts a screen reader gets from the box and its children.
QStringList accessibleTexts(QAccessibleInterface *interface)
{
    // The walk goes depth first: an element's own name comes before the names of its children, and
    // an element without a name still adds an empty string.
    QStringList texts{interface->text(QAccessible::Name)};
    for (int i = 0; i < interface->childCount(); ++i)
        texts << accessibleTexts(interface->child(i));
    return texts;
}

} // namespace

// The tests set up a MessageAnswerer before they call ShowMessage, because whatever is to happen
// to the box must be in place before the call. The inspect lambdas look at the live box; the
// collected texts are compared once ShowMessage has returned.
class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void boxAsShown();
    void textIsPlain_data();
    void textIsPlain();
    void everyWayOfDismissingReturns_data();
    void everyWayOfDismissingReturns();
    void screenReaderReadsCaptionTextAndButton();
    void pictureWhereTheIconIs();
    void captionShownWhole_data();
    void captionShownWhole();
};

void TestMessageBox::initTestCase()
{
    // QtTest runs this once before the first test. The caption checks below expect this name.
    QCoreApplication::setApplicationName(QStringLiteral("Drawmere"));
}

void TestMessageBox::cleanup()
{
    // This runs after each test function and after each data row, so a window left open is
    // reported against the row that left it.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMessageBox::boxAsShown()
{
    MessageAnswerer answerer;
    // A failing QCOMPARE here is recorded and returns from the lambda alone, so the test function
    // still goes on after ShowMessage.
    answerer.inspect = [](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Drawmere"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        // The standard buttons do not include custom ones, so the count is what rules out a
        // further button beside OK.
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->textFormat(), Qt::PlainText);
    };
    ShowMessage(QStringLiteral("Hello"));
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Hello")});
}

void TestMessageBox::textIsPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The carriage return goes and the line feed stays: the 14 characters of the input become 13.
    QTest::newRow("CR LF is one line break") << "first.\r\nsecond" << "first.\nsecond";
    QTest::newRow("markup stays literal") << "<b>30000</b> &amp; <img src=x>"
                                          << "<b>30000</b> &amp; <img src=x>";
    QTest::newRow("parentheses") << "(Sorry)" << "(Sorry)";
}

void TestMessageBox::textIsPlain()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    MessageAnswerer answerer;
    // The label belongs to the box, so its text and format are copied out while the box is open
    // and compared afterwards.
    QString labelText;
    // It starts at a value other than the expected one, so the last comparison fails if the lambda
    // was not run.
    Qt::TextFormat labelFormat = Qt::AutoText;
    answerer.inspect = [&](QMessageBox *box) {
        // This is the object name Qt itself gives to the text label of a message box.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label != nullptr);
        labelText = label->text();
        labelFormat = label->textFormat();
    };
    ShowMessage(text);
    QCOMPARE(labelText, shown);
    // QLabel::text() returns the source string even for rich text, so the markup row proves
    // something only together with the format.
    QCOMPARE(labelFormat, Qt::PlainText);
}

void TestMessageBox::everyWayOfDismissingReturns_data()
{
    QTest::addColumn<Dismissal>("dismiss");

    // The lambdas are wrapped in Dismissal because a data cell must have exactly the type of its
    // column, and a bare lambda has a type of its own.
    QTest::newRow("OK clicked") << Dismissal([](QMessageBox *box) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // Key_Enter is the key on the number pad and Key_Return the one on the main keyboard. Both are
    // sent to the box and not to the button, so the box has to lead them to its default button.
    QTest::newRow("Enter") << Dismissal([](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Enter);
    });
    QTest::newRow("Return") << Dismissal([](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::newRow("Space on the focused OK") << Dismissal([](QMessageBox *box) {
        // Space presses the button that has the focus, so the row first makes sure that this is
        // OK.
        QCOMPARE(box->focusWidget(), box->button(QMessageBox::Ok));
        QTest::keyClick(box->focusWidget(), Qt::Key_Space);
    });
    // Qt takes the sole button of a message box as its escape button. Without an escape button,
    // Escape and closing the window would be ignored.
    QTest::newRow("Escape") << Dismissal([](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::newRow("closed from the title bar") << Dismissal([](QMessageBox *box) {
        box->close();
    });
}

void TestMessageBox::everyWayOfDismissingReturns()
{
    QFETCH(Dismissal, dismiss);

    MessageAnswerer answerer;
    answerer.dismiss = dismiss;
    // Two messages follow each other under one answerer: the second can come up only when the
    // first call has returned, and the texts must arrive in that order.
    ShowMessage(QStringLiteral("You are dead."));
    ShowMessage(QStringLiteral("(Sorry)"));
    QCOMPARE(answerer.texts, (QStringList{"You are dead.", "(Sorry)"}));
}

void TestMessageBox::screenReaderReadsCaptionTextAndButton()
{
    MessageAnswerer answerer;
    QStringList texts;
    answerer.inspect = [&](QMessageBox *box) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(interface != nullptr);
        texts = accessibleTexts(interface);
    };
    // The CR LF sent here is expected as a single line feed in the accessible name, just as in the
    // label.
    ShowMessage(QStringLiteral("Your random chance number was 1.\r\nYou had to enter"));
    QVERIFY2(texts.contains(QStringLiteral("Drawmere")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("Your random chance number was 1.\nYou had to enter")),
             qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("OK")), qPrintable(texts.join(u'|')));
}

// The picture is painted for the box's pixel density and palette, again
// when the palette changes, and a screen reader finds it with its words.
void TestMessageBox::pictureWhereTheIconIs()
{
    // Each run of the painter adds the text colour it was given, so the last entry tells which
    // palette was used most recently.
    QList<QColor> paintedIn;
    const MessagePicture picture{QSize(240, 160),
                                 [&](QPainter &painter, const QPalette &palette) {
                                     paintedIn << palette.color(QPalette::WindowText);
                                     // The whole picture is filled with one colour, so a single
                                     // pixel is enough to tell the palette it was painted for.
                                     painter.fillRect(QRect(0, 0, 240, 160), paintedIn.last());
                                 },
                                 QStringLiteral("Chart"), QStringLiteral("A square in words")};
    MessageAnswerer answerer;
    answerer.inspect = [&](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Drawmere"));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        const QPixmap shown = box->iconPixmap();
        // The size is compared without the pixel density: at a ratio of 2 the pixmap has 480 by
        // 320 pixels and still counts as 240 by 160.
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(240, 160));
        QCOMPARE(shown.devicePixelRatio(), box->devicePixelRatio());
        QCOMPARE(shown.toImage().pixelColor(5, 5), box->palette().color(QPalette::WindowText));

        // This is Qt's own object name for the label that holds the icon.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        QVERIFY(label != nullptr && label->isVisible());
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(interface->role(), QAccessible::Graphic);
        QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Chart"));
        QCOMPARE(interface->text(QAccessible::Description), QStringLiteral("A square in words"));

        QPalette dark = box->palette();
        dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        // setPalette sends the palette change event before it returns, so the repainting can be
        // checked on the very next line without running the event loop.
        box->setPalette(dark);
        QCOMPARE(paintedIn.last(), QColor(0xf0, 0xf0, 0xf0));
        QCOMPARE(box->iconPixmap().toImage().pixelColor(5, 5), QColor(0xf0, 0xf0, 0xf0));
    };
    ShowMessage(QStringLiteral("About\r\nwith a picture"), nullptr, picture);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("About\nwith a picture")});
}

void TestMessageBox::captionShownWhole_data()
{
    QTest::addColumn<QString>("text");

    // A box sized by its text alone would be narrowest for the short rows; in the last row the
    // text itself asks for more width than the caption.
    QTest::newRow("a short text") << "You are dead.";
    QTest::newRow("a shorter text") << "(Sorry)";
    QTest::newRow("a text wider than the caption")
        << "It took you too long to win the lottery.";
}

// However short the text, the title bar shows "Drawmere" whole, and the box
// keeps its text and its one OK button.
void TestMessageBox::captionShownWhole()
{
    QFETCH(QString, text);

    MessageAnswerer answerer;
    answerer.inspect = [&](QMessageBox *box) {
        // The size and frame are settled only when the window system has shown the window, so the
        // caption is measured after that.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        VerifyCaptionRoom(*box);
        QCOMPARE(box->buttons().size(), 1);
        QVERIFY(box->button(QMessageBox::Ok)->isVisible());
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
    };
    ShowMessage(text);
    QCOMPARE(answerer.texts, QStringList{text});
}

// The macro builds a QApplication, which widgets need. The moc output is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
