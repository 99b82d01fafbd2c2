/*
 * Turns a net into canvas calls in cell units, with y growing downward, and leaves the output
 * format to the canvas. A transition brings its arcs with it, input list first, while a place
 * draws none, so arcs come out through the transitions' lists. Only arc tests for a position;
 * place, transition and comment draw whatever index they are given, so their caller picks the
 * elements. Records count from 1, and index 0 ends an arc list.
 */
#include "export/netdrawing.h"

#include <string>

#include "base/numtext.h"
#include "export/textsafe.h"
#include "net/arcgeometry.h"

namespace quorla {
namespace {

constexpr double element_radius = 0.25;  // place circle, half the transition square
constexpr double token_radius = 0.1;
constexpr double head_length = 1.0 / 6;
constexpr double test_circle_radius = 1.0 / 12;
constexpr double name_w = 0.09;
constexpr double name_h = 0.18;
constexpr double label_w = 0.075;
constexpr double label_h = 0.15;

CellPoint centre(std::uint8_t x, std::uint8_t y) { return {double(x), double(y)}; }

CellPoint midpoint(CellPoint a, CellPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

/// The text of the weight label of arc a; a weight of "1" shows nothing.
std::string label_text(const quorla::kan& a) {
    // Only 'k' takes its number from parameter1; any other value of verteilung is itself the
    // label, as one character.
    std::string label = a.verteilung == 'k' ? xstr(a.parameter1, 4, 4) : std::string(1, a.verteilung);
    return label == "1" ? std::string() : label;
}

}  // namespace

BoundingBox drawing_box(const Net& net) {
    BoxBuilder box;
    // An unplaced element is skipped because its 0 is no spot on the grid and must not stretch the
    // box.
    for (Index i = 1; i <= net.npla(); ++i)
        if (has_position(net.pla[i].x, net.pla[i].y)) box.widen(net.pla[i].x, net.pla[i].y);
    for (Index i = 1; i <= net.ntra(); ++i)
        if (has_position(net.tra[i].x, net.tra[i].y)) box.widen(net.tra[i].x, net.tra[i].y);
    for (Index i = 1; i <= net.ntxt(); ++i) {
        const quorla::txt& t = net.txt[i];
        if (has_position(t.x, t.y))
            box.widen_comment(t.x, t.y, t.comment, t.size, t.frametyp > 0, t.framex, t.framey);
    }
    return box.finish();
}

bool has_high_bytes_in_texts(const Net& net) {
    for (Index i = 1; i <= net.npla(); ++i)
        if (has_high_bytes(net.pla[i].name)) return true;
    for (Index i = 1; i <= net.ntra(); ++i)
        if (has_high_bytes(net.tra[i].name)) return true;
    for (Index i = 1; i <= net.ntxt(); ++i)
        if (has_high_bytes(net.txt[i].comment)) return true;
    return false;
}

void NetDrawing::place(Index i) {
    const quorla::pla& p = net_.pla[i];
    canvas_.circle(centre(p.x, p.y), element_radius);
    canvas_.text({p.x - 0.45, p.y + 0.45}, name_w, name_h, p.name);
    if (p.markierung > 0) canvas_.disc(centre(p.x, p.y), token_radius);
}

void NetDrawing::transition(Index i) {
    const quorla::tra& t = net_.tra[i];
    const CellPoint topleft{t.x - element_radius, t.y - element_radius};
    const CellPoint bottomright{t.x + element_radius, t.y + element_radius};
    canvas_.frame(topleft, bottomright);
    if (t.aktiv) canvas_.box(topleft, bottomright);
    canvas_.text({t.x - 0.45, t.y + 0.45}, name_w, name_h, t.name);
    arc_list(t.eingkante);
    arc_list(t.ausgkante);
}

void NetDrawing::arc_list(Index first) {
    for (Index k = first; k != 0; k = net_.kan[k].tnextkante) arc(k);
}

void NetDrawing::arc(Index k) {
    const quorla::kan& a = net_.kan[k];
    const quorla::tra& t = net_.tra[a.transzeiger];
    const quorla::pla& p = net_.pla[a.platzzeiger];
    // With both ends on one cell the arc would have no direction to draw along.
    if (!has_position(t.x, t.y) || !has_position(p.x, p.y) || (t.x == p.x && t.y == p.y)) return;

    const auto dir = a.output() ? ArcDirection::Output : ArcDirection::Input;
    const ArcPoints g = pxy(centre(t.x, t.y), centre(p.x, p.y), dir, element_radius, head_length);
    canvas_.line(g.base, g.tail);
    // The test circle's radius of 1/12 is half of head_length, so it takes up the room of an
    // arrowhead; change the two constants together. The arrowhead is a triangle, given to the
    // four-corner poly with its tip twice.
    if (a.is_test())
        canvas_.circle(midpoint(g.tip, g.base), test_circle_radius);
    else
        canvas_.poly(g.tip, g.tip, g.corner1, g.corner2);
    if (arcwc_) weight_label(a);
}

void NetDrawing::weight_label(const quorla::kan& a) {
    // With several arcs between the pair in one direction, the first in the list gives the label.
    const quorla::tra& t = net_.tra[a.transzeiger];
    // The search stays in the list of a's own direction, so parallel arcs write the same text at
    // their common midpoint instead of different ones over each other.
    Index j = a.output() ? t.ausgkante : t.eingkante;
    while (j != 0 && net_.kan[j].platzzeiger != a.platzzeiger) j = net_.kan[j].tnextkante;
    const quorla::pla& p = net_.pla[a.platzzeiger];
    const CellPoint at = midpoint(centre(p.x, p.y), centre(t.x, t.y));
    canvas_.text({at.x, at.y - 0.05}, label_w, label_h, label_text(j == 0 ? a : net_.kan[j]));
}

void NetDrawing::comment(Index i) {
    const quorla::txt& t = net_.txt[i];
    const double factor = t.size / 20.0;
    std::string_view rest = t.comment;
    int n = 0;
    // A carriage return ends a line: "a\rb\r" gives two texts, and what follows the last return is
    // not drawn. Without any return the body still runs once, with an empty text.
    do {
        ++n;
        const std::size_t cr = rest.find('\r');
        const std::string_view line = cr == std::string_view::npos ? std::string_view() : rest.substr(0, cr);
        canvas_.text({t.x - 0.45, t.y - 0.45 + n * 0.2 * factor}, 0.09 * factor, 0.18 * factor, line);
        rest = cr == std::string_view::npos ? std::string_view() : rest.substr(cr + 1);
    } while (rest.find('\r') != std::string_view::npos);
    if (t.frametyp > 0) canvas_.frame({t.x - 0.5, t.y - 0.5}, {t.x + t.framex - 0.5, t.y + t.framey - 0.5});
}

}  // namespace quorla
