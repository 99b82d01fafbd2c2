// Windows over the screen: 3-D frames and boxes, the window stack with the screen area saved under each
// window, title bars and small message boxes. Coordinates are relative to the current window.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/toolkit.h"

namespace quorla {

/// Raised double rectangle (x, y)-(x+w-1, y+h-1) light, then one pixel further dark.
void frameup(Toolkit& tk, int x, int y, int w, int h);
/// Sunken double rectangle: the colours of frameup exchanged.
void framedn(Toolkit& tk, int x, int y, int w, int h);
/// Rectangle outline (x, y)-(x+w, y+h) in colour.
void framecol(Toolkit& tk, int x, int y, int w, int h, std::uint8_t colour);
/// Group frame with its caption, drawn only on a dialog's first pass.
void framestr(Toolkit& tk, int x, int y, int w, int h, std::string_view caption);
/// Raised and sunken box edges (x, y)-(x+w, y+h).
void boxup(Toolkit& tk, int x, int y, int w, int h);
void boxdn(Toolkit& tk, int x, int y, int w, int h);
/// Solid bar (x, y)-(x+w, y+h); nothing at all when w or h is 0.
void boxcol(Toolkit& tk, int x, int y, int w, int h, std::uint8_t colour);
/// Title bar of the current window with the title centred.
void winframe(Toolkit& tk, std::string_view title, std::uint8_t colour);

/// Opens a 3-D window (w-8 by h-8 with its shadow in the last 8 pixels) and makes it current.
void savewindow(Toolkit& tk, int x, int y, int w, int h, bool framed);
/// Opens a flat window filled in colour with an outline; its viewport clips.
void savewindow2(Toolkit& tk, int x, int y, int w, int h, std::uint8_t colour);
/// Makes window n current (its viewport without clipping); 0 is the whole screen.
void activewindow(Toolkit& tk, int n);
/// Makes window n current again after a box of its own, when n is still open; otherwise leaves the
/// topmost open window current.
void return_to(Toolkit& tk, int n);
/// Closes the current window and puts back what it covered; the topmost open window becomes current.
void restorewindow(Toolkit& tk);
/// Gives up window n's slot without putting anything back: its picture stays as part of the one below.
void forgetwindow(Toolkit& tk, int n);
/// The current and the topmost open window.
inline const Window& current_window(const Toolkit& tk) { return tk.windows.win[tk.windows.pwin]; }
inline int nwin(const Toolkit& tk) { return tk.windows.nwin(); }

/// True when the last click lies in (x, y, w, h) of the current window.
bool areaw(const Toolkit& tk, int x, int y, int w, int h);

/// A text box: a light bar with an outline and as much of s inside as its wchars characters hold; h at
/// least 10.
void msbox(Toolkit& tk, int x, int y, int wchars, int h, std::string_view s);
/// A modal message on the whole screen, closed with Esc.
void watchstr(Toolkit& tk, std::string_view s);

/// Puts the viewport, colours, fonts and write mode of the screen back when it leaves its scope.
class DrawStateGuard {
  public:
    explicit DrawStateGuard(Screen& s);
    ~DrawStateGuard();
    DrawStateGuard(const DrawStateGuard&) = delete;
    DrawStateGuard& operator=(const DrawStateGuard&) = delete;

  private:
    Screen& screen_;
    Viewport viewport_;
    TextSettings text_;
    WriteMode mode_;
};

}  // namespace quorla
