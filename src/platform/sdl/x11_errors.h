// What the X11 client library does with a protocol error that the desktop library leaves to it.
#pragma once

namespace quorla {

/// Makes a message sent to a window that no longer exists a harmless failure on X11, instead of
/// the end of the program; every other X error is handled as before. Must run before SDL_Init, so
/// that the desktop library's own handler passes errors on to this one and puts it back when it shuts
/// down. Does nothing where the X11 client library is not installed.
void tolerate_messages_to_closed_windows();

}  // namespace quorla
