// DXF drawing: every group code and value on a line of its own, coordinates in cells, layer "0".
#include <initializer_list>
#include <string>

#include "export/canvases.h"
#include "export/numberforms.h"
#include "export/textsafe.h"

namespace quorla {
namespace {

// The prologue leaves the ENTITIES section open, the drawing calls add to it and the epilogue
// closes it, so they must run in that order.
class DxfCanvas final : public FormatCanvas {
  public:
    using FormatCanvas::FormatCanvas;

    void prologue() override {
        // The mapping moves the box's left and bottom edges to 0, so the upper limit is the plain
        // extent: a box from -2 to 12 across gives 14.
        const std::string dx = plotnum(static_cast<double>(setup_.box.maxx - setup_.box.minx));
        const std::string dy = plotnum(static_cast<double>(setup_.box.maxy - setup_.box.miny));
        items({"0", "SECTION", "2", "HEADER"});
        items({"9", "$LIMMIN", "10", "0", "20", "0"});
        items({"9", "$LIMMAX", "10", dx, "20", dy});
        items({"9", "$EXTMIN", "10", "0", "20", "0"});
        items({"9", "$EXTMAX", "10", dx, "20", dy});
        items({"0", "ENDSEC"});
        items({"0", "SECTION", "2", "TABLES", "0", "ENDSEC"});
        items({"0", "SECTION", "2", "ENTITIES"});
    }

    void epilogue() override { items({"0", "ENDSEC", "0", "EOF"}); }

    void line(CellPoint a, CellPoint b) override {
        entity("LINE");
        point(10, a);
        point(11, b);
    }

    void frame(CellPoint topleft, CellPoint bottomright) override {
        entity("POLYLINE");
        // Group 66 announces vertices up to SEQEND, and 70 = 1 closes the polyline, so the first
        // corner is not repeated.
        items({"66", "1", "70", "1"});
        const CellPoint corners[] = {
            topleft, {bottomright.x, topleft.y}, bottomright, {topleft.x, bottomright.y}};
        for (const CellPoint& c : corners) {
            entity("VERTEX");
            point(10, c);
        }
        items({"0", "SEQEND"});
    }

    void box(CellPoint topleft, CellPoint bottomright) override {
        // SOLID joins its second point to the fourth, so the bottom corners go left before right;
        // passing them round the box would cross the edges.
        poly(topleft, {bottomright.x, topleft.y}, {topleft.x, bottomright.y}, bottomright);
    }

    void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) override {
        entity("SOLID");
        point(10, p1);
        point(11, p2);
        point(12, p3);
        point(13, p4);
    }

    void circle(CellPoint centre, double r) override {
        entity("CIRCLE");
        point(10, centre);
        // The DXF mapping has scale 1, so the radius goes out in cells as it is.
        items({"40", plotnum(r)});
    }

    void disc(CellPoint centre, double r) override { circle(centre, r); }  // DXF gets no fill

    void text(CellPoint at, double /*w*/, double h, std::string_view s) override {
        entity("TEXT");
        point(10, at);
        items({"40", plotnum(h), "1", dxf_text(s)});
    }

  private:
    // Codes and values must alternate; an odd count would shift every later pair.
    void items(std::initializer_list<std::string_view> lines) {
        for (std::string_view s : lines) out_.line(s);
    }

    void entity(std::string_view kind) { items({"0", kind, "8", "0"}); }

    /// The group codes `xcode` and `xcode` + 10 with the mapped point.
    void point(int xcode, CellPoint p) {
        // With minx -2 and maxy 12, `point(11, {3, 4})` writes 11, 5, 21, 8. The temporary strings
        // live until the call ends, as the views need.
        items(
            {std::to_string(xcode), plotnum(map_.x(p.x)), std::to_string(xcode + 10), plotnum(map_.y(p.y))});
    }
};

}  // namespace

std::unique_ptr<Canvas> dxf_canvas(ExportText& out, const DrawingSetup& setup) {
    return std::make_unique<DxfCanvas>(out, setup);
}

}  // namespace quorla
