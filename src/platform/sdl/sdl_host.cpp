#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#include "base/cp437.h"
#include "platform/sdl/x11_errors.h"

namespace quorla {
namespace {

constexpr const char* window_title = "Quorla 1.35";

/// PC scan codes of the letters, for Alt and a letter.
int letter_scan_code(char c) {
    static constexpr int codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    return codes[c - 'a'];
}

/// PC scan codes of keys that type no character; 0 for keys that type one.
int extended_scan_code(SDL_Keycode key, Uint16 mod) {
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    switch (key) {
        case SDLK_F1:
        case SDLK_F2:
        case SDLK_F3:
        case SDLK_F4:
        case SDLK_F5:
        case SDLK_F6:
        case SDLK_F7:
        case SDLK_F8:
        case SDLK_F9:
        case SDLK_F10:
            return 59 + static_cast<int>(key - SDLK_F1);
        case SDLK_F11:
            return 133;
        case SDLK_F12:
            return 134;
        case SDLK_HOME:
            return ctrl ? 119 : 71;
        case SDLK_UP:
            return 72;
        case SDLK_PAGEUP:
            return ctrl ? 132 : 73;
        case SDLK_LEFT:
            return ctrl ? 115 : 75;
        case SDLK_RIGHT:
            return ctrl ? 116 : 77;
        case SDLK_END:
            return ctrl ? 117 : 79;
        case SDLK_DOWN:
            return 80;
        case SDLK_PAGEDOWN:
            return ctrl ? 118 : 81;
        case SDLK_INSERT:
            return 82;
        case SDLK_DELETE:
            return 83;
        default:
            return 0;
    }
}

/// Keys that type a control character whatever the layout says.
int control_character(SDL_Keycode key, Uint16 mod) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_ESCAPE:
            return 27;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return (mod & KMOD_SHIFT) ? 0 : 9;
        default:
            break;
    }
    if ((mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_MODE)) && key >= SDLK_a && key <= SDLK_z)
        return static_cast<int>(key - SDLK_a) + 1;
    return 0;
}

/// The keypad types its digits, point, plus and minus whatever the state of Num Lock.
int keypad_character(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return '1' + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_KP_0:
            return '0';
        case SDL_SCANCODE_KP_PLUS:
            return '+';
        case SDL_SCANCODE_KP_MINUS:
            return '-';
        case SDL_SCANCODE_KP_MULTIPLY:
            return '*';
        case SDL_SCANCODE_KP_DIVIDE:
            return '/';
        case SDL_SCANCODE_KP_PERIOD:
            return '.';
        default:
            return 0;
    }
}

/// Standard error goes to /dev/null while this lives. The sound libraries under SDL report a missing
/// sound card there in many lines; the program's answer to that is silence.
class QuietStderr {
  public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
};

/// Where the picture stands in the window: the largest whole scale that fits (at least 1), centred.
struct Placement {
    int scale = 1;
    int x = 0, y = 0;  // the window position of the picture's top left corner
};

/// A square wave for the speaker, written by the audio thread.
struct Speaker {
    std::atomic<int> hz{0};
    double phase = 0;
    int rate = 44100;
};

void speaker_callback(void* user, Uint8* stream, int len) {
    auto* sp = static_cast<Speaker*>(user);
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int n = len / 2;
    const int hz = sp->hz.load();
    for (int i = 0; i < n; ++i) {
        if (hz <= 0) {
            out[i] = 0;
            continue;
        }
        sp->phase += static_cast<double>(hz) / sp->rate;
        if (sp->phase >= 1) sp->phase -= 1;
        out[i] = sp->phase < 0.5 ? 3000 : -3000;
    }
}

