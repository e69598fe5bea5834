// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// Usage: click_to_map CLICKS X Y PROGRAM PROGRAM...
// Starts each PROGRAM, answers the message boxes it shows at its start and
// waits for its main window; then clicks, in turn in every program, at X, Y
// of its main window with the XTEST extension (as xdotool does) and times
// each click to the MapNotify of the first message box that follows. Every
// box is closed as the title bar's close button would; the click's boxes
// are over when the program answers a ping, which it can only do back in
// its event loop. After a few clicks that warm each program up, CLICKS more
// are timed; prints the medians, and the first program's over the second.
// Needs an X server without a window manager.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int WarmUpClicks = 5;
// A program that has not answered by then has failed.
constexpr unsigned WaitSeconds = 30;

struct Program
{
    std::string name;
    pid_t pid = 0;
    Window main = 0;
    std::vector<double> milliseconds;
};

class Clicker
{
public:
    explicit Clicker(Display *display)
        : mDisplay(display)
        , mRoot(DefaultRootWindow(display))
        , mPid(atom("_NET_WM_PID"))
        , mType(atom("_NET_WM_WINDOW_TYPE"))
        , mDialog(atom("_NET_WM_WINDOW_TYPE_DIALOG"))
        , mProtocols(atom("WM_PROTOCOLS"))
        , mDelete(atom("WM_DELETE_WINDOW"))
        , mPing(atom("_NET_WM_PING"))
    {
        // Maps and destructions of top-level windows, and the answers to
        // pings, which Qt sends to the root window's structure listeners.
        XSelectInput(mDisplay, mRoot, SubstructureNotifyMask | StructureNotifyMask);
        XSync(mDisplay, False);
    }

    // Starts the program and answers its boxes until its main window maps.
    void start(Program &program, char *path)
    {
        program.pid = fork();
        if (program.pid == 0) {
            // The programs' own warnings would break up the table.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl(path, path, static_cast<char *>(nullptr));
            _exit(127);
        }
        for (;;) {
            const Window window = nextMap(program.pid);
            if (!isDialog(window)) {
                program.main = window;
                return;
            }
            closeBoxes(program, window);
        }
    }

    // One click at x, y of the main window; returns milliseconds to the
    // first box mapped, once every box of the click is closed.
    double click(const Program &program, int x, int y)
    {
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        XTranslateCoordinates(mDisplay, program.main, mRoot, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(mDisplay, -1, rootX, rootY, CurrentTime);
        // The pointer's arrival is dealt with before the clock starts.
        waitForPing(program);

        const auto clicked = std::chrono::steady_clock::now();
        XTestFakeButtonEvent(mDisplay, 1, True, CurrentTime);
        XTestFakeButtonEvent(mDisplay, 1, False, CurrentTime);
        XFlush(mDisplay);
        const Window box = nextMap(program.pid);
        const double milliseconds
            = std::chrono::duration<double, std::milli>(mMappedAt - clicked).count();
        closeBoxes(program, box);
        return milliseconds;
    }

private:
    Atom atom(const char *name) { return XInternAtom(mDisplay, name, False); }

    // The next top-level window that the process maps; mMappedAt is when
    // its MapNotify arrived.
    Window nextMap(pid_t pid)
    {
        for (;;) {
            const XEvent event = next();
            const auto arrived = std::chrono::steady_clock::now();
            if (event.type == MapNotify && pidOf(event.xmap.window) == pid) {
                mMappedAt = arrived;
                return event.xmap.window;
            }
        }
    }

    XEvent next()
    {
        alarm(WaitSeconds);
        XEvent event;
        XNextEvent(mDisplay, &event);
        alarm(0);
        return event;
    }

    // Closes the box, then each box that follows it, until the program is
    // back in its event loop.
    void closeBoxes(const Program &program, Window box)
    {
        while (box != 0) {
            sendProtocol(box, mDelete, 0);
            XEvent event;
            do
                event = next();
            while (event.type != DestroyNotify || event.xdestroywindow.window != box);
            box = program.main != 0 ? nextBoxOrPong(program) : 0;
        }
    }

    // A program shows its next box before it looks at any event, so a box
    // mapped ahead of the ping's answer belongs to the same click.
    Window nextBoxOrPong(const Program &program)
    {
        const long serial = ++mPingSerial;
        sendProtocol(program.main, mPing, serial);
        for (;;) {
            const XEvent event = next();
            if (event.type == MapNotify && pidOf(event.xmap.window) == program.pid)
                return event.xmap.window;
            if (isPong(event, serial))
                return 0;
        }
    }

    void waitForPing(const Program &program)
    {
        const long serial = ++mPingSerial;
        sendProtocol(program.main, mPing, serial);
        while (!isPong(next(), serial)) {
        }
    }

    [[nodiscard]] bool isPong(const XEvent &event, long serial) const
    {
        return event.type == ClientMessage && event.xclient.window == mRoot
               && event.xclient.message_type == mProtocols
               && static_cast<Atom>(event.xclient.data.l[0]) == mPing
               && event.xclient.data.l[1] == serial;
    }

    void sendProtocol(Window window, Atom protocol, long time)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = mProtocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(protocol);
        event.xclient.data.l[1] = time;
        event.xclient.data.l[2] = static_cast<long>(window);
        XSendEvent(mDisplay, window, False, NoEventMask, &event);
        XFlush(mDisplay);
    }

