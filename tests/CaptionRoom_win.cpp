// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "CaptionRoom.h"

#include <QTest>
#include <QWidget>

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
// icon, three caption buttons and the sizing frame on both sides, against
// the window's whole rectangle, frame included.
void VerifyCaptionRoom(QWidget &window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const int caption = captionExtent(handle, window.windowTitle().toStdWString());
    QVERIFY(caption > 0);
    const int frame = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    const int needed = caption + GetSystemMetrics(SM_CXSMICON) + 3 * GetSystemMetrics(SM_CXSIZE)
        + 2 * frame;
    RECT rect{};
    QVERIFY(GetWindowRect(handle, &rect));
    QVERIFY2(rect.right - rect.left >= needed,
             qPrintable(QStringLiteral("a window %1 wide, where the caption %2 wide, the icon %3, "
                                       "three buttons %4 and the frame %5 need %6")
                            .arg(rect.right - rect.left)
                            .arg(caption)
                            .arg(GetSystemMetrics(SM_CXSMICON))
                            .arg(GetSystemMetrics(SM_CXSIZE))
                            .arg(frame)
                            .arg(needed)));
}