class SdlHost : public Host {
  public:
    ~SdlHost() override {
        if (audio_) SDL_CloseAudioDevice(audio_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool open(std::string& cause);

    void present(const Screen& screen) override {
        std::swap(rgb_, shown_);
        screen.to_rgb(rgb_);
        show_picture(false);
    }

    std::optional<InputEvent> next_event() override {
        pump();
        if (queue_.empty()) return std::nullopt;
        InputEvent e = queue_.front();
        queue_.pop_front();
        return e;
    }

    void wait_until(std::int64_t deadline_ms) override {
        pump();
        if (!queue_.empty()) return;
        const std::int64_t now = now_ms();
        if (deadline_ms >= 0 && deadline_ms <= now) return;
        const int timeout =
            deadline_ms < 0 ? 1000 : static_cast<int>(std::min<std::int64_t>(deadline_ms - now, 1000));
        SDL_Event ev;
        if (SDL_WaitEventTimeout(&ev, timeout)) translate(ev);
    }

    // SDL's own clock, so that the time stamps of its events can be compared with it.
    std::int64_t now_ms() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }

    CivilTime local_time() override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm tm{};
        localtime_r(&t, &tm);
        CivilTime c;
        c.year = tm.tm_year + 1900, c.month = tm.tm_mon + 1, c.day = tm.tm_mday, c.weekday = tm.tm_wday;
        c.hour = tm.tm_hour, c.minute = tm.tm_min, c.second = tm.tm_sec;
        c.millisecond = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
        return c;
    }

    void warp_pointer(int x, int y) override {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Placement at = place(ww, wh);
        SDL_WarpMouseInWindow(window_, at.x + x * at.scale + at.scale / 2,
                              at.y + y * at.scale + at.scale / 2);
        pointer_x_ = x, pointer_y_ = y;
    }

    void show_pointer(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

    void tone(int hz) override {
        // The sound device is opened at the first tone: a session that never beeps never touches it.
        if (hz > 0 && !speaker_tried_) open_speaker();
        if (audio_) speaker_.hz.store(hz);
    }

  private:
    /// Puts the last picture presented into the window, at the window's present scale: only the rows
    /// that differ from the picture shown before, unless `whole` or the window is new or resized.
    /// A fast run changes a few rows of counters between its frames; drawing and sending just those
    /// keeps a frame from costing the run the time of a whole window.
    void show_picture(bool whole);
    /// The window's scale and the position of the picture in it, for a window of w x h pixels.
    static Placement place(int w, int h);
    /// Window coordinates to screen coordinates.
    void set_pointer_from_window(int x, int y) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const Placement at = place(w, h);
        set_pointer(floor_div(x - at.x, at.scale), floor_div(y - at.y, at.scale));
    }
    static int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

    void pump() {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) translate(ev);
    }

    void push(InputEvent::Kind kind, int code = 0, int button = 0) {
        InputEvent e;
        e.kind = kind;
        e.x = pointer_x_, e.y = pointer_y_;
        e.code = code, e.button = button;
        e.time_ms = event_time_;
        queue_.push_back(e);
    }

    void set_pointer(int x, int y) {
        pointer_x_ = std::clamp(x, 0, Screen::max_x);
        pointer_y_ = std::clamp(y, 0, Screen::max_y);
    }

    void open_speaker() {
        speaker_tried_ = true;
        const QuietStderr quiet;  // a machine without a sound card is answered with silence, not noise
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // silence where there is no audio
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = speaker_callback;
        want.userdata = &speaker_;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!audio_) return;
        speaker_.rate = have.freq;
        SDL_PauseAudioDevice(audio_, 0);
    }

    void translate(const SDL_Event& ev);
    void key_down(const SDL_KeyboardEvent& k);
    void text_input(const char* utf8);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's pixels as last drawn into
    int surface_w_ = 0, surface_h_ = 0;
    bool window_current_ = false;  // the window holds the picture shown last: only changes need sending
    SDL_AudioDeviceID audio_ = 0;
    bool speaker_tried_ = false;  // the sound device was asked for once already
    Speaker speaker_;
    std::vector<std::uint8_t> rgb_;    // the picture presented last, three bytes a pixel
    std::vector<std::uint8_t> shown_;  // the picture presented before it
    std::vector<Uint32> line_;         // one row of the picture at the window's scale
    std::deque<InputEvent> queue_;
    int pointer_x_ = 0, pointer_y_ = 0;
    std::int64_t event_time_ = -1;  // time stamp of the event being translated
    bool text_suppressed_ = false;  // the last key down already gave its code; drop its text
};

