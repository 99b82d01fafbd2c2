// The view of the 100 x 100 grid in the net area: zoom, scroll position and the pixel transform.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorla {

/// Cells of the grid in each direction.
inline constexpr int kGridCells = 100;

struct View {
    int xpix1 = 31, ypix1 = 16, xpix2 = 618, ypix2 = 438;  // the net area in screen pixels
    int scrfx = 10;                                        // grid cells across: 10, 20 or 50
    int pzoom = 1;                                         // 1, 2, 3 for scrfx 10, 20, 50
    double fxpix = 58.7;                                   // pixels per cell across
    double fypix = 58.7;                                   // pixels per cell down
    int scrfy = 7;                                         // grid rows shown
    int dfx = 0, dfy = 0;                                  // scroll: first column shown is dfx + 1
    bool paintflag = true;                                 // xscroll clears the net area first

    /// Recomputes the pixel sizes from the zoom.
    void update_scale() {
        fxpix = double(xpix2 - xpix1) / scrfx;
        fypix = fxpix;
        scrfy = int((ypix2 - ypix1) / fypix);
    }
    /// Screen pixel of grid point (u, v).
    [[nodiscard]] int px(double u) const { return xpix1 + int(std::trunc((u - dfx) * fxpix)); }
    [[nodiscard]] int py(double v) const { return ypix1 + int(std::trunc((v - dfy) * fypix)); }
    /// True when cell (x, y) lies in the view.
    [[nodiscard]] bool visible(int x, int y) const {
        return x > dfx && x <= dfx + scrfx && y > dfy && y <= dfy + scrfy;
    }
    /// Pixels across and down, from the net area's corner, that lie in the whole cells shown (the
    /// pointer's cell is Trunc(offset / size) + 1): below the last whole row lies a strip that
    /// belongs to the row after it, which is never drawn.
    [[nodiscard]] int shown_width() const { return shown_pixels(scrfx, fxpix, xpix2 - xpix1); }
    [[nodiscard]] int shown_height() const { return shown_pixels(scrfy, fypix, ypix2 - ypix1); }
    /// Keeps the scroll position within the grid.
    void clamp_scroll() {
        if (dfx > kGridCells - scrfx) dfx = kGridCells - scrfx;
        if (dfy > kGridCells - scrfy) dfy = kGridCells - scrfy;
        if (dfx < 0) dfx = 0;
        if (dfy < 0) dfy = 0;
    }

  private:
    static int shown_pixels(int cells, double size, int area) {
        int n = std::min(area, int(cells * size) + 1);
        while (n > 0 && int((n - 1) / size) >= cells) --n;
        return n;
    }
};

}  // namespace quorla
