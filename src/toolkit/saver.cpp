// The screen saver: a worm of 140 points runs along a 2:3 Lissajous figure on a black screen.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "toolkit/poll.h"

namespace quorla {
namespace {

constexpr int ring_size = 640;
constexpr int worm_length = 140;
constexpr std::uint8_t worm_colour = 6;
constexpr std::int64_t frame_interval_ms = 33;

struct RecordedPoint {
    int x = -1;  // -1: a point that must not be restored
    int y = 0;
    std::uint8_t colour = 0;
};

Point lissajous(int i) {
    const double pi = std::numbers::pi;
    return {static_cast<int>(std::trunc(200 * std::sin(2 * pi * i / 160) + 320)),
            static_cast<int>(std::trunc(150 * std::sin(3 * pi * i / 160 + pi / 2) + 240))};
}

}  // namespace

void night(Toolkit& tk) {
    Screen& s = tk.screen;
    mouse_cursor(tk, false);
    const Viewport saved_viewport = s.viewport();
    s.set_full_viewport();
    const auto palette = s.palette();
    for (int i = 0; i < 16; ++i) s.set_palette(i, palette[0]);
    s.set_palette(worm_colour, palette[15]);

    std::array<RecordedPoint, ring_size> ring{};
    // The worm moves a point every 10 ms, but the screen is shown only about 30 times a second: a
    // frame for every point would keep a core busy while nobody is looking.
    std::int64_t shown_at = tk.host.now_ms() - frame_interval_ms;
    for (int i = 0;; i = (i + 1) % ring_size) {
        const Point p = lissajous(i);
        RecordedPoint& rec = ring[i];
        rec = {p.x, p.y, s.get_pixel(p.x, p.y)};
        s.put_pixel(p.x, p.y, worm_colour);
        if (rec.colour == worm_colour) rec.x = -1;
        if (tk.host.now_ms() - shown_at >= frame_interval_ms) {
            show_frame(tk);
            shown_at = tk.host.now_ms();
        }
        tk.host.wait_until(tk.host.now_ms() + 10);
        const RecordedPoint& old = ring[(i + ring_size - worm_length) % ring_size];
        if (old.x >= 0) s.put_pixel(old.x, old.y, old.colour);
        tk.input.key = Key::None;
        // Input ends the saver, and so does the window's close button, which the next poll serves.
        if (mouse_action(tk) || tk.input.close_requested) break;
    }
    // A click that wakes the screen is taken whole: its release too, and its press starts no double
    // click, so that nothing unseen under the pointer (a menu row, a list entry) is chosen by it.
    while (tk.input.buttons != 0) {
        tk.host.wait_until(tk.host.now_ms() + 10);
        tk.input.key = Key::None;
        (void)mouse_action(tk);
    }
    tk.input.mt = ticks(tk) - double_click_ticks;
    for (const RecordedPoint& rec : ring)
        if (rec.x >= 0) s.put_pixel(rec.x, rec.y, rec.colour);
    for (int i = 0; i < 16; ++i) s.set_palette(i, palette[i]);
    s.set_viewport(saved_viewport.x1, saved_viewport.y1, saved_viewport.x2, saved_viewport.y2,
                   saved_viewport.clip);
    mouse_cursor(tk, true);
}

}  // namespace quorla
