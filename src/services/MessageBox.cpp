// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "MessageBox.h"

#include "TitleBar.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

// Paints the picture into the box's icon place at the box's pixel density
// and in its palette, and again whenever the box moves to a screen of
// another density or its palette changes, so it stays sharp and readable.
class PictureInBox : public QObject
{
public:
    PictureInBox(QMessageBox &box, const MessagePicture &picture)
        : QObject(&box)
        , mBox(box)
        , mPicture(picture)
    {
        paint();
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"))) {
            label->setAccessibleName(picture.name);
            label->setAccessibleDescription(picture.description);
        }
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &mBox)
            return false;
        if (event->type() == QEvent::Show && mBox.windowHandle() != nullptr && !mWatchingScreen) {
            mWatchingScreen = true;
            connect(mBox.windowHandle(), &QWindow::screenChanged, this, &PictureInBox::paint);
            paint();
        } else if (event->type() == QEvent::PaletteChange) {
            paint();
        }
        return false;
    }

private:
    void paint()
    {
        mBox.setIconPixmap(
            QPixmap::fromImage(RenderPicture(mPicture, mBox.devicePixelRatio(), mBox.palette())));
    }

    QMessageBox &mBox;
    MessagePicture mPicture;
    bool mWatchingScreen = false;
};

// QMessageBox sizes itself from its layout's minimum on every show and
// change, allowing its title bar only the caption and a fixed 50 pixels; a
// short text then leaves the caption cut. A minimum width on the row of
// buttons, which spans the box, keeps it as wide as the title bar needs.
void widenForCaption(QMessageBox &box)
{
    auto *const buttons = box.findChild<QDialogButtonBox *>();
    const TitleBarMetrics titleBar = PlatformTitleBar(box);
    const double caption = QFontMetricsF(titleBar.font, &box).horizontalAdvance(box.windowTitle());
    const QMargins margins = box.layout()->contentsMargins();
    buttons->setMinimumWidth(static_cast<int>(std::ceil(caption)) + titleBar.besideCaption
                             - margins.left() - margins.right());
}

void showBox(const QString &text, QWidget *parent, const MessagePicture *picture)
{
    // Over a window not yet shown the box would sit at that window's unmapped
    // place; without a parent it is centred on the screen instead.
    QWidget *const owner = parent != nullptr && parent->isVisible() ? parent : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    widenForCaption(box);
    if (picture != nullptr)
        new PictureInBox(box, *picture);
    box.exec();
}

} // namespace

void ShowMessage(const QString &text, QWidget *parent)
{
    showBox(text, parent, nullptr);
}

void ShowMessage(const QString &text, QWidget *parent, const MessagePicture &picture)
{
    showBox(text, parent, &picture);
}