void SdlHost::translate(const SDL_Event& ev) {
    // The event's 32-bit time stamp, widened against the 64-bit clock it was read from.
    const Uint64 now = SDL_GetTicks64();
    event_time_ =
        static_cast<std::int64_t>(now - static_cast<Uint32>(static_cast<Uint32>(now) - ev.common.timestamp));
    switch (ev.type) {
        case SDL_QUIT:
            push(InputEvent::Kind::Close);
            break;
        case SDL_MOUSEMOTION:
            set_pointer_from_window(ev.motion.x, ev.motion.y);
            push(InputEvent::Kind::Motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT) break;
            set_pointer_from_window(ev.button.x, ev.button.y);
            push(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, 0,
                 ev.button.button == SDL_BUTTON_LEFT ? 1 : 2);
            break;
        case SDL_KEYDOWN:
            key_down(ev.key);
            break;
        case SDL_KEYUP:
            push(InputEvent::Kind::KeyUp);
            break;
        case SDL_TEXTINPUT:
            text_input(ev.text.text);
            break;
        case SDL_WINDOWEVENT:
            // A window that was resized, uncovered or restored holds a stale picture, or none: it gets
            // the whole picture again at once, without waiting for input to draw anything.
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                show_picture(true);
            break;
        default:
            break;
    }
}

void SdlHost::key_down(const SDL_KeyboardEvent& k) {
    text_suppressed_ = false;
    const SDL_Keycode key = k.keysym.sym;
    const Uint16 mod = k.keysym.mod;
    const bool alt = (mod & KMOD_LALT) != 0 && !(mod & KMOD_MODE);  // AltGr types characters
    if (alt && key >= SDLK_a && key <= SDLK_z) {
        push(InputEvent::Kind::ExtendedKey, letter_scan_code(static_cast<char>(key)));
        text_suppressed_ = true;
        return;
    }
    if (const int scan = extended_scan_code(key, mod); scan != 0) {
        push(InputEvent::Kind::ExtendedKey, scan);
        text_suppressed_ = true;
        return;
    }
    if (const int c = keypad_character(k.keysym.scancode); c != 0) {
        push(InputEvent::Kind::Character, c);
        text_suppressed_ = true;
        return;
    }
    if (key == SDLK_TAB && (mod & KMOD_SHIFT)) {
        push(InputEvent::Kind::ExtendedKey, 15);
        text_suppressed_ = true;
        return;
    }
    if (const int c = control_character(key, mod); c != 0) {
        push(InputEvent::Kind::Character, c);
        text_suppressed_ = true;
    }
}

void SdlHost::text_input(const char* utf8) {
    if (text_suppressed_) {
        text_suppressed_ = false;
        return;
    }
    // Decode UTF-8 and hand each character over in code page 437.
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        char32_t c = *s;
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        c &= extra == 0 ? 0x7F : extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07;
        ++s;
        for (; extra > 0 && (*s & 0xC0) == 0x80; --extra, ++s) c = (c << 6) | (*s & 0x3F);
        const std::uint8_t code = cp437_from_unicode(c);
        if (code >= 1 && code <= 254) push(InputEvent::Kind::Character, code);
    }
}

/// The largest whole scale that fits the display comfortably (with room for the desktop's frame).
int window_scale(const SDL_Rect& usable, const SDL_Rect& full, bool& fill_display) {
    fill_display = full.w <= Screen::width || full.h <= Screen::height;
    if (fill_display) return 1;
    const int by_width = (usable.w * 9 / 10) / Screen::width;
    const int by_height = (usable.h * 9 / 10) / Screen::height;
    return std::max(1, std::min(by_width, by_height));
}

bool SdlHost::open(std::string& cause) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM end the program at once
    // On a desktop without graphics acceleration, Mesa's software rasteriser draws each frame with a
    // thread on every core. The frame is small, and waking them all four times a second takes a fast
    // run several percent of its speed: one thread draws it (unless the user chose otherwise).
    setenv("LP_NUM_THREADS", "1", 0);
    tolerate_messages_to_closed_windows();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        cause = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    // On X11 the window's pixels are the program's own and go to the display through shared memory,
    // only the rectangles that changed; SDL would otherwise draw the whole window through OpenGL at
    // every frame (unless the user chose otherwise).
    if (const char* d = SDL_GetCurrentVideoDriver(); d && std::strcmp(d, "x11") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL falls back to an invisible driver when there is no display; that is no display unless asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        cause = std::string("no display: SDL chose its \"") + driver + "\" driver";
        return false;
    }
    SDL_Rect usable{0, 0, 1280, 1024}, full{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_GetDisplayBounds(0, &full);
    bool fill_display = false;
    const int scale = window_scale(usable, full, fill_display);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fill_display ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               Screen::width * scale, Screen::height * scale, flags);
    if (!window_) {
        cause = std::string("SDL window: ") + SDL_GetError();
        return false;
    }
    // A window smaller than the screen would cut off the dialogs at its right and bottom edges.
    if (!fill_display) SDL_SetWindowMinimumSize(window_, Screen::width, Screen::height);
    if (!SDL_GetWindowSurface(window_)) {
        cause = std::string("SDL window surface: ") + SDL_GetError();
        return false;
    }
    SDL_StartTextInput();
    return true;
}

