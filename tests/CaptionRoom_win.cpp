// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "CaptionRoom.h"

#include <QTest>
#include <QWidget>

#include <algorithm>
#include <string>

#include <windows.h>

namespace {

// The caption's width in the system's caption font, in the pixels the
// system's metrics are given in.
int captionExtent(HWND window, const std::wstring &caption)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return -1;
    HDC dc = GetDC(window);
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{-1, -1};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(window, dc);
    return extent.cx;
}

} // namespace

// Windows' own measure: the caption in the caption font beside the small
// icon and three caption buttons, with the sizing frame on both sides, as
// Windows 10 and 11 lay out the bar, or centred across it, as Windows 8 did.
// Against the window's whole rectangle, frame included.
void VerifyCaptionRoom(QWidget &window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const int caption = captionExtent(handle, window.windowTitle().toStdWString());
    QVERIFY(caption > 0);
    const int frame = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    const int icon = GetSystemMetrics(SM_CXSMICON);
    const int buttons = 3 * GetSystemMetrics(SM_CXSIZE);
    const int leftAligned = frame + icon + caption + buttons + frame;
    const int centred = caption + 2 * std::max(frame + icon, buttons + frame);
    RECT rect{};
    QVERIFY(GetWindowRect(handle, &rect));
    QVERIFY2(rect.right - rect.left >= std::max(leftAligned, centred),
             qPrintable(QStringLiteral("a window %1 wide, where the caption %2 wide, the icon %3, "
                                       "three buttons %4 and the frame %5 need %6 left-aligned "
                                       "and %7 centred")
                            .arg(rect.right - rect.left)
                            .arg(caption)
                            .arg(icon)
                            .arg(buttons)
                            .arg(frame)
                            .arg(leftAligned)
                            .arg(centred)));
}
