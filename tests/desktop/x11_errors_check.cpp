// On a real X server: a message sent to a window that is already closed no longer reaches the X
// error handler that ends the program, and every other X error still does.
#include <X11/Xlib.h>

#include <cstdio>

#include "platform/sdl/x11_errors.h"

namespace {

int errors_passed_on = 0;

int earlier_handler(Display* /*display*/, XErrorEvent* /*error*/) {
    ++errors_passed_on;
    return 0;
}

}  // namespace

int main() {
    XSetErrorHandler(earlier_handler);  // stands for the client library's default, which exits
    quorla::tolerate_messages_to_closed_windows();
    quorla::tolerate_messages_to_closed_windows();  // a second start of the desktop changes nothing
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::puts("FAIL: no display");
        return 1;
    }
    int failures = 0;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, window);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.format = 8;
    XSendEvent(display, window, False, NoEventMask, &message);
    XSync(display, False);
    if (errors_passed_on != 0) {
        std::puts("FAIL: a message to a closed window was taken for an error");
        ++failures;
    }
    XMapWindow(display, window);  // any other request on the closed window is an error
    XSync(display, False);
    if (errors_passed_on != 1) {
        std::printf("FAIL: %d errors passed on where one was made\n", errors_passed_on);
        ++failures;
    }
    XCloseDisplay(display);
    std::puts(failures == 0 ? "1 passed, 0 failed" : "0 passed, 1 failed");
    return failures == 0 ? 0 : 1;
}