Placement SdlHost::place(int w, int h) {
    Placement at;
    at.scale = std::max(1, std::min(w / Screen::width, h / Screen::height));
    at.x = (w - Screen::width * at.scale) / 2;
    at.y = (h - Screen::height * at.scale) / 2;
    return at;
}

void SdlHost::show_picture(bool whole) {
    if (rgb_.empty()) return;
    whole = whole || !window_current_;
    window_current_ = false;                         // until the picture is in the window
    SDL_Surface* s = SDL_GetWindowSurface(window_);  // made anew after a resize
    if (!s) return;
    if (s != surface_ || s->w != surface_w_ || s->h != surface_h_ || shown_.size() != rgb_.size())
        whole = true;
    surface_ = s, surface_w_ = s->w, surface_h_ = s->h;
    const Placement at = place(s->w, s->h);
    const int bytes = s->format->BytesPerPixel;
    // The visible columns of a row at the window's scale.
    const int from = std::max(0, -at.x), to = std::min(Screen::width * at.scale, s->w - at.x);
    if (from >= to) return;
    line_.resize(static_cast<std::size_t>(Screen::width) * at.scale);
    const auto row_changed = [&](int y) {
        const std::size_t n = Screen::width * 3, o = static_cast<std::size_t>(y) * n;
        return whole || std::memcmp(&rgb_[o], &shown_[o], n) != 0;
    };
    const auto draw_row = [&](int y) {
        const std::uint8_t* in = &rgb_[static_cast<std::size_t>(y) * Screen::width * 3];
        Uint32 last_rgb = ~0u, mapped = 0;
        for (int x = 0; x < Screen::width; ++x, in += 3) {
            const Uint32 rgb = (Uint32{in[0]} << 16) | (Uint32{in[1]} << 8) | in[2];
            if (rgb != last_rgb) last_rgb = rgb, mapped = SDL_MapRGB(s->format, in[0], in[1], in[2]);
            std::fill_n(&line_[static_cast<std::size_t>(x) * at.scale], at.scale, mapped);
        }
        for (int dy = 0; dy < at.scale; ++dy) {
            const int wy = at.y + y * at.scale + dy;
            if (wy < 0 || wy >= s->h) continue;
            auto* out = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(wy) * s->pitch +
                        static_cast<std::ptrdiff_t>(at.x + from) * bytes;
            if (bytes == 4) {
                std::memcpy(out, &line_[from], static_cast<std::size_t>(to - from) * 4);
            } else {
                for (int x = from; x < to; ++x, out += bytes)
                    std::memcpy(out, &line_[x], bytes);  // little-endian
            }
        }
    };
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    // Each run of changed rows is drawn and sent as one rectangle.
    std::vector<SDL_Rect> rects;
    for (int y = 0; y < Screen::height;) {
        if (!row_changed(y)) {
            ++y;
            continue;
        }
        const int first = y;
        for (; y < Screen::height && row_changed(y); ++y) draw_row(y);
        const int top = std::max(0, at.y + first * at.scale), bottom = std::min(s->h, at.y + y * at.scale);
        if (top < bottom) rects.push_back(SDL_Rect{at.x + from, top, to - from, bottom - top});
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (whole) {
        window_current_ = SDL_UpdateWindowSurface(window_) == 0;
    } else {
        window_current_ = rects.empty() || SDL_UpdateWindowSurfaceRects(window_, rects.data(),
                                                                        static_cast<int>(rects.size())) == 0;
    }
}

}  // namespace

std::unique_ptr<Host> open_sdl_host(std::string& cause) {
    auto host = std::make_unique<SdlHost>();
    if (!host->open(cause)) return nullptr;
    return host;
}

}  // namespace quorla
