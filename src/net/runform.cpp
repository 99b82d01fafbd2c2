#include "net/runform.h"

#include <algorithm>

namespace quorla {

namespace {

/// True when an arc's weight is a whole constant within 0..65535, which stands for itself.
bool whole_constant(const kan& arc) {
    return arc.verteilung == 'k' && arc.parameter1 >= 0 && arc.parameter1 <= 65535.0f &&
           float(std::uint32_t(arc.parameter1)) == arc.parameter1;
}

/// Appends the arcs of one of a transition's lists, marking those whose place an earlier moving arc
/// of the list already has. A list that runs longer than there are arcs is cut there.
void add_arcs(Net& net, Index head, std::vector<RunArc>& arcs) {
    const std::size_t first = arcs.size();
    std::size_t walked = 0;
    for (Index a = head; a != 0 && a < net.kan.size() && walked < net.kan.size(); a = net.kan[a].tnextkante) {
        ++walked;
        const kan& rec = net.kan[a];
        const bool constant = whole_constant(rec);
        RunArc arc{net.kan.data() + a,
                   net.pla.data() + rec.platzzeiger,
                   std::uint16_t(std::min<Index>(rec.farbe, 0xffff)),
                   constant ? std::uint16_t(rec.parameter1) : std::uint16_t(0),
                   std::uint8_t(rec.kind()),
                   constant,
                   false};
        for (std::size_t i = first; i < arcs.size() && !arc.shared; ++i)
            arc.shared = arcs[i].moving() && arcs[i].at == arc.at;
        arcs.push_back(arc);
    }
}

/// How many arcs add_arcs takes from a list.
std::size_t list_length(const Net& net, Index head) {
    std::size_t walked = 0;
    for (Index a = head; a != 0 && a < net.kan.size() && walked < net.kan.size(); a = net.kan[a].tnextkante)
        ++walked;
    return walked;
}

/// Builds the place lists: each list walks the place's arcs and keeps the transitions that `keep`
/// accepts, each once.
class PlaceLists {
  public:
    PlaceLists(const Net& net, std::vector<Index>& members)
        : net_(net), members_(members), seen_(net.tra.size()) {}

    template <class Keep>
    std::uint32_t add(Index head, Keep keep) {
        const auto start = std::uint32_t(members_.size());
        ++stamp_;
        std::size_t walked = 0;
        for (Index b = head; b != 0 && b < net_.kan.size() && walked < net_.kan.size();
             b = net_.kan[b].pnextkante) {
            ++walked;
            const kan& rec = net_.kan[b];
            const Index t = rec.transzeiger;
            if (!keep(rec) || t >= seen_.size() || seen_[t] == stamp_) continue;
            seen_[t] = stamp_;
            members_.push_back(t);
        }
        return start;
    }

  private:
    const Net& net_;
    std::vector<Index>& members_;
    std::vector<std::uint64_t> seen_;
    std::uint64_t stamp_ = 0;
};

/// Suspect lists beyond this many entries are not made; their transitions walk the place lists.
std::size_t suspect_budget(std::size_t ntra, std::size_t nkan) { return 8 * (ntra + nkan) + 65536; }

}  // namespace

void RunForm::add_suspect_lists(std::size_t count) {
    suspects.clear();
    std::vector<std::uint64_t> seen(count);
    std::uint64_t stamp = 0;
    const auto take = [&](std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t m = from; m < to; ++m)
            if (seen[members[m]] != stamp) {
                seen[members[m]] = stamp;
                suspects.push_back(members[m]);
            }
    };
    const std::size_t budget = suspect_budget(count, nkan);
    for (Index t = 1; t < count; ++t) {
        RunTransition& rt = transitions[t];
        // Within the budget, which a 32-bit count holds.
        rt.after_start = std::uint32_t(suspects.size());
        ++stamp;
        for (const RunArc* a = rt.inputs; a != rt.outputs; ++a)
            take(places[place_of(*a)].producers, places[place_of(*a)].few_testers);
        for (const RunArc* a = rt.inputs; a != rt.outputs; ++a)
            take(places[place_of(*a)].few_testers, places[place_of(*a)].room_testers);
        for (const RunArc* a = rt.outputs; a != rt.arcs_end; ++a)
            take(places[place_of(*a)].room_testers, places[place_of(*a)].consumers);
        rt.after_end = std::uint32_t(suspects.size());
        ++stamp;
        seen[t] = stamp;  // listed first, whatever its flag
        for (const RunArc* a = rt.outputs; a != rt.arcs_end; ++a)
            take(places[place_of(*a)].consumers, places[place_of(*a)].end);
        rt.suspects_end = std::uint32_t(suspects.size());
        rt.own_lists = suspects.size() <= budget;
        if (!rt.own_lists) suspects.resize(rt.after_start);
    }
}

void RunForm::rebase(const RunForm& other) {
    const auto arc = [&](const RunArc* at) {
        return at == nullptr ? at : arcs.data() + (at - other.arcs.data());
    };
    for (RunTransition& rt : transitions) {
        rt.inputs = arc(rt.inputs);
        rt.outputs = arc(rt.outputs);
        rt.arcs_end = arc(rt.arcs_end);
    }
}

void RunForm::build(Net& net) {
    std::size_t total = 0;
    for (Index t = 1; t < net.tra.size(); ++t)
        total += list_length(net, net.tra[t].eingkante) + list_length(net, net.tra[t].ausgkante);
    // Room for every arc at once: the array never moves while it is made, so the spans point into
    // it from the start.
    arcs.clear();
    arcs.reserve(total);
    transitions.assign(net.tra.size(), RunTransition{});
    for (Index t = 1; t < net.tra.size(); ++t) {
        RunTransition& rt = transitions[t];
        rt.rec = &net.tra[t];
        rt.program = !net.tra[t].name.empty() && net.tra[t].name[0] == '#';
        rt.inputs = arcs.data() + arcs.size();
        add_arcs(net, net.tra[t].eingkante, arcs);
        rt.outputs = arcs.data() + arcs.size();
        add_arcs(net, net.tra[t].ausgkante, arcs);
        rt.arcs_end = arcs.data() + arcs.size();
        rt.plain = std::all_of(rt.inputs, rt.arcs_end, [](const RunArc& a) {
            return a.kind == std::uint8_t(ArcKind::Normal) && a.constant && a.farbe == 0 && !a.shared;
        });
    }
    members.clear();
    places.assign(net.pla.size(), RunPlace{});
    PlaceLists lists(net, members);
    const auto any = [](const kan&) { return true; };
    const auto few = [](const kan& k) { return k.richtung == 0 || k.richtung == 1; };
    const auto room = [](const kan& k) { return k.richtung == 16 || k.richtung == 17; };
    for (Index p = 1; p < net.pla.size(); ++p) {
        RunPlace& rp = places[p];
        rp.producers = lists.add(net.pla[p].eingkante, any);
        rp.few_testers = lists.add(net.pla[p].ausgkante, few);
        rp.room_testers = lists.add(net.pla[p].eingkante, room);
        rp.consumers = lists.add(net.pla[p].ausgkante, any);
        rp.end = std::uint32_t(members.size());
    }
    revision = net.revision;
    ntra = net.tra.size();
    nkan = net.kan.size();
    npla = net.pla.size();
    tra_bytes = bytes_of(net.tra);
    kan_bytes = bytes_of(net.kan);
    pla_bytes = bytes_of(net.pla);
    tra_data = net.tra.data();
    kan_data = net.kan.data();
    pla_data = net.pla.data();
    add_suspect_lists(ntra);
    built = true;
}

}  // namespace quorla
