/*
 * Adds, deletes and moves the elements of a net while keeping the indices between its tables in
 * step. Records count from 1, and 0 stands for none. An arc hangs in two linked lists, one at its
 * place and one at its transition, and deleting either end first deletes its arcs through delkan.
 * A deletion closes the gap with the table's last record, repoints what referred to that record
 * and reports the move as a Renumbering; a list of these holds good only when applied in order.
 */
#include "net/edits.h"

#include <algorithm>
#include <cctype>

namespace quorla {
namespace {

/// The number after the letter of a name: its characters 2..8, leading blanks skipped; 0 when they
/// are not a whole number of at most five digits.
std::uint32_t name_number(const std::string& name) {
    // The name must not be empty, or substr throws; numbered_name tests that first. "p 12" gives
    // 12, while "p12a" and "p70000" give 0.
    std::string rest = name.substr(1, 7);
    rest.erase(0, rest.find_first_not_of(' '));
    if (rest.empty() || rest.size() > 5) return 0;
    for (char ch : rest)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return 0;
    const std::uint32_t n = std::uint32_t(std::stoul(rest));
    return n > 65535 ? 0 : n;
}

template <typename Records>
bool name_taken(const Records& records, const std::string& name) {
    // Record 0 is no element, so the search starts behind it.
    return std::any_of(records.begin() + 1, records.end(), [&](const auto& r) { return r.name == name; });
}

template <typename Records>
std::string numbered_name(const Records& records, char letter) {
    std::uint32_t largest = 0;
    for (std::size_t i = 1; i < records.size(); ++i)
        if (!records[i].name.empty() && records[i].name[0] == letter)
            largest = std::max(largest, name_number(records[i].name));
    // Gaps are not filled: p1 and p7 lead to p8. The search for a free name matters once numbers
    // pass what name_number reads: p65536 counts as 0, so with p65535 present it is proposed
    // again, found taken, and p65537 follows.
    std::uint64_t n = largest + 1;
    std::string name = letter + std::to_string(n);
    while (name_taken(records, name)) name = letter + std::to_string(++n);
    return name;
}

/// Unlinks arc e from every list it is on.
void unlink_arc(Net& net, Index e) {
    // Whatever pointed at e now points at its successor: in the list 5, 3, 1, removing 3 links 5
    // to 1. The arc's own links stay as they were, since they are read throughout the scan.
    const kan& arc = net.kan[e];
    for (Index p = 1; p <= net.npla(); ++p) {
        if (net.pla[p].eingkante == e) net.pla[p].eingkante = arc.pnextkante;
        if (net.pla[p].ausgkante == e) net.pla[p].ausgkante = arc.pnextkante;
    }
    for (Index t = 1; t <= net.ntra(); ++t) {
        if (net.tra[t].eingkante == e) net.tra[t].eingkante = arc.tnextkante;
        if (net.tra[t].ausgkante == e) net.tra[t].ausgkante = arc.tnextkante;
    }
    for (Index a = 1; a <= net.nkan(); ++a) {
        if (net.kan[a].pnextkante == e) net.kan[a].pnextkante = arc.pnextkante;
        if (net.kan[a].tnextkante == e) net.kan[a].tnextkante = arc.tnextkante;
    }
}

/// Every arc reference to `from` becomes `to`.
void retarget_arc(Net& net, Index from, Index to) {
    // Covers both places where an arc number is stored as a link: the list heads in places and
    // transitions, and the next fields of the arcs.
    auto fix = [&](Index& ref) {
        if (ref == from) ref = to;
    };
    for (Index p = 1; p <= net.npla(); ++p) {
        fix(net.pla[p].eingkante);
        fix(net.pla[p].ausgkante);
    }
    for (Index t = 1; t <= net.ntra(); ++t) {
        fix(net.tra[t].eingkante);
        fix(net.tra[t].ausgkante);
    }
    for (Index a = 1; a <= net.nkan(); ++a) {
        fix(net.kan[a].pnextkante);
        fix(net.kan[a].tnextkante);
    }
}

/// The element kind that the fields of a variable kind belong to. A start marking (kind 2) is
/// bound by its start cluster's number, which no deletion changes.
std::optional<ElementKind> bound_kind(std::uint8_t kind) {
    if (kind == 1) return ElementKind::Place;
    if ((kind >= 3 && kind <= 6) || kind == 11 || kind == 12) return ElementKind::Transition;
    if (kind >= 7 && kind <= 10) return ElementKind::Arc;
    return std::nullopt;
}

void follow_variable(Variable& var, const Renumbering& r) {
    // An empty result of bound_kind equals no element kind, so variables of kind 2 or of an
    // unlisted kind are left as they are.
    if (bound_kind(var.kind) != r.kind) return;
    std::vector<Index> kept;
    // A result of 0 means the element is gone, and its binding is dropped; the others keep their
    // order.
    for (Index e : var.element)
        if (const Index now = r.follow(e); now != 0) kept.push_back(now);
    var.element = kept;
}

/// The watched element follows; one that was deleted is reset to element 1. Observations 4 to 8
/// are of places, the others (the activity, 9, among them) of transitions.
void follow_watch(Watch& watch, const Renumbering& r) {
    const bool transition_watched = watch.fxy2 < 4 || watch.fxy2 > 8;
    const ElementKind watched = transition_watched ? ElementKind::Transition : ElementKind::Place;
    auto follow = [&](Index& e) {
        const Index now = r.follow(e);
        e = now == 0 ? 1 : now;
    };
    if (r.kind == watched) follow(watch.messnr);
    // messnr0 holds a place number whatever is being observed, so this test does not depend on
    // fxy2.
    if (r.kind == ElementKind::Place) follow(watch.messnr0);
}

void follow(Net& net, Engine& engine, const Renumbering& r) {
    follow_variable(net.varx, r);
    follow_variable(net.vary, r);
    follow_watch(engine.watch, r);
    // transnr 0 means that no transition is chosen and must not be looked up as an index.
    if (r.kind == ElementKind::Transition && engine.transnr != 0) engine.transnr = r.follow(engine.transnr);
}

// Coordinate 0 is excluded because recount_placed takes it as having no cell.
bool on_grid(int v) { return v >= 1 && v <= 100; }

}  // namespace

std::string new_name(const Net& net, ElementKind kind) {
    return kind == ElementKind::Place ? numbered_name(net.pla, 'p') : numbered_name(net.tra, 't');
}

std::optional<Index> colour_one(Net& net) {
    const auto it = std::find(net.colname.begin() + 1, net.colname.end(), "1");
    // Colour numbers count from 0 although the names start at record 1: a "1" found in record 3 is
    // colour 2. The number returned after appending follows the same rule.
    if (it != net.colname.end()) return Index(it - net.colname.begin() - 1);
    if (net.ncol() >= kMaxColours) return std::nullopt;
    net.colname.push_back("1");
    return Index(net.ncol() - 1);
}

Added addpla(Net& net, std::uint8_t x, std::uint8_t y) {
    if (net.npla() >= net.capacity.maxpla) return {0, AddRefusal::Elements};
    pla place;
    place.name = new_name(net, ElementKind::Place);
    place.kapazitaet = 1;
    place.queuetyp = QueueType::Random;
    place.x = x;
    place.y = y;
    net.pla.push_back(place);
    net.changed();
    recount_placed(net);
    return {net.npla()};
}

Added addtra(Net& net, std::uint8_t x, std::uint8_t y) {
    if (net.ntra() >= net.capacity.maxtra) return {0, AddRefusal::Elements};
    tra transition;
    transition.name = new_name(net, ElementKind::Transition);
    transition.verteilung = 'k';
    transition.parameter4 = 1.0f;
    transition.x = x;
    transition.y = y;
    net.tra.push_back(transition);
    net.changed();
    recount_placed(net);
    return {net.ntra()};
}

Added addkan(Net& net, Index p, Index t, bool output) {
    if (net.nkan() >= net.capacity.maxkan) return {0, AddRefusal::Elements};
    // Asked for after the capacity test, since colour_one may append a name and a refused arc
    // should not leave one behind.
    const std::optional<Index> colour = colour_one(net);
    if (!colour) return {0, AddRefusal::Colours};
    kan arc;
    arc.richtung = std::uint8_t(ArcKind::Normal) + (output ? kOutputArc : 0);
    arc.platzzeiger = p;
    arc.transzeiger = t;
    arc.parameter1 = arc.parameter2 = 1.0f;
    arc.parameter4 = 1.0f;
    arc.farbe = *colour;
    const Index e = net.nkan() + 1;
    // The two ends see the arc from opposite sides: an output of the transition is an input of the
    // place.
    Index& place_head = output ? net.pla[p].eingkante : net.pla[p].ausgkante;
    Index& transition_head = output ? net.tra[t].ausgkante : net.tra[t].eingkante;
    // The new arc goes in front of both lists, so 4, 2 becomes 7, 4, 2 when arc 7 is added. Its
    // links must take the old heads before these are overwritten.
    arc.pnextkante = place_head;
    arc.tnextkante = transition_head;
    place_head = e;
    transition_head = e;
    net.kan.push_back(arc);
    net.changed();
    return {e};
}

Added addtxt(Net& net, std::uint8_t x, std::uint8_t y, double framex, double framey, std::uint8_t frametyp) {
    if (net.ntxt() >= net.capacity.maxtxt) return {0, AddRefusal::Elements};
    txt text;
    text.lines = 1;
    text.rows = 30;
    text.size = 20;
    text.x = x;
    text.y = y;
    text.framex = framex;
    text.framey = framey;
    text.frametyp = frametyp;
    net.txt.push_back(text);
    return {net.ntxt()};
}

std::uint64_t start_marking(const Net& net, Index p) {
    std::uint64_t sum = 0;
    std::size_t guard = 0;
    // The guard ends the walk even if the chain runs in a circle, and the index test ends it at a
    // number beyond the table.
    for (Index s = net.pla[p].anfmarkzeig; s != 0 && s <= net.naclu() && guard <= net.naclu();
         s = Index(net.clu[s].lastcluster), ++guard)
        sum += net.clu[s].size;
    return sum;
}

Added addmar(Net& net, Index p) {
    pla& place = net.pla[p];
    // The limit applies to the sum over the place's clusters: with capacity 3, clusters of 2 and 1
    // refuse another token. This refusal carries the place's number, the two below carry 0.
    if (start_marking(net, p) >= place.kapazitaet) return {p, AddRefusal::Capacity};
    if (place.anfmarkzeig != 0) {
        // The token joins the first cluster in whatever colour that has; colour "1" is used only
        // for a place without a start marking.
        ++net.clu[place.anfmarkzeig].size;
        net.changed();
        return {p};
    }
    if (net.naclu() >= kMaxStartClusters) return {0, AddRefusal::Clusters};
    const std::optional<Index> colour = colour_one(net);
    if (!colour) return {0, AddRefusal::Colours};
    net.clu.push_back(cluster{*colour, 1, 0, 0});
    net.changed();
    // The new cluster is the last in the table, so its number is known only after the append.
    place.anfmarkzeig = net.naclu();
    return {p};
}

std::vector<Renumbering> delkan(Net& net, Engine& engine, Index e) {
    const kan& arc = net.kan[e];
    // Copied out because arc refers to slot e, which receives the last arc further down.
    const Index t = arc.transzeiger;
    const Index p = arc.platzzeiger;
    // A firing transition reserved room for its output; the reservation goes with the arc, and the
    // room it frees may let the place's other producers start.
    const bool room_freed = arc.output() && net.tra[t].aktiv && arc.gewicht > 0;
    if (room_freed) {
        pla& place = net.pla[p];
        // The smaller of the two is taken off so that the reservation stops at 0: a reservation of
        // 2 with weight 5 becomes 0 and not a negative amount.
        place.reserviert -= std::min(place.reserviert, arc.gewicht);
    }
    // Must come before the last record is copied into slot e. If that arc's successor were still
    // e, the copy would end up linked to itself.
    unlink_arc(net, e);
    // Without the arc, its transition may start.
    engine.retest(t);
    if (room_freed) engine.retest_producers(p);
    const Index last = net.nkan();
    Renumbering r{ElementKind::Arc, e, 0};
    // With 6 arcs, deleting 2 puts record 6 into slot 2 and turns references to 6 into 2. Deleting
    // the last arc moves nothing, and moved_from stays 0.
    if (e < last) {
        net.kan[e] = net.kan[last];
        retarget_arc(net, last, e);
        r.moved_from = last;
    }
    net.kan.pop_back();
    net.changed();
    follow(net, engine, r);
    return {r};
}

namespace {

/// Deletes every arc of an element's two lists; each head moves on as its arc goes.
std::vector<Renumbering> delete_arcs(Net& net, Engine& engine, const Index& first, const Index& second) {
    // first and second must refer to the heads inside the element's record and not to copies.
    // delkan advances them, and also rewrites them when the arc they name is the one moved into
    // the gap; a copy would name a deleted or different arc.
    std::vector<Renumbering> done;
    for (const Index* head : {&first, &second})
        while (*head != 0) {
            const std::vector<Renumbering> r = delkan(net, engine, *head);
            done.insert(done.end(), r.begin(), r.end());
        }
    return done;
}

/// The start clusters of a deleted place stay in the table but belong to no place: a start
/// marking bound to a variable goes with its place.
void drop_start_bindings(Net& net, Index p) {
    std::vector<Index> chain;
    for (Index s = net.pla[p].anfmarkzeig; s != 0 && s <= net.naclu() && chain.size() <= net.naclu();
         s = Index(net.clu[s].lastcluster))
        chain.push_back(s);
    for (Variable* var : {&net.varx, &net.vary}) {
        // Elements of kind 2 are cluster numbers, which follow_variable passes over, so they have
        // to be removed here.
        if (var->kind != 2) continue;
        std::erase_if(var->element,
                      [&](Index c) { return std::find(chain.begin(), chain.end(), c) != chain.end(); });
    }
}

}  // namespace

std::vector<Renumbering> delete_place(Net& net, Engine& engine, Index p) {
    // Reads the chain from record p, so it has to run before the last place is copied over it.
    drop_start_bindings(net, p);
    std::vector<Renumbering> done = delete_arcs(net, engine, net.pla[p].eingkante, net.pla[p].ausgkante);
    // Still addresses the deleted place; once the last place has moved in, p stands for that one.
    engine.drop_tokens(p);
    const Index last = net.npla();
    Renumbering r{ElementKind::Place, p, 0};
    if (p < last) {
        // The list heads travel with the record and stay valid, as arc numbers do not change here;
        // the arcs' pointers back to the place do. With 8 places, deleting 3 turns platzzeiger 8
        // into 3.
        net.pla[p] = net.pla[last];
        for (Index a = 1; a <= net.nkan(); ++a)
            if (net.kan[a].platzzeiger == last) net.kan[a].platzzeiger = p;
        engine.renumber_place(last, p);
        r.moved_from = last;
    }
    net.pla.pop_back();
    net.changed();
    recount_placed(net);
    follow(net, engine, r);
    done.push_back(r);
    return done;
}

std::vector<Renumbering> delete_transition(Net& net, Engine& engine, Index t) {
    // The arcs have to go before the last transition takes number t, or those of the deleted one
    // would pass for arcs of the moved one.
    std::vector<Renumbering> done = delete_arcs(net, engine, net.tra[t].eingkante, net.tra[t].ausgkante);
    const Index last = net.ntra();
    Renumbering r{ElementKind::Transition, t, 0};
    if (t < last) {
        net.tra[t] = net.tra[last];
        for (Index a = 1; a <= net.nkan(); ++a)
            if (net.kan[a].transzeiger == last) net.kan[a].transzeiger = t;
        r.moved_from = last;
    }
    net.tra.pop_back();
    net.changed();
    recount_placed(net);
    follow(net, engine, r);
    done.push_back(r);
    return done;
}

std::vector<Renumbering> delete_text(Net& net, Index c) {
    const Index last = net.ntxt();
    Renumbering r{ElementKind::Text, c, 0};
    // Arcs, variables and the watch hold no text numbers in this code, so the report to the caller
    // is all that the move needs.
    if (c < last) {
        net.txt[c] = net.txt[last];
        r.moved_from = last;
    }
    net.txt.pop_back();
    return {r};
}

bool move_element(Net& net, ElementKind kind, Index e, int x, int y) {
    // Tested while x and y are still int: narrowed to eight bits, 257 would turn into 1 and pass.
    if (!on_grid(x) || !on_grid(y)) return false;
    auto put = [&](auto& record) {
        record.x = std::uint8_t(x);
        record.y = std::uint8_t(y);
    };
    switch (kind) {
        case ElementKind::Place:
            put(net.pla[e]);
            break;
        case ElementKind::Transition:
            put(net.tra[e]);
            break;
        case ElementKind::Text:
            put(net.txt[e]);
            break;
        // An arc has no cell of its own; its line follows from the positions of its two ends.
        case ElementKind::Arc:
            return false;
    }
    recount_placed(net);
    return true;
}

// Counts afresh instead of adjusting the old totals, so it has to run after each change to a
// place's or transition's position or to the length of their tables.
void recount_placed(Net& net) {
    // A line of the model file may give only one coordinate: such an element has no cell yet.
    net.netnpla = Index(
        std::count_if(net.pla.begin() + 1, net.pla.end(), [](const pla& p) { return p.x != 0 && p.y != 0; }));
    net.netntra = Index(
        std::count_if(net.tra.begin() + 1, net.tra.end(), [](const tra& t) { return t.x != 0 && t.y != 0; }));
}

}  // namespace quorla
