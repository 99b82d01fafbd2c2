// Loaded into the program for a test: after the desktop library closes the window, a message is
// sent to it, as a message sent just before the close arrives when the server is busy. With
// LATE_REQUEST=map a request that maps the closed window is sent instead: an error that must still
// end the program.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

extern "C" void SDL_DestroyWindow(SDL_Window* window) {
    using Destroy = void (*)(SDL_Window*);
    const auto destroy = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "SDL_DestroyWindow"));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const bool on_x11 = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
    destroy(window);
    if (!on_x11) return;
    Display* display = info.info.x11.display;
    const Window closed = info.info.x11.window;
    const char* request = std::getenv("LATE_REQUEST");
    if (request && std::strcmp(request, "map") == 0) {
        XMapWindow(display, closed);
    } else {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = closed;
        message.xclient.format = 32;
        XSendEvent(display, closed, False, NoEventMask, &message);
    }
    XFlush(display);
}
