// The plotter family: HP-GL, HP-GL/2 and PCL5 (HP-GL/2 inside printer commands), in the 10000-unit square.
#include <algorithm>
#include <string>

#include "export/canvases.h"
#include "export/numberforms.h"
#include "export/textsafe.h"

namespace quorla {
namespace {

constexpr char esc = 27;

class HpglCanvas final : public FormatCanvas {
  public:
    using FormatCanvas::FormatCanvas;

    void prologue() override {
        if (setup_.format == ExportFormat::Pcl5) {
            out_.put(std::string(1, esc) + "%0A" + esc + "*t300R" + esc + "%0B");
        }
        if (setup_.format == ExportFormat::Hpgl) {
            out_.put("INIP0,0,10000,10000");
        } else {
            // The scaling point carries the centring offsets; the user scale maps 0..10000 isotropically.
            out_.put("INIP" + plotnum(setup_.scaling.xshift * 7 / 9) + "," +
                     plotnum(setup_.scaling.yshift * 7 / 9) + "SC0,10000,0,10000,1");
        }
        out_.line("SP1WU0PW0");
    }

    void epilogue() override {
        out_.put(";");
        if (setup_.format == ExportFormat::Pcl5) out_.put(std::string(1, esc) + "%0A" + esc + "E");
    }

    void line(CellPoint a, CellPoint b) override {
        pen_up(a);
        out_.line("PD" + at(b));
    }

    void frame(CellPoint topleft, CellPoint bottomright) override {
        pen_up(topleft);
        out_.line("EA" + at(bottomright));
    }

    void box(CellPoint topleft, CellPoint bottomright) override {
        pen_up(topleft);
        out_.line("RA" + at(bottomright));
    }

    void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) override {
        if (setup_.format == ExportFormat::Hpgl) {
            // Plain HP-GL has no polygon fill: the four edges as pen moves.
            out_.line("PU" + at(p1) + "PD" + at(p2) + "PU" + at(p2) + "PD" + at(p3) + "PU" + at(p3) + "PD" +
                      at(p4) + "PU" + at(p4) + "PD" + at(p1));
            return;
        }
        // Polygon mode; the output line stays open.
        out_.put("PM0PU" + at(p1) + "PU" + at(p2) + "PU" + at(p3) + "PU" + at(p4) + "PU" + at(p1) +
                 "PM2FPEP");
    }

    void circle(CellPoint centre, double r) override {
        pen_up(centre);
        out_.line("CI" + plotnum(map_.length(r)));
    }

    void disc(CellPoint centre, double r) override {
        pen_up(centre);
        out_.line("WG" + plotnum(map_.length(r)) + ",0,360");
    }

    void text(CellPoint p, double w, double h, std::string_view s) override {
        out_.put("PUPA" + at(p) + "SR" + size_percent(w) + "," + size_percent(h));
        out_.line(hpgl_label(s));
    }

  private:
    /// A character size in per cent of the 10000-unit side, as "SR" takes it.
    std::string size_percent(double cells) const {
        // Plotters refuse a character size of 0, and a number below 0.01 would take an exponent, which
        // they cannot read: such a text (less than one unit across) gets the smallest size instead.
        return plotnum(std::max(0.01, map_.length(cells) / 100));
    }

    /// The mapped point as X "," Y.
    std::string at(CellPoint p) const { return plotnum(map_.x(p.x)) + "," + plotnum(map_.y(p.y)); }

    /// "PU" and the mapped point: the pen goes there without drawing.
    void pen_up(CellPoint p) { out_.put("PU" + at(p)); }
};

}  // namespace

std::unique_ptr<Canvas> hpgl_canvas(ExportText& out, const DrawingSetup& setup) {
    return std::make_unique<HpglCanvas>(out, setup);
}

}  // namespace quorla
