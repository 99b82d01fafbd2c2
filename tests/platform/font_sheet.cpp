// Draws both fonts on one sheet and writes it as a PPM picture, so that their shapes can be looked at:
// every code of the 8 x 8 font, text in it, and the small font at several scales.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace quorla {
namespace {

constexpr int sheet_width = 1000;
constexpr int sheet_height = 1000;

// Pixels lie row by row from the top, three bytes each, all black at first. That is the layout the
// body of a P6 picture needs, so main can write the vector out in one piece.
struct Sheet {
    std::vector<unsigned char> rgb = std::vector<unsigned char>(sheet_width * sheet_height * 3, 0);
    void plot(int x, int y, unsigned char r, unsigned char g, unsigned char b) {
        // Anything off the sheet is dropped here, so the drawing functions need no clipping.
        // Without the test on x, pixel (1000, 0) would land on the first pixel of row 1, and a y
        // that is too large would write past the vector.
        if (x < 0 || y < 0 || x >= sheet_width || y >= sheet_height) return;
        unsigned char* p = &rgb[static_cast<std::size_t>((y * sheet_width + x) * 3)];
        p[0] = r, p[1] = g, p[2] = b;
    }
    void white(int x, int y) { plot(x, y, 255, 255, 255); }
};

void draw_glyph8(Sheet& sheet, int x, int y, std::uint8_t code) {
    const auto& rows = glyph8x8(code);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Bit 7 is the leftmost column: a row byte of 0x81 sets columns 0 and 7. Clear bits
            // draw nothing, so what lies under a glyph stays visible.
            if (rows[static_cast<std::size_t>(r)] & (0x80 >> c)) sheet.white(x + c, y + r);
        }
    }
}

void text8(Sheet& sheet, int x, int y, std::string_view text) {
    for (char ch : text) {
        // char may be signed, and then \x94 would be -108; the cast gives code 148 either way.
        draw_glyph8(sheet, x, y, static_cast<std::uint8_t>(ch));
        x += 8;
    }
}

// Bresenham's line in whole numbers, both ends drawn. From (0, 0) to (2, 1), dx = 2, dy = -1 and
// err = 1, and the pixels are (0, 0), (1, 1), (2, 1). dy is kept negative so that one error term
// serves every direction.
void line(Sheet& sheet, int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        sheet.white(x1, y1);
        // The end is tested after plotting, so a line of no length still leaves a dot.
        if (x1 == x2 && y1 == y2) return;
        // Both tests use the error as it was before this step; the first one may change err, and a
        // diagonal step needs both to pass.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

// The cell's top left at (x, y); a unit u lands on pixel x + round(u * scale / 4).
int stroke_text(Sheet& sheet, int x, int y, double scale, std::string_view text) {
    auto px = [scale](int origin, int units) {
        return origin + static_cast<int>(std::lround(units * scale / stroke_units_per_pixel));
    };
    for (char ch : text) {
        const StrokeGlyph& glyph = stroke_glyph(static_cast<std::uint8_t>(ch));
        // A path has to begin with the pen up, or its first line would start at the sheet's corner
        // (0, 0).
        struct {
            int x = 0, y = 0;
        } prev;
        for (const StrokePoint& p : glyph.path) {
            const int hx = px(x, p.x), hy = px(y, p.y);
            if (p.pen_down) line(sheet, prev.x, prev.y, hx, hy);
            // A point with the pen up draws nothing but still moves prev, which is how a glyph
            // starts a separate stroke.
            prev.x = hx, prev.y = hy;
        }
        // The advance is rounded for each character: 24 units at scale 0.7 are 4.2 pixels, so the
        // cells stand 4 apart.
        x = px(x, glyph.advance);
    }
    return x;
}

void grey_rule(Sheet& sheet, int y) {
    for (int x = 0; x < sheet_width; ++x) sheet.plot(x, y, 60, 60, 90);
}

std::string codes(int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c) s += static_cast<char>(c);
    return s;
}