    // The first 32-bit values of a property, as many as count.
    std::vector<unsigned long> property(Window window, Atom name, Atom type, long count)
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(mDisplay, window, name, 0, count, False, type, &actualType, &format,
                               &items, &after, &data)
                == Success
            && format == 32) {
            const auto *longs = reinterpret_cast<const unsigned long *>(data);
            values.assign(longs, longs + items);
        }
        if (data != nullptr)
            XFree(data);
        return values;
    }

    pid_t pidOf(Window window)
    {
        const std::vector<unsigned long> pid = property(window, mPid, XA_CARDINAL, 1);
        return pid.empty() ? 0 : static_cast<pid_t>(pid.front());
    }

    bool isDialog(Window window)
    {
        const std::vector<unsigned long> types = property(window, mType, XA_ATOM, 16);
        return std::find(types.begin(), types.end(), mDialog) != types.end();
    }

    Display *mDisplay;
    Window mRoot;
    Atom mPid;
    Atom mType;
    Atom mDialog;
    Atom mProtocols;
    Atom mDelete;
    Atom mPing;
    long mPingSerial = 0;
    std::chrono::steady_clock::time_point mMappedAt;
};

// A window can be gone by the time its properties are read; it then simply
// belongs to no program.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string baseName(const char *path)
{
    const std::string name(path);
    return name.substr(name.find_last_of('/') + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    const int clicks = argc >= 6 ? std::atoi(argv[1]) : 0;
    if (clicks < 1) {
        std::fputs("usage: click_to_map CLICKS X Y PROGRAM PROGRAM...\n", stderr);
        return 2;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    Display *display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fputs("click_to_map: cannot open the display, or it has no XTEST\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreError);
    Clicker clicker(display);
    std::vector<Program> programs(static_cast<std::size_t>(argc - 4));
    for (std::size_t i = 0; i < programs.size(); ++i) {
        programs[i].name = baseName(argv[4 + i]);
        clicker.start(programs[i], argv[4 + i]);
    }
    for (int round = 0; round < WarmUpClicks + clicks; ++round) {
        for (Program &program : programs) {
            const double milliseconds = clicker.click(program, x, y);
            if (round >= WarmUpClicks)
                program.milliseconds.push_back(milliseconds);
        }
    }
    for (Program &program : programs) {
        kill(program.pid, SIGTERM);
        waitpid(program.pid, nullptr, 0);
    }
    XCloseDisplay(display);

    const double first = median(programs[0].milliseconds);
    const double second = median(programs[1].milliseconds);
    std::printf("%-30s", ("median of " + std::to_string(clicks) + " clicks each").c_str());
    for (const Program &program : programs)
        std::printf(" %14s", program.name.c_str());
    std::printf(" %7s\n%-30s", "ratio", "click to first box mapped, ms");
    for (const Program &program : programs)
        std::printf(" %14.2f", median(program.milliseconds));
    std::printf(" %7.2f\n", first / second);
    return 0;
}
