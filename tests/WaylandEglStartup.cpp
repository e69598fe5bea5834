// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// Linked into the window tests of the sanitizer build. On Wayland, Qt sets
// up its EGL client-buffer integration when the first window is shown, and
// the graphics driver that EGL loads keeps data about the processor for the
// life of the process (on AMD processors, the cache topology). The driver is
// unloaded before LeakSanitizer reports, so the allocation can no longer be
// named there, and the stacks that would reach past the driver make the
// window tests many times slower. The integration is therefore set up here,
// as the application starts, with leak tracking paused for just that step;
// everything the tests do afterwards is tracked as before.
#include <QGuiApplication>
#include <QOffscreenSurface>

#include <sanitizer/lsan_interface.h>

namespace {

void setUpWaylandEglUntracked()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    const __lsan::ScopedDisabler untracked;
    // Qt asks the client-buffer integration for such a surface, which sets
    // the integration up; the surface itself is not needed.
    QOffscreenSurface surface;
    surface.create();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpWaylandEglUntracked)
