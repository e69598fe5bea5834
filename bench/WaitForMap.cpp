// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// Usage: wait_for_map PROGRAM [ARG...]
// Starts PROGRAM and waits, as an X client, for the MapNotify of its first
// top-level window; then stops it and prints two figures: milliseconds from
// the start of the process to the map, and the process's peak resident
// memory in KiB. Waiting for the event itself avoids the coarse polling of
// tools that search for windows.
#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("usage: wait_for_map PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("wait_for_map: cannot open the display\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    const auto mapped = std::chrono::steady_clock::now();

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(mapped - start).count(),
                usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
