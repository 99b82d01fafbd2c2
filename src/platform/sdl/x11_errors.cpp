#include "platform/sdl/x11_errors.h"

// Only the types and codes are taken from the headers: the functions are looked up in the library
// that the desktop library loads for its X11 driver, so the program needs no X11 at link time. A
// build without the headers has no X11 to guard against.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>
#define QUORLA_HAS_X11 1
#endif

namespace quorla {
#ifdef QUORLA_HAS_X11
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// The handler in place before this one. Xlib calls its handlers with no context of their own, so the
// one to pass errors on to can only be kept here; it is set once, before the desktop library starts.
ErrorHandler earlier_handler = nullptr;

// The desktop library ends a wait for events that an event cut short by sending the program's window
// a message over a second connection of its own. A busy server may take the last such message only
// after the window is closed at the end; the library's shutdown then reads the failure, and the
// client library's default answer to any error, which prints it and ends the process with status 1,
// would turn an orderly end into a failed one. A message that finds its window gone has nothing
// left to do.
int on_x_error(Display* display, XErrorEvent* error) {
    if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
    return earlier_handler ? earlier_handler(display, error) : 0;
}

}  // namespace

void tolerate_messages_to_closed_windows() {
    // The library stays loaded to the end: the handlers point into it.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!x11) return;
    const auto set = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
    if (!set) return;
    // Called again, the handler would find itself in place and pass every error on to itself.
    const ErrorHandler was = set(on_x_error);
    if (was != on_x_error) earlier_handler = was;
}
#else
void tolerate_messages_to_closed_windows() {}
#endif

}  // namespace quorla
