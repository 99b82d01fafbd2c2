// The event calendar, the suspect lists and the conflict resolution between suspects.
#include <algorithm>
#include <limits>

#include "net/engine.h"

namespace quorla {

namespace {

/// Heap order: the earliest time first, equal times in the order they were scheduled.
struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return a.zeit != b.zeit ? a.zeit > b.zeit : a.order > b.order;
    }
};

}  // namespace

bool Engine::putcalentry(Index t, const RunTransition& rt) {
    tra& rec = *rt.rec;
    double d = draw_sample(draw(), rec);
    if (d < 0) d = 0;
    // The sum must stay within the time range, which is what a 64-bit clock holds.
    constexpr double kRange = 9223372036854775808.0;
    if (d >= kRange || Comp(d) > std::numeric_limits<Comp>::max() - time) {
        eos = RunEnd::TimeRange;
        return false;
    }
    const Comp zeit = time + Comp(d);
    messtrans(rec, watch, time, t, d, TransitionEvent::Activation);
    const CalendarEntry entry{zeit, scheduled_++, takt, t};
    // Up from the new leaf: the entry goes above every later one.
    kal_.push_slot();
    CalendarEntry* const heap = kal_.data();
    std::size_t i = kal_.size() - 1;
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!Later{}(heap[parent], entry)) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = entry;
    return true;
}

Index Engine::getcalentry(bool& zeitsprung) {
    CalendarEntry* const heap = kal_.data();
    const CalendarEntry entry = heap[0];
    // The last leaf goes down from the root, below every earlier one.
    const CalendarEntry last = kal_.back();
    kal_.pop_back();
    const std::size_t n = kal_.size();
    std::size_t i = 0;
    for (std::size_t child = 1; child < n; child = 2 * i + 1) {
        if (child + 1 < n && Later{}(heap[child], heap[child + 1])) ++child;
        if (!Later{}(last, heap[child])) break;
        heap[i] = heap[child];
        i = child;
    }
    if (n > 0) heap[i] = last;
    time = entry.zeit;
    zeitsprung = !kal_.empty() && kal_.front().zeit != time;
    return entry.transition;
}

std::vector<kalender> Engine::calendar() const {
    std::vector<CalendarEntry> sorted(kal_.begin(), kal_.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const CalendarEntry& a, const CalendarEntry& b) { return Later{}(b, a); });
    std::vector<kalender> out;
    out.reserve(sorted.size());
    for (const CalendarEntry& e : sorted) out.push_back(kalender{e.aktivtakt, e.zeit, e.transition});
    return out;
}

void Engine::shift_calendar(Comp delta) {
    for (CalendarEntry& e : kal_) e.zeit += delta;
}

void Engine::putfirstsuspect() {
    tra* const T = net_.tra.data();
    kon_.clear();
    for (Index t = 1; t <= net_.ntra(); ++t) {
        kon_.push_back(t);
        T[t].test = true;
    }
}

// Flattened: the compiler would otherwise call the list's append out of line at every suspect.
[[gnu::flatten]] inline void Engine::suspect(Index t) {
    tra* const T = net_.tra.data();
    if (T[t].test) return;
    T[t].test = true;
    kon_.push_back(t);
    note_suspect(T[t]);
}

inline void Engine::note_suspect(const tra& rec) {
    Uniformity& u = kon_uniform_;
    if (rec.probability != 1.0f) u.all = false;
    if (u.priority < 0) u.priority = rec.priority;
    if (u.priority != rec.priority) u.all = false;
}

void Engine::recheck_suspects() {
    const tra* const T = net_.tra.data();
    kon_uniform_ = Uniformity{};
    for (const Index t : kon_) note_suspect(T[t]);
}

void Engine::putaktsuspect(const RunTransition& rt) {
    const pla* const P = net_.pla.data();
    const RunPlace* const places = form_.places.data();
    const Index* const members = form_.members.data();
    if (rt.own_lists) {
        const Index* const listed = form_.suspects.data();
        for (std::uint32_t m = rt.after_start; m < rt.after_end; ++m) suspect(listed[m]);
    } else {
        walk_after_start(rt);
    }
    if (uncovered_.empty()) return;
    // Consumers of a queue whose next cluster the removal uncovered, in the order of the input arcs.
    for (const RunArc* a = rt.inputs; a != rt.outputs; ++a) {
        const Index p = form_.place_of(*a);
        if (P[p].markierung == 0 || !uncovered(p)) continue;
        const RunPlace& rp = places[p];
        for (std::uint32_t m = rp.consumers; m < rp.end; ++m) suspect(members[m]);
    }
}

