/*
 * Sweeps the places, the transitions and the arcs of a net once each and collects what it finds as
 * flags in one NetClass. Every flag starts false and a sweep can only set it, so the three sweeps
 * may run in any order. The combined answers, such as searchable(), are worked out from these
 * flags, so a flag missed here changes what they report.
 */
#include "analysis/classify.h"

namespace quorla {

namespace {

void sweep_places(const Net& net, NetClass& c) {
    for (Index p = 1; p <= net.npla(); ++p) {
        const pla& rec = net.pla[p];
        if (rec.queuetyp != QueueType::Random) c.queueing = true;
        if (rec.kapazitaet > 1) c.capacities = true;
        if (rec.eingkante == 0) c.pre_arcless_places = true;
        if (rec.ausgkante == 0) c.post_arcless_places = true;
        if (rec.eingkante == 0 && rec.ausgkante == 0) c.arcless_places = true;
    }
}

/// True when two arcs of the list starting at first, or an arc of it and one of other, share a place.
bool shares_place(const Net& net, Index first, Index other) {
    // With other 0 the inner loop starts behind a, so each pair of the one list is compared once
    // and no arc with itself. Otherwise the whole second list is walked for each a.
    for (Index a = first; a != 0; a = net.kan[a].tnextkante)
        for (Index b = other != 0 ? other : net.kan[a].tnextkante; b != 0; b = net.kan[b].tnextkante)
            if (net.kan[a].platzzeiger == net.kan[b].platzzeiger) return true;
    return false;
}

void sweep_transitions(const Net& net, NetClass& c) {
    for (Index t = 1; t <= net.ntra(); ++t) {
        const tra& rec = net.tra[t];
        // A constant delay of 3 sets timed alone; a non-constant one sets stoch_times as well.
        if (rec.verteilung != 'k' || rec.parameter1 != 0.0f) c.timed = true;
        if (rec.verteilung != 'k') c.stoch_times = true;
        if (rec.priority != 1) c.priorities = true;
        if (rec.probability != 1.0f) c.probabilities = true;
        if (rec.eingkante == 0) c.pre_arcless_transitions = true;
        if (rec.ausgkante == 0) c.post_arcless_transitions = true;
        if (rec.eingkante == 0 && rec.ausgkante == 0) c.arcless_transitions = true;
        if (shares_place(net, rec.eingkante, 0) || shares_place(net, rec.ausgkante, 0)) c.parallel = true;
        // The test for an output arc is needed because 0 makes shares_place compare the input list
        // with itself, which would report parallel input arcs as antiparallel.
        if (rec.ausgkante != 0 && shares_place(net, rec.eingkante, rec.ausgkante)) c.antiparallel = true;
    }
}

void sweep_arcs(const Net& net, NetClass& c) {
    for (Index a = 1; a <= net.nkan(); ++a) {
        const kan& arc = net.kan[a];
        const bool constant = arc.verteilung == 'k';
        if (arc.farbe != 1) c.colored = true;
        if (!constant) c.stoch_weights = true;
        if (!constant || arc.parameter1 != 1.0f) c.weights = true;
        const int r = arc.richtung;
        if ((r == 0 || r == 1) && arc.parameter1 == 0.0f) c.inhibitor = true;
        if (((r == 0 || r == 1) && arc.parameter1 > 0.0f) || r == 2 || r == 16 || r == 17 || r == 18)
            c.other_tests = true;
        if (r == 4 || r == 20) c.move = true;
        if ((r == 3 || r == 19) && constant && arc.parameter1 == 0.0f) c.zero_standard = true;
        if ((r == 4 || r == 20) && constant && arc.parameter1 == 0.0f) c.zero_move = true;
    }
}

}  // namespace

NetClass classify(const Net& net) {
    NetClass c;
    sweep_places(net, c);
    sweep_transitions(net, c);
    sweep_arcs(net, c);
    return c;
}

}  // namespace quorla
