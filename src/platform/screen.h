// The screen: a 640 x 480 frame buffer of 16 colours with its palette, colour registers and the drawing
// operations that the program uses. All drawing is the program's own, so a picture is the same everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorla {

/// A point of the screen or of a polygon.
struct Point {
    int x = 0;
    int y = 0;
};

/// The current viewport: screen coordinates of its corners and whether drawing is clipped to it.
struct Viewport {
    int x1 = 0, y1 = 0, x2 = 639, y2 = 479;
    bool clip = true;
};

enum class WriteMode : std::uint8_t { Copy = 0, Xor = 1 };

/// Line styles keep their codes: 0 solid, 1 dotted, 2 centre, 3 dashed, 4 the user's pattern.
enum class LineStyle : std::uint8_t { Solid = 0, Dotted = 1, Center = 2, Dashed = 3, User = 4 };

/// Fill patterns: 0 fills with the background colour, 1 solid; 12 is the user's 8 x 8 pattern.
enum class FillPattern : std::uint8_t { Empty = 0, Solid = 1 };

/// Fonts: 0 the 8 x 8 bitmap font, 2 the small stroked font.
enum class Font : std::uint8_t { Default = 0, Small = 2 };

/// Text direction: 0 horizontal, 1 vertical reading upwards.
enum class TextDirection : std::uint8_t { Horizontal = 0, Vertical = 1 };

/// How an image is put back.
enum class PutOp : std::uint8_t { Copy = 0, Xor = 1, Or = 2, And = 3, Not = 4 };

/// A rectangle of pixels taken from the screen.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // colour indices, row by row
};

/// One colour register: 6-bit red, green, blue.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

/// Text settings as the drawing routines see them.
struct TextSettings {
    Font font = Font::Default;
    TextDirection direction = TextDirection::Horizontal;
    int size = 1;                                      // magnification of the bitmap font
    int mult_x = 1, div_x = 1, mult_y = 1, div_y = 1;  // user scale of the stroked font
};

class Screen {
  public:
    static constexpr int width = 640;
    static constexpr int height = 480;
    static constexpr int max_x = width - 1;  // GetMaxX
    static constexpr int max_y = height - 1;

    Screen();

    // --- state ---
    void set_viewport(int x1, int y1, int x2, int y2, bool clip);
    void set_full_viewport() { set_viewport(0, 0, max_x, max_y, true); }
    const Viewport& viewport() const { return viewport_; }
    void set_color(std::uint8_t c) { color_ = c & 15; }
    std::uint8_t color() const { return color_; }
    void set_bk_color(std::uint8_t c) { bk_color_ = c & 15; }
    std::uint8_t bk_color() const { return bk_color_; }
    void set_write_mode(WriteMode m) { write_mode_ = m; }
    WriteMode write_mode() const { return write_mode_; }
    /// Style, the 16-bit pattern used with LineStyle::User, and thickness 1 or 3.
    void set_line_style(LineStyle style, std::uint16_t pattern, int thickness);
    void set_fill_style(FillPattern pattern, std::uint8_t color);
    void set_text_style(Font font, TextDirection direction, int size);
    void set_user_char_size(int mult_x, int div_x, int mult_y, int div_y);
    const TextSettings& text_settings() const { return text_; }

    // --- drawing, in viewport coordinates ---
    void put_pixel(int x, int y, std::uint8_t c);  // ignores the write mode, like the hardware
    std::uint8_t get_pixel(int x, int y) const;    // 0 outside the screen
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void bar(int x1, int y1, int x2, int y2);  // filled with the fill style, no outline
    void circle(int x, int y, int radius);
    /// Arc counter-clockwise from start to end angle in degrees (0 = east), in the line colour.
    void arc(int x, int y, int start_angle, int end_angle, int radius);
    void pie_slice(int x, int y, int start_angle, int end_angle, int radius);
    void fill_ellipse(int x, int y, int rx, int ry);
    void fill_poly(const std::vector<Point>& points);
    void flood_fill(int x, int y, std::uint8_t border);
    Image get_image(int x1, int y1, int x2, int y2) const;
    void put_image(int x, int y, const Image& image, PutOp op);
    void clear_viewport();  // fills the viewport with the background colour

    // --- text ---
    void out_text_xy(int x, int y, std::string_view text);
    int text_width(std::string_view text) const;

    // --- palette and colour registers ---
    void set_palette(int index, std::uint8_t value);  // palette entry (0..15) := colour register 0..63
    std::uint8_t get_palette(int index) const { return palette_[index & 15]; }
    const std::array<std::uint8_t, 16>& palette() const { return palette_; }
    void set_rgb(int reg, Rgb rgb) { dac_[reg & 255] = rgb; }
    Rgb get_rgb(int reg) const { return dac_[reg & 255]; }
    /// A colour register that changes per scan line for the next frames shown (the logo's gradient):
    /// line first + i shows values[i]; nothing is changed outside those lines.
    void set_raster(int reg, int first_line, std::vector<Rgb> values);
    void clear_raster();

    /// Colour indices of the whole screen, row by row.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// The frame in 8-bit RGB, three bytes a pixel, as the display shows it.
    void to_rgb(std::vector<std::uint8_t>& out) const;
    /// Rises with every change of pixels or colours, so a display can skip unchanged frames.
    std::uint64_t generation() const { return generation_; }

  private:
    void plot(int x, int y);  // one pixel in viewport coordinates, colour and write mode
    void plot_abs(int x, int y, std::uint8_t c, WriteMode mode);
    void thin_line(int x1, int y1, int x2, int y2, bool patterned);
    /// The colour a fill puts down: the fill colour, or the background for the empty pattern.
    std::uint8_t fill_paint() const { return fill_pattern_ == FillPattern::Solid ? fill_color_ : bk_color_; }
    void hspan(int y, int x1, int x2, bool use_fill);  // viewport coordinates
    bool visible(int ax, int ay) const;                // absolute coordinates inside screen and clip

    std::vector<std::uint8_t> pixels_;
    Viewport viewport_;
    std::uint8_t color_ = 15;
    std::uint8_t bk_color_ = 0;
    WriteMode write_mode_ = WriteMode::Copy;
    LineStyle line_style_ = LineStyle::Solid;
    std::uint16_t line_pattern_ = 0xFFFF;
    int thickness_ = 1;
    FillPattern fill_pattern_ = FillPattern::Solid;
    std::uint8_t fill_color_ = 15;
    TextSettings text_;
    std::array<std::uint8_t, 16> palette_{};
    std::array<Rgb, 256> dac_{};
    int raster_reg_ = -1;
    int raster_first_ = 0;
    std::vector<Rgb> raster_;
    std::uint64_t generation_ = 0;
};

}  // namespace quorla
