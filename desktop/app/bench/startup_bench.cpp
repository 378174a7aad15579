// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the program from the X server's side, against bare Qt programs, launched in turn
// under one X server and one session bus (both given by the caller):
//   - launch to the introduction box mapped, against a bare Qt message box of the same text;
//   - Return on the introduction to the main window painted, against a bare Qt message box
//     followed by a plain window;
//   - peak memory with the main window up, against a bare message box and plain window;
//   - Return on a typed date to the four paragraphs painted.
// The date is typed as a fast user types it: 100 ms after the main window's last paint, the
// keys 20 ms apart. Nothing waits for the program to get ready.
//   startup_bench RUNS PROGRAM REFERENCE_INTRODUCTION REFERENCE_WINDOW [BEFORE_EACH_LAUNCH]
// BEFORE_EACH_LAUNCH is a shell command run, untimed, before every launch (under Wine: wait
// until the Wine server has gone, so that each launch starts it cold).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void pauseMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

// Below this, in window pixels, lie the result labels: damage above it (the entry boxes and
// their blinking cursor) is no paint of a reading.
constexpr int kLabelsTop = 100;

// A window that closes frees its damage object and vanishes: errors about either are expected.
int ignoreVanished(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

class Server {
  public:
    Server() : m_display(XOpenDisplay(nullptr)) {
        if (m_display == nullptr) {
            std::fprintf(stderr, "startup_bench: no X display\n");
            std::exit(2);
        }
        int error = 0;
        int major = 0;
        int minor = 0;
        if (XDamageQueryExtension(m_display, &m_damageEvent, &error) == False ||
            XTestQueryExtension(m_display, &error, &error, &major, &minor) == False) {
            std::fprintf(stderr, "startup_bench: the X server lacks XDamage or XTest\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreVanished);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, True);
    }
    ~Server() { XCloseDisplay(m_display); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    Server(Server&&) = delete;
    Server& operator=(Server&&) = delete;

    // The next top-level window mapped, and when; nothing after the timeout.
    std::optional<std::pair<Window, double>> nextMap(double timeoutMs) {
        const double end = nowMs() + timeoutMs;
        XEvent event;
        while (nextEvent(event, end)) {
            if (event.type == MapNotify && event.xmap.override_redirect == False) {
                return std::pair{event.xmap.window, nowMs()};
            }
        }
        return std::nullopt;
    }

    void watchDamage(Window window) {
        forgetDamage();
        m_damage = XDamageCreate(m_display, window, XDamageReportRawRectangles);
        XSync(m_display, False);
    }
    void forgetDamage() {
        if (m_damage != 0) {
            XDamageDestroy(m_display, m_damage);
            m_damage = 0;
        }
    }

    // The time of the last damage at or below `top` until none has come for `quietMs`;
    // nothing when none came at all before the timeout.
    std::optional<double> lastDamage(int top, double quietMs, double timeoutMs) {
        const double end = nowMs() + timeoutMs;
        std::optional<double> last;
        XEvent event;
        while (nextEvent(event, std::min(end, (last ? *last : nowMs()) + quietMs))) {
            if (event.type == m_damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (damage.area.y + damage.area.height > top) {
                    last = nowMs();
                }
            }
            if (!last && nowMs() > end) {
                break;
            }
        }
        return last;
    }

    void key(KeySym symbol) {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        XTestFakeKeyEvent(m_display, code, True, 0);
        XTestFakeKeyEvent(m_display, code, False, 0);
        XFlush(m_display);
    }

  private:
    // Waits for the next event until `endMs`.
    bool nextEvent(XEvent& event, double endMs) {
        while (XPending(m_display) == 0) {
            const double left = endMs - nowMs();
            if (left <= 0) {
                return false;
            }
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
        XNextEvent(m_display, &event);
        return true;
    }

    Display* m_display;
    int m_damageEvent = 0;
    Damage m_damage = 0;
};

pid_t launch(const std::string& program) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void end(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Peak resident memory in megabytes.
double peakMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

struct Figures {
    std::vector<double> boxMs;
    std::vector<double> windowMs;
    std::vector<double> memoryMb;
    std::vector<double> readingMs;
};

// Launch to box mapped; with `window`, also dismisses the box and returns the main window,
// mapped and painted, with the time of its last paint.
struct Launched {
    pid_t pid;
    double boxMs;
    Window window = 0;
    double lastPaint = 0;
    double windowMs = 0;  // Return on the box to the window painted
};

std::optional<Launched> launchAndOpen(Server& server, const std::string& program, bool window,
                                      const std::string& beforeLaunch) {
    if (!beforeLaunch.empty() && std::system(beforeLaunch.c_str()) != 0) {
        std::fprintf(stderr, "startup_bench: \"%s\" failed\n", beforeLaunch.c_str());
        return std::nullopt;
    }
    const double start = nowMs();
    Launched launched{launch(program), 0};
    const auto box = server.nextMap(5000);
    if (!box) {
        end(launched.pid);
        return std::nullopt;
    }
    launched.boxMs = box->second - start;
    if (!window) {
        return launched;
    }
    server.watchDamage(box->first);
    server.lastDamage(0, 50, 2000);  // the box is painted and has the keyboard
    const double dismissed = nowMs();
    server.key(XK_Return);
    const auto main = server.nextMap(5000);
    if (!main) {
        end(launched.pid);
        return std::nullopt;
    }
    launched.window = main->first;
    server.watchDamage(main->first);
    const auto painted = server.lastDamage(0, 100, 3000);
    launched.lastPaint = painted.value_or(main->second);
    launched.windowMs = launched.lastPaint - dismissed;
    return launched;
}

struct Summary {
    double median;
    double low;
    double high;
};

Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> result;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        result.push_back(a[i] / b[i]);
    }
    return result;
}

void print(const char* what, const char* unit, const std::vector<double>& values) {
    if (values.empty()) {
        std::printf("%-44s no measurement\n", what);
        return;
    }
    const Summary s = summarise(values);
    std::printf("%-44s median %8.2f %s   (%.2f to %.2f, %zu runs)\n", what, s.median, unit, s.low,
                s.high, values.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: startup_bench RUNS PROGRAM REFERENCE_INTRODUCTION "
                     "REFERENCE_WINDOW [BEFORE_EACH_LAUNCH]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string program = argv[2];
    const std::string referenceIntroduction = argv[3];
    const std::string referenceWindow = argv[4];
    const std::string beforeLaunch = argc == 6 ? argv[5] : "";
    Server server;
    Figures ours;
    Figures bare;
    Figures bareWindow;
    const std::array<KeySym, 9> date{XK_1, XK_5, XK_Tab, XK_6, XK_Tab, XK_1, XK_9, XK_9, XK_0};

    const auto runOurs = [&] {
        const auto launched = launchAndOpen(server, program, true, beforeLaunch);
        if (!launched) {
            std::fprintf(stderr, "startup_bench: %s showed no window\n", program.c_str());
            return;
        }
        ours.boxMs.push_back(launched->boxMs);
        ours.windowMs.push_back(launched->windowMs);
        ours.memoryMb.push_back(peakMemory(launched->pid));
        pauseMs(launched->lastPaint + 100 - nowMs());
        for (const KeySym key : date) {
            server.key(key);
            pauseMs(20);
        }
        const double pressed = nowMs();
        server.key(XK_Return);
        if (const auto painted = server.lastDamage(kLabelsTop, 300, 3000)) {
            ours.readingMs.push_back(*painted - pressed);
        }
        server.forgetDamage();
        end(launched->pid);
    };
    const auto runBare = [&] {
        if (const auto launched =
                launchAndOpen(server, referenceIntroduction, false, beforeLaunch)) {
            bare.boxMs.push_back(launched->boxMs);
            end(launched->pid);
        }
        if (const auto launched = launchAndOpen(server, referenceWindow, true, beforeLaunch)) {
            bareWindow.windowMs.push_back(launched->windowMs);
            bareWindow.memoryMb.push_back(peakMemory(launched->pid));
            server.forgetDamage();
            end(launched->pid);
        }
    };
    for (int run = 0; run < runs; ++run) {
        // Alternate who goes first, so that neither always meets a warmer cache.
        if (run % 2 == 0) {
            runOurs();
            runBare();
        } else {
            runBare();
            runOurs();
        }
    }

    print("launch to introduction box mapped, Qelvaran", "ms", ours.boxMs);
    print("launch to introduction box mapped, bare Qt", "ms", bare.boxMs);
    print("  paired ratio", "x ", ratios(ours.boxMs, bare.boxMs));
    print("Return on it to the main window painted", "ms", ours.windowMs);
    print("Return on a box to a window painted, bare Qt", "ms", bareWindow.windowMs);
    print("peak memory with the main window up, Qelvaran", "MB", ours.memoryMb);
    print("peak memory with a window up, bare Qt", "MB", bareWindow.memoryMb);
    print("  paired ratio", "x ", ratios(ours.memoryMb, bareWindow.memoryMb));
    print("Return to the four paragraphs painted", "ms", ours.readingMs);
    return ours.readingMs.size() == static_cast<std::size_t>(runs) ? 0 : 1;
}
