// LaTeX picture: a complete document with one picture environment, in units of 0.01 mm.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "export/canvases.h"
#include "export/numberforms.h"
#include "export/textsafe.h"

namespace quorla {
namespace {

/// The fonts that `latex_text` may switch to, by the name it uses.
constexpr std::pair<std::string_view, std::string_view> extra_fonts[] = {
    {"\\fm", "cmmi10"}, {"\\fy", "cmsy10"}, {"\\ft", "cmti10"}};

class LatexCanvas final : public FormatCanvas {
  public:
    using FormatCanvas::FormatCanvas;

    void prologue() override {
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

    void epilogue() override {
        out_.line("\\end{picture}");
        out_.line("\\end{document}");
    }

    void line(CellPoint a, CellPoint b) override { out_.line("\\bezier{50}" + at(a) + at(b) + at(b)); }

    void frame(CellPoint tl, CellPoint br) override {
        out_.line("\\put" + at({tl.x, br.y}) + "{\\framebox(" + fixed2(map_.length(br.x - tl.x)) + "," +
                  fixed2(map_.length(br.y - tl.y)) + "){}}");
    }

    void box(CellPoint tl, CellPoint br) override { frame(tl, br); }  // the picture gets no fill

    void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) override {
        line(p1, p2);
        line(p2, p3);
        line(p3, p4);
        line(p4, p1);
    }

    void circle(CellPoint centre, double r) override {
        out_.line("\\put" + at(centre) + "{\\circle{" + fixed2(2 * map_.length(r)) + "}}");
    }

    void disc(CellPoint centre, double r) override {
        out_.line("\\put" + at(centre) + "{\\circle*{" + fixed2(2 * map_.length(r)) + "}}");
    }

    void text(CellPoint p, double /*w*/, double h, std::string_view s) override {
        const std::string scale = std::to_string(latex_font_scale(map_.length(h)));
        const std::string shown = latex_text(s);
        out_.line("\\font \\f = cmtt10 scaled " + scale);
        // The fonts of the signs that the typewriter font lacks, at the same size, where the text has any.
        for (const auto& [name, font] : extra_fonts)
            if (shown.find(name) != std::string::npos)
                out_.line("\\font " + std::string(name) + " = " + std::string(font) + " scaled " + scale);
        out_.line("\\put" + at(p) + "{\\makebox(0,0)[lb]{\\f " + shown + "}}");
    }

  private:
    /// The mapped point as "(" X "," Y ")".
    std::string at(CellPoint p) const {
        // Built by appending: a literal put before a temporary string trips a false -Wrestrict in GCC 12.
        std::string s(1, '(');
        s.append(fixed2(map_.x(p.x))).append(",").append(fixed2(map_.y(p.y))).append(")");
        return s;
    }
};

}  // namespace

long latex_font_scale(double h) {
    const double scale = std::trunc(h * 3);
    return static_cast<long>(std::clamp(scale, 1.0, 32768.0));
}

std::unique_ptr<Canvas> latex_canvas(ExportText& out, const DrawingSetup& setup) {
    return std::make_unique<LatexCanvas>(out, setup);
}

}  // namespace quorla
