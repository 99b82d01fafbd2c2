// Enabling test, activation and completion of a transition, and the token queues they work on.
#include <algorithm>

#include "net/engine.h"

namespace quorla {

namespace {

// Bounds a sampled weight before it becomes an unsigned integer, so a negative or huge sample
// can't reach that conversion.
constexpr double kMaxWeight = 65535;

// Both disciplines remove from the bottom. They differ in put_tokens, which adds 'l' tokens at the
// bottom and 'f' tokens at the top, so the removal code can treat them alike.
bool takes_from_bottom(char discipline) { return discipline == 'f' || discipline == 'l'; }

/// Tokens of colour farbe that a queue (bottom first) offers under a discipline.
std::uint32_t offered(const std::vector<cluster>& queue, Index farbe, char discipline) {
    if (queue.empty()) return 0;
    std::uint64_t sum = 0;
    // A coloured request sees just the bottom cluster here, even if its colour lies further up.
    // With a queue of 2 tokens of colour 1 below 5 of colour 2, a request for colour 2 is offered
    // 0 under 'f' but 5 when the whole queue is searched.
    if (takes_from_bottom(discipline) && farbe != 0)
        return queue.front().farbe == farbe ? queue.front().size : 0;
    for (const cluster& c : queue)
        if (farbe == 0 || c.farbe == farbe) sum += c.size;
    return std::uint32_t(std::min<std::uint64_t>(sum, 0xffffffffu));
}

/// Takes w tokens of colour farbe from a queue (bottom first) as the activation does.
void take_from(std::vector<cluster>& queue, Index farbe, std::uint32_t w, char discipline) {
    // The index stays put after an erase, because the next cluster slides into its place. Taking 5
    // tokens of colour 0 from sizes 2 and 4 erases the first cluster, then leaves 1 token in the
    // second.
    for (std::size_t i = 0; w > 0 && i < queue.size();) {
        cluster& c = queue[i];
        const bool fits = takes_from_bottom(discipline) ? i == 0 : c.farbe == farbe;
        if (!fits) {
            ++i;
            continue;
        }
        const std::uint32_t taken = std::min(w, c.size);
        c.size -= taken;
        w -= taken;
        if (c.size == 0) queue.erase(queue.begin() + std::ptrdiff_t(i));
        // A coloured arc is served from one bottom cluster at most, the same stop that take_tokens
        // makes on the real queue. The two must agree, or the test would foresee a different queue
        // from the one the activation leaves.
        if (takes_from_bottom(discipline) && farbe != 0) break;
    }
}

// Colour 0 accepts tokens of any colour, so it goes by the bottom whatever the queue type. A
// search by colour would compare clusters with the number 0 and pass over the coloured ones.
char discipline_of(const pla& p, Index farbe) { return farbe == 0 ? 'f' : char(p.queuetyp); }

}  // namespace

std::uint32_t Engine::draw_weight(const RunArc& ra, const kan& arc) {
    // Most weights are whole constants within range, which stand for themselves.
    return ra.constant ? ra.weight : sampled_weight(arc);
}

// The fraction is dropped after clamping: 2.9 becomes 2, -1.5 becomes 0 and 70000 becomes 65535.
// The arc's gewicht must keep the result, since another call takes a new sample.
std::uint32_t Engine::sampled_weight(const kan& arc) {
    const double w = draw_sample(draw(), arc);
    return std::uint32_t(std::clamp(w, 0.0, kMaxWeight));
}

inline std::uint32_t Engine::available(Index p, Index farbe) const {
    return available_at(net_.pla.data()[p], farbe);
}

inline std::uint32_t Engine::available_at(const pla& place, Index farbe) const {
    // This test must come before the cluster is read: a place that lost its last cluster still has
    // the old numbers in markzeigbot and markzeigtop, because unlink and took_from_bottom don't
    // reset them.
    if (place.markierung == 0) return 0;
    const char discipline = char(place.queuetyp);
    if (takes_from_bottom(discipline)) {
        if (farbe == 0) return place.markierung;
        const cluster& bottom = clu_[place.markzeigbot];
        return bottom.farbe == farbe ? bottom.size : 0;
    }
    return available_in_all(place, farbe);
}

std::uint32_t Engine::available_in_all(const pla& place, Index farbe) const {
    std::uint64_t sum = 0;
    // Links above 0 are cluster numbers. The outer links of a queue hold the negated place number
    // that put_tokens writes, which ends the walk.
    for (std::int64_t c = std::int64_t(place.markzeigbot); c > 0; c = clu_[std::size_t(c)].nextcluster)
        if (farbe == 0 || clu_[std::size_t(c)].farbe == farbe) sum += clu_[std::size_t(c)].size;
    return std::uint32_t(std::min<std::uint64_t>(sum, 0xffffffffu));
}

// Replays the earlier input arcs on a copy of the queue, so the real clusters stay untouched
// during the test. It reads the gewicht of those arcs, so inputs_pass must already have set them
// in this pass, in arc order. With 5 tokens in the place and an earlier arc weighing 3, an arc of
// colour 0 sees 2.
std::uint32_t Engine::available_after_earlier(const RunTransition& rt, const RunArc& ra) {
    const pla* const P = net_.pla.data();
    const Index p = form_.place_of(ra);
    const pla& place = P[p];
    scratch_.clear();
    if (place.markierung > 0)
        for (std::int64_t c = std::int64_t(place.markzeigbot); c > 0; c = clu_[std::size_t(c)].nextcluster)
            scratch_.push_back(clu_[std::size_t(c)]);
    // The earlier moving arcs of this place take what they weigh now.
    for (const RunArc* a = rt.inputs; a != &ra; ++a)
        if (a->moving() && a->at == ra.at)
            take_from(scratch_, a->farbe, a->rec->gewicht, discipline_of(place, a->farbe));
    // An arc never sees more than it would alone.
    return std::min(available(p, ra.farbe), offered(scratch_, ra.farbe, char(place.queuetyp)));
}

// Sums what earlier output arcs of the same transition will put into this place. Those tokens are
// in neither markierung nor reserviert yet, so without the sum two arcs could both count on the
// same free room.
std::uint32_t Engine::claimed_room(const RunTransition& rt, const RunArc& ra) const {
    std::uint64_t claimed = 0;
    for (const RunArc* a = rt.outputs; a != &ra; ++a)
        if (a->moving() && a->at == ra.at) claimed += a->rec->gewicht;
    return std::uint32_t(std::min<std::uint64_t>(claimed, 0xffffffffu));
}

// Decides whether the transition can fire and, on the way, stores in its arcs the gewicht and loss
// that aktivierung and deaktivierung use later. An active transition fails before its arcs are
// touched, so the amounts reserved for its completion survive. After any other failure, the arcs
// behind the failing one still hold older values.
bool Engine::konzessionstest(const RunTransition& rt) {
    tra& transition = *rt.rec;
    transition.test = false;
    if (transition.aktiv) return false;
    if (rt.plain) return plain_pass(rt);
    return inputs_pass(rt) && outputs_pass(rt);
}

// The short test for transitions marked plain. It uses the prepared weight, looks at colour 0 and
// ignores arc kinds and shared places, so the mark must be set just where those simplifications
// hold.
bool Engine::plain_pass(const RunTransition& rt) {
    for (const RunArc* a = rt.inputs; a != rt.outputs; ++a) {
        const RunArc& ra = *a;
        kan& arc = *ra.rec;
        const std::uint32_t w = ra.weight;
        arc.gewicht = w;
        arc.loss = 0;
        if (w > available_at(*ra.at, 0)) return false;
    }
    for (const RunArc* a = rt.outputs; a != rt.arcs_end; ++a) {
        const RunArc& ra = *a;
        kan& arc = *ra.rec;
        const std::uint32_t w = ra.weight;
        arc.gewicht = w;
        arc.loss = 0;
        const pla& place = *ra.at;
        // Reserved tokens count as present, as they arrive when other active transitions complete.
        // With capacity 10, marking 6 and 3 reserved, a weight of 1 passes and 2 fails. The sum is
        // formed in 64 bits so that it can't wrap.
        if (std::int64_t(place.markierung) + place.reserviert + w > std::int64_t(place.kapazitaet))
            return false;
    }
    return true;
}

bool Engine::inputs_pass(const RunTransition& rt) {
    for (const RunArc* a = rt.inputs; a != rt.outputs; ++a) {
        const RunArc& ra = *a;
        kan& arc = *ra.rec;
        const std::uint32_t w = draw_weight(ra, arc);
        arc.gewicht = w;
        arc.loss = 0;
        // Test arcs see the place as it stands; moving arcs what the arcs before them leave.
        const std::uint32_t avail =
            ra.moving() && ra.shared ? available_after_earlier(rt, ra) : available_at(*ra.at, ra.farbe);
        bool pass = true;
        switch (ArcKind(ra.kind)) {
            // TestLess and TestGreater both accept equality: 3 available tokens pass either test
            // with weight 3.
            case ArcKind::TestLess:
                pass = avail <= w;
                break;
            case ArcKind::TestEqual:
                pass = avail == w;
                break;
            case ArcKind::TestGreater:
                pass = avail >= w;
                break;
            case ArcKind::Normal:
                pass = w <= avail;
                break;
            case ArcKind::Move:
                // This kind doesn't block the transition; it takes what is there. With weight 5
                // and 3 tokens available, gewicht becomes 3.
                arc.gewicht = std::min(w, avail);
                break;
            default:
                break;
        }
        // A test arc moves nothing. With its weight at 0, the activation takes no tokens for it
        // and reserves no room.
        if (!ra.moving()) arc.gewicht = 0;
        if (!pass) return false;
    }
    return true;
}

bool Engine::outputs_pass(const RunTransition& rt) {
    for (const RunArc* a = rt.outputs; a != rt.arcs_end; ++a) {
        const RunArc& ra = *a;
        kan& arc = *ra.rec;
        const std::uint32_t w = draw_weight(ra, arc);
        arc.gewicht = w;
        arc.loss = 0;
        const pla& place = *ra.at;
        std::int64_t held = std::int64_t(place.markierung) + place.reserviert;
        // Moving arcs see the room that the arcs before them leave.
        if (ra.moving() && ra.shared) held += claimed_room(rt, ra);
        // The marking the place would reach if these tokens arrived on top of what it holds and
        // has promised. The output tests compare the capacity with this sum, not with the present
        // marking.
        const std::int64_t s = held + w;
        const std::int64_t kap = place.kapazitaet;
        bool pass = true;
        switch (ArcKind(ra.kind)) {
            case ArcKind::TestLess:
                pass = kap <= s;
                break;
            case ArcKind::TestEqual:
                pass = kap == s;
                break;
            case ArcKind::TestGreater:
            case ArcKind::Normal:
                pass = kap >= s;
                break;
            case ArcKind::Move:
                // What doesn't fit is recorded as loss instead of stopping the transition. With
                // capacity 10, 8 held and weight 5, the arc delivers 2 and loses 3; with 12 held
                // it delivers 0 and loses 5.
                if (kap < s) {
                    // An overfull place has no room at all.
                    arc.gewicht = std::uint32_t(std::clamp<std::int64_t>(kap - held, 0, w));
                    arc.loss = w - arc.gewicht;
                }
                break;
            default:
                break;
        }
        if (!ra.moving()) arc.gewicht = 0;
        if (!pass) return false;
    }
    return true;
}

// Takes the input tokens at once but merely reserves room for the output tokens, which arrive in
// deaktivierung. It trusts the weights left by konzessionstest, so that test must have passed and
// the places must not have changed since. The list of uncovered places starts empty and describes
// this activation alone.
void Engine::aktivierung(const RunTransition& rt) {
    rt.rec->aktiv = true;
    uncovered_.clear();
    if (rt.plain) {
        // Colour 0 is taken from the bottom of any queue.
        for (const RunArc* a = rt.inputs; a != rt.outputs; ++a) {
            const RunArc& ra = *a;
            kan& arc = *ra.rec;
            pla& place = *ra.at;
            messplatz(net_, watch, time, arc, place, Flow::Out);
            const std::uint32_t w = std::min(arc.gewicht, place.markierung);
            // The marking is lowered before the clusters are touched, because took_from_bottom and
            // unlink read it as the marking after the removal.
            place.markierung -= w;
            if (w > 0 && !took_from_bottom(place, w, 'f')) take_tokens(form_.place_of(ra), 0, w, 'f');
            arc.gewicht = 0;
        }
    }
    // For a plain transition the loop starts at its own end and does nothing, as the loop above
    // has served the inputs.
    for (const RunArc* a = rt.plain ? rt.outputs : rt.inputs; a != rt.outputs; ++a) {
        const RunArc& ra = *a;
        kan& arc = *ra.rec;
        pla& place = *ra.at;
        // Before the marking changes: the queue length is an integral.
        if (ra.moving()) messplatz(net_, watch, time, arc, place, Flow::Out);
        // The minimum keeps the unsigned subtraction below from wrapping.
        const std::uint32_t w = std::min(arc.gewicht, place.markierung);
        place.markierung -= w;
        const char discipline = discipline_of(place, ra.farbe);
        if (w > 0 && !took_from_bottom(place, w, discipline))
            take_tokens(form_.place_of(ra), ra.farbe, w, discipline);
        if (takes_from_bottom(discipline)) arc.gewicht = 0;
    }
    // The bounds are read once: the stores below could otherwise be taken to change them.
    for (const RunArc *a = rt.outputs, *end = rt.arcs_end; a != end; ++a)
        a->at->reserviert += a->rec->gewicht;
    if (rt.program) execprog(*rt.rec);
}

// Takes cluster c out of its place's chain and releases it. The neighbours inherit its links, so
// the negated place number moves on to the new end cluster. Both links are read first, before
// packcluster gets the cluster.
void Engine::unlink(Index p, Index c) {
    pla* const P = net_.pla.data();
    pla& place = P[p];
    const std::int64_t below = clu_[c].lastcluster;
    const std::int64_t above = clu_[c].nextcluster;
    if (above > 0) {
        clu_[std::size_t(above)].lastcluster = below;
    } else if (below > 0) {
        place.markzeigtop = Index(below);
    }
    if (below > 0) {
        clu_[std::size_t(below)].nextcluster = above;
    } else if (above > 0) {
        place.markzeigbot = Index(above);
    }
    const bool bottom_gone = below <= 0;
    const bool queue = place.queuetyp == QueueType::Fifo || place.queuetyp == QueueType::Lifo;
    // The marking is already the one after the activation: a place left empty uncovers nothing.
    if (bottom_gone && queue && place.markierung > 0 && !uncovered(p)) uncovered_.push_back(p);
    packcluster(c);
}

// The quick way to take w tokens. A false result means nothing was changed, and the caller must go
// on with take_tokens. It doesn't compare colours: for a coloured arc it relies on the test having
// matched the bottom cluster.
inline bool Engine::took_from_bottom(const pla& place, std::uint32_t w, char discipline) {
    const Index c = place.markzeigbot;
    if (!takes_from_bottom(discipline) || !working(c) || w > clu_[c].size) return false;
    // The common cases: the bottom cluster holds more than the arc takes, or it is the queue's
    // only cluster and goes whole, which leaves the place's ends as they are.
    cluster& bottom = clu_[c];
    if (w < bottom.size) {
        bottom.size -= w;
        return true;
    }
    // With a neighbour present the ends of the chain would have to move, which is left to unlink.
    if (bottom.nextcluster > 0 || bottom.lastcluster > 0) return false;
    const bool queue = place.queuetyp == QueueType::Fifo || place.queuetyp == QueueType::Lifo;
    if (queue && place.markierung > 0) {
        const Index p = number(place);
        if (!uncovered(p)) uncovered_.push_back(p);
    }
    packcluster(c);
    return true;
}

// Removes tokens cluster by cluster; the caller has already lowered the marking. Taking 5 from
// clusters of 3 and 4 unlinks the first and leaves 2 in the second. A cluster that is used up
// exactly is unlinked too, so no cluster of size 0 stays in the chain.
void Engine::take_tokens(Index p, Index farbe, std::uint32_t w, char discipline) {
    pla* const P = net_.pla.data();
    while (w > 0 && P[p].markierung + w > 0) {
        const pla& place = P[p];
        Index c = 0;
        if (takes_from_bottom(discipline)) {
            c = place.markzeigbot;
        } else {
            for (std::int64_t i = std::int64_t(place.markzeigbot); i > 0 && c == 0;
                 i = clu_[std::size_t(i)].nextcluster)
                if (clu_[std::size_t(i)].farbe == farbe) c = Index(i);
        }
        if (!working(c)) return;
        if (w < clu_[c].size) {
            clu_[c].size -= w;
            return;
        }
        w -= clu_[c].size;
        unlink(p, c);
        // The cluster now at the bottom may have another colour, so a coloured arc stops after
        // one.
        if (takes_from_bottom(discipline) && farbe != 0) return;
        if (P[p].markierung == 0 && w == 0) return;
    }
}

void Engine::deaktivierung(Index t, const RunTransition& rt) {
    rt.rec->aktiv = false;
    // The delay passed here has no effect, since messtrans reads it for activations alone.
    messtrans(*rt.rec, watch, time, t, 1.0f, TransitionEvent::Completion);
    for (const RunArc* a = rt.outputs; a != rt.arcs_end; ++a) {
        const RunArc& ra = *a;
        const kan& arc = *ra.rec;
        pla& place = *ra.at;
        // This comes before the check for weight 0: an arc whose tokens were all lost delivers
        // nothing, yet its loss must still be counted.
        if (ra.moving()) messplatz(net_, watch, time, arc, place, Flow::In);
        const std::uint32_t w = arc.gewicht;
        if (w == 0) continue;
        // The marking must still be the old one here, as put_tokens recognises an empty place by
        // it.
        put_tokens(place, ra.farbe, w);
        place.reserviert -= std::min(place.reserviert, w);
        place.markierung += w;
        // Keeps the highest marking the place has reached.
        place.limit = std::max(place.limit, place.markierung);
    }
}

// Adds w tokens, enlarging an existing cluster where the queue order allows it. In a queue of
// colours 1 and 2 from the bottom, new tokens of colour 1 form a third cluster under Fifo, join
// the bottom one under Lifo, and join the cluster of their colour under Random.
void Engine::put_tokens(pla& place, Index farbe, std::uint32_t w) {
    const std::int64_t end = -std::int64_t(number(place));
    if (place.markierung == 0) {
        const Index c = new_cluster(farbe, w);
        clu_[c].lastcluster = clu_[c].nextcluster = end;
        place.markzeigtop = place.markzeigbot = c;
        return;
    }
    if (place.queuetyp == QueueType::Lifo) {
        if (clu_[place.markzeigbot].farbe == farbe) {
            clu_[place.markzeigbot].size += w;
            return;
        }
        const Index c = new_cluster(farbe, w);
        clu_[place.markzeigbot].lastcluster = c;
        clu_[c].nextcluster = place.markzeigbot;
        clu_[c].lastcluster = end;
        place.markzeigbot = c;
        return;
    }
    if (place.queuetyp == QueueType::Random) {
        // Order within a Random queue doesn't matter, so a cluster of the colour may grow wherever
        // it lies.
        for (std::int64_t i = std::int64_t(place.markzeigtop); i > 0; i = clu_[std::size_t(i)].lastcluster) {
            if (clu_[std::size_t(i)].farbe == farbe) {
                clu_[std::size_t(i)].size += w;
                return;
            }
        }
    } else if (clu_[place.markzeigtop].farbe == farbe) {
        clu_[place.markzeigtop].size += w;
        return;
    }
    const Index c = new_cluster(farbe, w);
    clu_[place.markzeigtop].nextcluster = c;
    clu_[c].lastcluster = place.markzeigtop;
    clu_[c].nextcluster = end;
    place.markzeigtop = c;
}

// A transition named "#beep" makes the observer receive "beep.exe". Nothing is reported without an
// observer or while speedflag is set.
void Engine::execprog(const tra& rec) {
    if (observer_ == nullptr || speedflag) return;
    const std::string& name = rec.name;
    if (name.empty() || name[0] != '#') return;
    observer_->execprog(name.substr(1, 8) + ".exe", "");
}

}  // namespace quorla
