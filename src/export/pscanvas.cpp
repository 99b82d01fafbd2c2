#include "export/pscanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

}  // namespace

std::string PostScriptCanvas::at(CellPoint p) const {
    return fixed2(map_.x(p.x)) + " " + fixed2(map_.y(p.y));
}

void PostScriptCanvas::prologue() {
    const bool eps = setup_.format == ExportFormat::Eps;
    out_.line(eps ? "%!PS-Adobe-2.0 EPSF-1.2" : "%!PS-Adobe-2.0");
    out_.line("%%Creator: Quorla 1.35");
    out_.line("%%Title: " + printable(setup_.filename));
    if (eps) {
        out_.line("%%BoundingBox: 0 0 10000 10000");
        out_.line("%%EndComments");
    }
    for (const auto& proc : procedures) out_.line(std::string(proc[0]) + " " + std::string(proc[1]));
    out_.line("0.056 0.056 scale");
    out_.line(trunc_text(setup_.scaling.xshift + 200) + " " + trunc_text(setup_.scaling.yshift + 1700) +
              " translate");
    out_.line("0.1 setlinewidth newpath");
}

void PostScriptCanvas::epilogue() { out_.line("showpage"); }

void PostScriptCanvas::line(CellPoint a, CellPoint b) { out_.line(at(a) + " b " + at(b) + " l"); }

void PostScriptCanvas::path4(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4, std::string_view end) {
    out_.line(at(p1) + " b " + at(p2) + " n " + at(p3) + " n " + at(p4) + " " + std::string(end));
}

void PostScriptCanvas::frame(CellPoint tl, CellPoint br) { path4(tl, {br.x, tl.y}, br, {tl.x, br.y}, "r"); }

void PostScriptCanvas::box(CellPoint tl, CellPoint br) { path4(tl, {br.x, tl.y}, br, {tl.x, br.y}, "m"); }

void PostScriptCanvas::poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) {
    path4(p1, p2, p3, p4, "m");
}

void PostScriptCanvas::arc(CellPoint centre, double r, std::string_view end) {
    out_.line(at(centre) + " " + fixed2(map_.length(r)) + " 0 360 " + std::string(end));
}

void PostScriptCanvas::circle(CellPoint centre, double r) { arc(centre, r, "c"); }

void PostScriptCanvas::disc(CellPoint centre, double r) { arc(centre, r, "p"); }

void PostScriptCanvas::text(CellPoint p, double /*w*/, double h, std::string_view s) {
    // A font of size 0 has a singular matrix, which a reader may refuse: the size is at least 1.
    const double size = std::max(1.0, std::trunc(map_.length(h) * 1.5));
    out_.line("/Helvetica f " + trunc_text(size) + " s " + at(p) + " b (" + postscript_text(s) + ") t");
}

}  // namespace quorla