void Engine::walk_after_start(const RunTransition& rt) {
    const RunPlace* const places = form_.places.data();
    const Index* const members = form_.members.data();
    // Producers into the places that t has just taken from.
    for (const RunArc* a = rt.inputs; a != rt.outputs; ++a) {
        const RunPlace& rp = places[form_.place_of(*a)];
        for (std::uint32_t m = rp.producers; m < rp.few_testers; ++m) suspect(members[m]);
    }
    // Tests for few tokens, which the removal may now satisfy.
    for (const RunArc* a = rt.inputs; a != rt.outputs; ++a) {
        const RunPlace& rp = places[form_.place_of(*a)];
        for (std::uint32_t m = rp.few_testers; m < rp.room_testers; ++m) suspect(members[m]);
    }
    // Tests of the free room, which t's reservation has just reduced.
    for (const RunArc* a = rt.outputs; a != rt.arcs_end; ++a) {
        const RunPlace& rp = places[form_.place_of(*a)];
        for (std::uint32_t m = rp.room_testers; m < rp.consumers; ++m) suspect(members[m]);
    }
}

void Engine::putdeaktsuspect(Index t, const RunTransition& rt) {
    const RunPlace* const places = form_.places.data();
    const Index* const members = form_.members.data();
    kon_.push_back(t);
    rt.rec->test = true;
    note_suspect(*rt.rec);
    if (rt.own_lists) {
        const Index* const listed = form_.suspects.data();
        for (std::uint32_t m = rt.after_end; m < rt.suspects_end; ++m) suspect(listed[m]);
        return;
    }
    // Consumers of the places that have just received tokens.
    for (const RunArc* a = rt.outputs; a != rt.arcs_end; ++a) {
        const RunPlace& rp = places[form_.place_of(*a)];
        for (std::uint32_t m = rp.consumers; m < rp.end; ++m) suspect(members[m]);
    }
}

void Engine::select(std::size_t pkon) {
    std::size_t chosen = pkon - 1;
    if (anac) {
        chosen = replay_choice(pkon);
    } else if (pkon > 1) {
        chosen = random_choice(pkon);
    }
    std::swap(kon_[chosen], kon_[pkon - 1]);
}

std::size_t Engine::random_choice(std::size_t pkon) {
    tra* const T = net_.tra.data();
    // Candidates of one priority and probability 1 each: the running sums are the whole numbers
    // 1, 2, ... exactly, so the first one above r = Random * pkon is at position floor(r).
    if (kon_uniform_.all && pkon < (std::size_t(1) << 24))
        return std::min(pkon - 1, std::size_t(random_real(rng) * double(pkon)));
    // The best priority, and the running sum (a Single) of its candidates' probabilities in list
    // order; a negative probability counts as 0. A better priority starts the sum again.
    int best = 256;
    float sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < pkon; ++i) {
        const tra& rec = T[kon_[i]];
        if (rec.priority > best) continue;
        if (rec.priority < best) {
            best = rec.priority;
            sum = 0;
            count = 0;
        }
        sum += std::max(rec.probability, 0.0f);
        ++count;
    }
    const double random = random_real(rng);
    // Candidates whose probabilities are all 0 are equally likely.
    const std::size_t equal_pick = std::min(count - 1, std::size_t(random * double(count)));
    const double r = random * double(sum);
    float running = 0;
    std::size_t last = pkon - 1;
    for (std::size_t i = 0, k = 0; i < pkon; ++i) {
        const tra& rec = T[kon_[i]];
        if (rec.priority != best) continue;
        running += std::max(rec.probability, 0.0f);
        last = i;
        if (sum > 0 ? double(running) > r : k == equal_pick) return i;
        ++k;
    }
    return last;
}

std::size_t Engine::replay_choice(std::size_t pkon) const {
    const tra* const T = net_.tra.data();
    auto posttrans = [this](Index node) { return node < net_.nod.size() ? net_.nod[node].posttrans : 0; };
    if (postn < expanding) {
        const Index wanted = posttrans(postn);
        for (std::size_t i = 0; i < pkon; ++i)
            if (kon_[i] == wanted) return i;
        return pkon - 1;
    }
    const Index previous = posttrans(expanding);
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < pkon; ++i)
        if (kon_[i] == previous) chosen = i;
    for (std::size_t i = 0; i < pkon; ++i) {
        const Index ti = kon_[i];
        const Index tc = kon_[chosen];
        const std::uint8_t pi = T[ti].priority;
        const std::uint8_t pc = T[tc].priority;
        // A choice that is not above the last one tried gives way to any equal one above it, so
        // the smallest one above is found wherever the list starts.
        if (pi < pc || (pi == pc && ti > previous && (ti < tc || tc <= previous))) chosen = i;
    }
    return chosen;
}

}  // namespace quorla
