// PostScript and EPS: short procedures defined in the prologue, numbers with two decimals.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "export/canvases.h"
#include "export/numberforms.h"
#include "export/textsafe.h"

namespace quorla {
namespace {

/// The procedures that the primitives use, name and body.
constexpr std::string_view procedures[][2] = {
    {"/b", "{ moveto } def"},
    {"/n", "{ lineto } def"},
    {"/l", "{ lineto stroke newpath} def"},
    {"/r", "{ lineto closepath stroke newpath} def"},
    {"/m", "{ lineto closepath fill newpath} def"},
    {"/c", "{ arc stroke newpath} def"},
    {"/p", "{ arc fill newpath} def"},
    {"/f", "{ findfont } def"},
    {"/s", "{ scalefont setfont } def"},
    {"/t", "{ show newpath} def"},
};

std::string trunc_text(double v) { return std::to_string(static_cast<std::int64_t>(std::trunc(v))); }

constexpr double kPointsPerUnit = 0.056;  // the page scale of the prologue

/// Advance widths of Helvetica's characters 32 to 126 in its standard encoding, in thousandths of the
/// font size.
constexpr short helvetica_widths[95] = {
    278,  278, 355, 556, 556, 889, 667, 222, 333, 333, 389, 584, 278, 333, 278, 278,  //   ! .. /
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 .. ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ .. O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P .. _
    222,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` .. o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p .. ~
constexpr double widest = 1015;  // no character of the font is wider: the bound for bytes above 126
constexpr double ascent = 0.931, descent = 0.225;  // the font's reach above and below its baseline

/// How wide s is set in Helvetica of size 1.
double helvetica_width(std::string_view s) {
    double w = 0;
    for (char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        w += byte >= 32 && byte <= 126 ? helvetica_widths[byte - 32] : widest;
    }
    return w / 1000;
}

/// Widens a to hold b.
void widen(InkBox& a, const InkBox& b) {
    a.left = std::min(a.left, b.left);
    a.bottom = std::min(a.bottom, b.bottom);
    a.right = std::max(a.right, b.right);
    a.top = std::max(a.top, b.top);
}

/// The box that the drawing covers on the page, in points rounded outward: the drawing's units
/// scaled to points after the prologue's translation, widened by the texts that reach beyond it. A
/// reader that embeds the picture takes it as the picture's size, and may cut off what lies outside.
std::string page_box(const DrawingSetup& setup) {
    const double x0 = std::trunc(setup.scaling.xshift + 200), y0 = std::trunc(setup.scaling.yshift + 1700);
    InkBox ink{0, 0, double(setup.box.maxx - setup.box.minx) * setup.scaling.expscale,
               double(setup.box.maxy - setup.box.miny) * setup.scaling.expscale};
    if (setup.text_ink) widen(ink, *setup.text_ink);
    const auto down = [](double u) { return std::to_string(std::int64_t(std::floor(u * kPointsPerUnit))); };
    const auto up = [](double u) { return std::to_string(std::int64_t(std::ceil(u * kPointsPerUnit))); };
    return down(x0 + ink.left) + " " + down(y0 + ink.bottom) + " " + up(x0 + ink.right) + " " +
           up(y0 + ink.top);
}

class PostScriptCanvas final : public FormatCanvas {
  public:
    using FormatCanvas::FormatCanvas;

    void prologue() override {
        const bool eps = setup_.format == ExportFormat::Eps;
        out_.line(eps ? "%!PS-Adobe-2.0 EPSF-1.2" : "%!PS-Adobe-2.0");
        out_.line("%%Creator: Quorla 1.35");
        out_.line("%%Title: " + printable(setup_.filename));
        if (eps) {
            out_.line("%%BoundingBox: " + page_box(setup_));
            out_.line("%%EndComments");
        }
        for (const auto& proc : procedures) out_.line(std::string(proc[0]) + " " + std::string(proc[1]));
        if (setup_.high_text) cp437_font();
        out_.line("0.056 0.056 scale");
        out_.line(trunc_text(setup_.scaling.xshift + 200) + " " + trunc_text(setup_.scaling.yshift + 1700) +
                  " translate");
        out_.line("0.1 setlinewidth newpath");
    }

    void epilogue() override { out_.line("showpage"); }

    void line(CellPoint a, CellPoint b) override { out_.line(at(a) + " b " + at(b) + " l"); }

    void frame(CellPoint tl, CellPoint br) override { path4(tl, {br.x, tl.y}, br, {tl.x, br.y}, "r"); }

    void box(CellPoint tl, CellPoint br) override { path4(tl, {br.x, tl.y}, br, {tl.x, br.y}, "m"); }

    void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) override { path4(p1, p2, p3, p4, "m"); }

    void circle(CellPoint centre, double r) override { arc(centre, r, "c"); }

    void disc(CellPoint centre, double r) override { arc(centre, r, "p"); }

    void text(CellPoint p, double /*w*/, double h, std::string_view s) override {
        out_.line("/Helvetica f " + trunc_text(postscript_font_size(map_, h)) + " s " + at(p) + " b (" +
                  postscript_text(s) + ") t");
    }

  private:
    /// Gives the text font the letters of code page 437 in codes 128 to 255, as the screen shows them.
    void cp437_font() {
        out_.line(
            "/Helvetica findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall");
        out_.line("/Encoding StandardEncoding 256 array copy def Encoding 128");
        for (const std::string& names : postscript_cp437_glyphs()) out_.line(names);
        out_.line("putinterval currentdict end /Helvetica exch definefont pop");
    }

    /// The mapped point, X " " Y.
    std::string at(CellPoint p) const { return fixed2(map_.x(p.x)) + " " + fixed2(map_.y(p.y)); }

    /// A closed path through four corners, ended by the procedure `end` ("r" outline, "m" filled).
    void path4(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4, std::string_view end) {
        out_.line(at(p1) + " b " + at(p2) + " n " + at(p3) + " n " + at(p4) + " " + std::string(end));
    }

    /// A full circle, ended by the procedure `end` ("c" outline, "p" filled).
    void arc(CellPoint centre, double r, std::string_view end) {
        out_.line(at(centre) + " " + fixed2(map_.length(r)) + " 0 360 " + std::string(end));
    }
};

}  // namespace

double postscript_font_size(const ExportMapping& map, double h) {
    // A font of size 0 has a singular matrix, which a reader may refuse: the size is at least 1.
    return std::max(1.0, std::trunc(map.length(h) * 1.5));
}

void PostScriptTextInk::text(CellPoint at, double /*w*/, double h, std::string_view s) {
    const double size = postscript_font_size(map_, h);
    const double x = map_.x(at.x), y = map_.y(at.y);
    const InkBox reach{x, y - descent * size, x + helvetica_width(printable(s)) * size, y + ascent * size};
    if (ink_)
        widen(*ink_, reach);
    else
        ink_ = reach;
}

std::unique_ptr<Canvas> postscript_canvas(ExportText& out, const DrawingSetup& setup) {
    return std::make_unique<PostScriptCanvas>(out, setup);
}

}  // namespace quorla