void draw_sheet(Sheet& sheet) {
    for (int code = 0; code < 256; ++code) {  // every code, on a grid with 4 pixels between cells
        const int cx = 8 + (code % 32) * 12, cy = 8 + (code / 32) * 12;
        // The top and left edges are drawn one pixel outside the cell, so they never touch the
        // glyph's own 8 x 8 pixels.
        for (int i = -1; i <= 8; ++i)
            sheet.plot(cx + i, cy - 1, 40, 40, 70), sheet.plot(cx - 1, cy + i, 40, 40, 70);
        draw_glyph8(sheet, cx, cy, static_cast<std::uint8_t>(code));
    }
    text8(sheet, 400, 8, "The quick brown fox jumps over");
    text8(sheet, 400, 18, "the lazy dog. 0123456789 O0 Il1");
    text8(sheet, 400, 28, "THE QUICK BROWN FOX: (x+y)*2=[z]");
    // The literal is split before the e because a hex escape takes every hex digit that follows;
    // \xe1e would be read as one escape.
    text8(sheet, 400, 38,
          "Gr\x94\xe1"
          "e, \x84rger, na\x8bve, Se\xa4or, \x8ftre");
    // This row and the next two stand exactly 8 pixels apart, so the box lines should join from
    // row to row.
    text8(sheet, 400, 48,
          "\xc9\xcd\xcd\xcb\xcd\xcd\xbb \xda\xc4\xc4\xc2\xc4\xc4\xbf \xb3\x11 \xba\x10 \xdd\x10 \x10\x10");
    text8(sheet, 400, 56,
          "\xcc\xcd\xcd\xce\xcd\xcd\xb9 \xc3\xc4\xc4\xc5\xc4\xc4\xb4 \x1e\x1f\x11\x10\x19 \xb0\xb1\xb2\xdb");
    text8(sheet, 400, 64,
          "\xc8\xcd\xcd\xca\xcd\xcd\xbc \xc0\xc4\xc4\xc1\xc4\xc4\xd9 \xe6=1.5 chi\xfd \xe0\xe1\xe3\xe4");
    text8(sheet, 400, 76, "File  Test  Solve  Options  Help");
    grey_rule(sheet, 210);
    const double scales[] = {0.7, 1.0, 1.4, 2.0};
    int y = 216;
    for (double s : scales) {
        stroke_text(sheet, 8, y, s, codes(32, 79));
        // The row step is cut to whole pixels: at scale 0.7 it is 8 + 2 = 10, at 1.4 it is 16 + 2
        // = 18.
        y += static_cast<int>(12 * s) + 2;
        stroke_text(sheet, 8, y, s, codes(80, 126));
        y += static_cast<int>(12 * s) + 2;
        stroke_text(sheet, 8, y, s,
                    "place p12 transition t3 mean=0.699 chi\xfd"
                    "fit \xe6 test-value");
        y += static_cast<int>(12 * s) + 2;
        // Codes 176 to 223, the shades, box drawing and blocks, are left out.
        stroke_text(sheet, 8, y, s, codes(128, 175) + codes(224, 254));
        y += static_cast<int>(12 * s) + 6;
    }
    grey_rule(sheet, y);
    stroke_text(sheet, 8, y + 4, 3.0, "Places p1 q2: Mean 12.5 \x81\x94\x84");
    stroke_text(sheet, 8, y + 44, 3.0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    stroke_text(sheet, 8, y + 84, 3.0, "abcdefghijklmnopqrstuvwxyz 0123456789");
    stroke_text(sheet, 8, y + 124, 7.0, "Quorla 1.35");
}

}  // namespace
}  // namespace quorla

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "font_sheet.ppm";
    quorla::Sheet sheet;
    quorla::draw_sheet(sheet);
    // Binary mode keeps the C library from changing pixel bytes that happen to equal a newline.
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", quorla::sheet_width, quorla::sheet_height);
    const bool ok = std::fwrite(sheet.rgb.data(), 1, sheet.rgb.size(), out) == sheet.rgb.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too, since buffered bytes may fail to reach the disk only then.
    return std::fclose(out) == 0 && ok ? 0 : 1;
}
