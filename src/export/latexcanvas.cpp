#include "export/latexcanvas.h"

#include <algorithm>
#include <cmath>

#include "export/numberforms.h"
#include "export/textsafe.h"

namespace quorla {

long latex_font_scale(double h) {
    const double scale = std::trunc(h * 3);
    return static_cast<long>(std::clamp(scale, 1.0, 32768.0));
}

std::string LatexCanvas::at(CellPoint p) const {
    std::string s(1, '(');
    s.append(fixed2(map_.x(p.x))).append(",").append(fixed2(map_.y(p.y))).append(")");
    return s;
}

void LatexCanvas::prologue() {
    out_.line("%");
    out_.line("% Creator: Quorla 1.35");
    out_.line("% Title: " + printable(setup_.filename));
    out_.line("%");
    out_.line("\\documentstyle[bezier]{article}");
    out_.line("\\begin{document}");
    out_.line("\\unitlength=0.01mm");
    out_.line("\\linethickness{0.4pt}");
    out_.line("\\begin{picture}(10000,10000)(100,100)");
}

void LatexCanvas::epilogue() {
    out_.line("\\end{picture}");
    out_.line("\\end{document}");
}

void LatexCanvas::line(CellPoint a, CellPoint b) { out_.line("\\bezier{50}" + at(a) + at(b) + at(b)); }

void LatexCanvas::frame(CellPoint tl, CellPoint br) {
    out_.line("\\put" + at({tl.x, br.y}) + "{\\framebox(" + fixed2(map_.length(br.x - tl.x)) + "," +
              fixed2(map_.length(br.y - tl.y)) + "){}}");
}

void LatexCanvas::poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) {
    line(p1, p2);
    line(p2, p3);
    line(p3, p4);
    line(p4, p1);
}

void LatexCanvas::circle(CellPoint centre, double r) {
    out_.line("\\put" + at(centre) + "{\\circle{" + fixed2(2 * map_.length(r)) + "}}");
}

void LatexCanvas::disc(CellPoint centre, double r) {
    out_.line("\\put" + at(centre) + "{\\circle*{" + fixed2(2 * map_.length(r)) + "}}");
}

void LatexCanvas::text(CellPoint p, double /*w*/, double h, std::string_view s) {
    out_.line("\\font \\f = cmtt10 scaled " + std::to_string(latex_font_scale(map_.length(h))));
    out_.line("\\put" + at(p) + "{\\makebox(0,0)[lb]{\\f " + latex_text(s) + "}}");
}

}  // namespace quorla
