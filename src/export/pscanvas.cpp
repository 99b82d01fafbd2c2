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

/// The box that the drawing covers on the page, in points rounded outward: the drawing's units
/// scaled to points after the prologue's translation. A reader that embeds the picture takes it
/// as the picture's size.
std::string page_box(const DrawingSetup& setup) {
    const double x0 = std::trunc(setup.scaling.xshift + 200), y0 = std::trunc(setup.scaling.yshift + 1700);
    const double w = double(setup.box.maxx - setup.box.minx) * setup.scaling.expscale;
    const double h = double(setup.box.maxy - setup.box.miny) * setup.scaling.expscale;
    const auto down = [](double u) { return std::to_string(std::int64_t(std::floor(u * kPointsPerUnit))); };
    const auto up = [](double u) { return std::to_string(std::int64_t(std::ceil(u * kPointsPerUnit))); };
    return down(x0) + " " + down(y0) + " " + up(x0 + w) + " " + up(y0 + h);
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
        // A font of size 0 has a singular matrix, which a reader may refuse: the size is at least 1.
        const double size = std::max(1.0, std::trunc(map_.length(h) * 1.5));
        out_.line("/Helvetica f " + trunc_text(size) + " s " + at(p) + " b (" + postscript_text(s) + ") t");
    }

  private:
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

std::unique_ptr<Canvas> postscript_canvas(ExportText& out, const DrawingSetup& setup) {
    return std::make_unique<PostScriptCanvas>(out, setup);
}

}  // namespace quorla
