// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small X11 tool for the window checks and the screenshot script.
//
//   diagora_xwindow wait TITLE SECONDS   waits until a window titled TITLE is mapped and
//                                        prints its id; exit code 1 when none appears
//   diagora_xwindow close ID             asks window ID to close, as a window manager's
//                                        close button does: a WM_DELETE_WINDOW message
//
// Neither wmctrl (its _NET_CLOSE_WINDOW request needs a running window manager) nor
// Debian 12's xdotool (it can only destroy a window or kill its client) sends that
// message to a window on a bare X server such as Xvfb.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

// Windows may go away while they are looked at; such errors are no reason to stop.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::string windowTitle(Display* dpy, Window w) {
    const Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &type, &format, &count, &rest,
                           &data) == Success &&
        data != nullptr && type == utf8 && format == 8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(dpy, w, &name) != 0 && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

bool isViewable(Display* dpy, Window w) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(dpy, w, &attributes) != 0 && attributes.map_state == IsViewable;
}

// Depth-first over the whole tree, so a window inside a window manager's frame is found
// as well as a top-level window of a bare server.
std::optional<Window> findWindow(Display* dpy, Window w, const std::string& title) {
    if (w != DefaultRootWindow(dpy) && isViewable(dpy, w) && windowTitle(dpy, w) == title)
        return w;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = findWindow(dpy, children[i], title);
    if (children != nullptr)
        XFree(children);
    return found;
}

int waitForWindow(Display* dpy, const std::string& title, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    for (;;) {
        if (const auto w = findWindow(dpy, DefaultRootWindow(dpy), title)) {
            std::printf("0x%lx\n", *w);
            return 0;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "diagora_xwindow: no mapped window titled \"%s\"\n", title.c_str());
    return 1;
}

int closeWindow(Display* dpy, Window w) {
    const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);

    Atom* supported = nullptr;
    int count = 0;
    bool takesPart = false;
    if (XGetWMProtocols(dpy, w, &supported, &count) != 0) {
        for (int i = 0; i < count; ++i)
            takesPart = takesPart || supported[i] == deleteWindow;
        XFree(supported);
    }
    if (!takesPart) {
        std::fprintf(stderr, "diagora_xwindow: window 0x%lx does not take WM_DELETE_WINDOW\n", w);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &event);
    XSync(dpy, False);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: diagora_xwindow wait TITLE SECONDS\n"
                         "       diagora_xwindow close WINDOW-ID\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    if (!(command == "wait" && argc == 4) && !(command == "close" && argc == 3))
        return usage();

    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "diagora_xwindow: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const int rc = command == "wait"
                       ? waitForWindow(dpy, argv[2], std::strtod(argv[3], nullptr))
                       : closeWindow(dpy, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    XCloseDisplay(dpy);
    return rc;
}
