// Enabling test, activation and completion of a transition, and the token queues they work on.
#include <algorithm>

#include "net/engine.h"

namespace quorla {

namespace {

constexpr double kMaxWeight = 65535;

bool takes_from_bottom(char discipline) { return discipline == 'f' || discipline == 'l'; }

/// Tokens of colour farbe that a queue (bottom first) offers under a discipline.
std::uint32_t offered(const std::vector<cluster>& queue, Index farbe, char discipline) {
    if (queue.empty()) return 0;
    std::uint64_t sum = 0;
    if (takes_from_bottom(discipline) && farbe != 0)
        return queue.front().farbe == farbe ? queue.front().size : 0;
    for (const cluster& c : queue)
        if (farbe == 0 || c.farbe == farbe) sum += c.size;
    return std::uint32_t(std::min<std::uint64_t>(sum, 0xffffffffu));
}

/// Takes w tokens of colour farbe from a queue (bottom first) as the activation does.
void take_from(std::vector<cluster>& queue, Index farbe, std::uint32_t w, char discipline) {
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
        if (takes_from_bottom(discipline) && farbe != 0) break;
    }
}

char discipline_of(const pla& p, Index farbe) { return farbe == 0 ? 'f' : char(p.queuetyp); }

}  // namespace

std::uint32_t Engine::draw_weight(const kan& arc) {
    // Most weights are whole constants within range, which stand for themselves.
    if (arc.verteilung == 'k' && arc.parameter1 >= 0 && arc.parameter1 <= float(kMaxWeight) &&
        float(std::uint32_t(arc.parameter1)) == arc.parameter1)
        return std::uint32_t(arc.parameter1);
    return sampled_weight(arc);
}

std::uint32_t Engine::sampled_weight(const kan& arc) {
    DrawContext context = draw();
    const double w =
        draw_sample(context, arc.verteilung, arc.parameter1, arc.parameter2, arc.parameter3, arc.parameter4);
    return std::uint32_t(std::clamp(w, 0.0, kMaxWeight));
}

std::uint32_t Engine::available(Index p, Index farbe) const {
    const pla* const P = net_.pla.data();
    const pla& place = P[p];
    if (place.markierung == 0) return 0;
    const char discipline = char(place.queuetyp);
    if (takes_from_bottom(discipline)) {
        if (farbe == 0) return place.markierung;
        const cluster& bottom = clu_[place.markzeigbot];
        return bottom.farbe == farbe ? bottom.size : 0;
    }
    std::uint64_t sum = 0;
    for (std::int64_t c = std::int64_t(place.markzeigbot); c > 0; c = clu_[std::size_t(c)].nextcluster)
        if (farbe == 0 || clu_[std::size_t(c)].farbe == farbe) sum += clu_[std::size_t(c)].size;
    return std::uint32_t(std::min<std::uint64_t>(sum, 0xffffffffu));
}

std::uint32_t Engine::available_after_claims(Index p, Index farbe) {
    pla* const P = net_.pla.data();
    const pla& place = P[p];
    scratch_.clear();
    if (place.markierung > 0)
        for (std::int64_t c = std::int64_t(place.markzeigbot); c > 0; c = clu_[std::size_t(c)].nextcluster)
            scratch_.push_back(clu_[std::size_t(c)]);
    for (const Claim& claim : claims_)
        if (claim.place == p)
            take_from(scratch_, claim.farbe, claim.weight, discipline_of(place, claim.farbe));
    // An arc never sees more than it would alone.
    return std::min(available(p, farbe), offered(scratch_, farbe, char(place.queuetyp)));
}

bool Engine::konzessionstest(Index t) {
    tra* const T = net_.tra.data();
    tra& transition = T[t];
    transition.test = false;
    if (transition.aktiv) return false;
    return inputs_pass(t) && outputs_pass(t);
}

bool Engine::inputs_pass(Index t) {
    tra* const T = net_.tra.data();
    kan* const K = net_.kan.data();
    claims_.clear();
    for (Index a = T[t].eingkante; a != 0; a = K[a].tnextkante) {
        kan& arc = K[a];
        const Index p = arc.platzzeiger;
        const std::uint32_t w = draw_weight(arc);
        arc.gewicht = w;
        arc.loss = 0;
        bool claimed = false;
        for (const Claim& c : claims_) claimed = claimed || c.place == p;
        // Test arcs see the place as it stands; moving arcs what the arcs before them leave.
        const std::uint32_t avail =
            arc.is_test() || !claimed ? available(p, arc.farbe) : available_after_claims(p, arc.farbe);
        bool pass = true;
        switch (arc.kind()) {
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
                arc.gewicht = std::min(w, avail);
                break;
        }
        if (arc.is_test()) arc.gewicht = 0;
        if (!pass) return false;
        // Only the arcs behind this one look at its claim.
        if (!arc.is_test() && arc.tnextkante != 0) claims_.push_back(Claim{p, arc.farbe, arc.gewicht});
    }
    return true;
}

bool Engine::outputs_pass(Index t) {
    tra* const T = net_.tra.data();
    kan* const K = net_.kan.data();
    pla* const P = net_.pla.data();
    claims_.clear();
    for (Index a = T[t].ausgkante; a != 0; a = K[a].tnextkante) {
        kan& arc = K[a];
        const Index p = arc.platzzeiger;
        const std::uint32_t w = draw_weight(arc);
        arc.gewicht = w;
        arc.loss = 0;
        const pla& place = P[p];
        std::int64_t held = std::int64_t(place.markierung) + place.reserviert;
        if (!arc.is_test())
            for (const Claim& c : claims_)
                if (c.place == p) held += c.weight;
        const std::int64_t s = held + w;
        const std::int64_t kap = place.kapazitaet;
        bool pass = true;
        switch (arc.kind()) {
            case ArcKind::TestLess:
                pass = kap <= s;
                break;
            case ArcKind::TestEqual:
                pass = kap == s;
                break;
            case ArcKind::TestGreater:
                pass = kap >= s;
                break;
            case ArcKind::Normal:
                pass = kap >= s;
                break;
            case ArcKind::Move:
                if (kap < s) {
                    // An overfull place has no room at all.
                    arc.gewicht = std::uint32_t(std::clamp<std::int64_t>(kap - held, 0, w));
                    arc.loss = w - arc.gewicht;
                }
                break;
        }
        if (arc.is_test()) arc.gewicht = 0;
        if (!pass) return false;
        // Only the arcs behind this one look at its claim.
        if (!arc.is_test() && arc.tnextkante != 0) claims_.push_back(Claim{p, arc.farbe, arc.gewicht});
    }
    return true;
}

void Engine::aktivierung(Index t) {
    tra* const T = net_.tra.data();
    kan* const K = net_.kan.data();
    pla* const P = net_.pla.data();
    T[t].aktiv = true;
    uncovered_.clear();
    for (Index a = T[t].eingkante; a != 0; a = K[a].tnextkante) {
        kan& arc = K[a];
        pla& place = P[arc.platzzeiger];
        messplatz(net_, watch, time, a,
                  Flow::Out);  // before the marking changes: the queue length is an integral
        const std::uint32_t w = std::min(arc.gewicht, place.markierung);
        place.markierung -= w;
        if (w > 0) take_tokens(arc.platzzeiger, arc.farbe, w, discipline_of(place, arc.farbe));
        if (takes_from_bottom(discipline_of(place, arc.farbe))) arc.gewicht = 0;
    }
    for (Index a = T[t].ausgkante; a != 0; a = K[a].tnextkante)
        P[K[a].platzzeiger].reserviert += K[a].gewicht;
    execprog(t);
}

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
    if (bottom_gone && queue && std::find(uncovered_.begin(), uncovered_.end(), p) == uncovered_.end())
        uncovered_.push_back(p);
    packcluster(c);
}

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
        if (c == 0 || c >= clu_.size() || c <= net_.naclu()) return;
        if (w < clu_[c].size) {
            clu_[c].size -= w;
            return;
        }
        w -= clu_[c].size;
        unlink(p, c);
        if (takes_from_bottom(discipline) && farbe != 0) return;
        if (P[p].markierung == 0 && w == 0) return;
    }
}

void Engine::deaktivierung(Index t) {
    tra* const T = net_.tra.data();
    kan* const K = net_.kan.data();
    pla* const P = net_.pla.data();
    T[t].aktiv = false;
    messtrans(net_, watch, time, t, 1.0f, TransitionEvent::Completion);
    for (Index a = T[t].ausgkante; a != 0; a = K[a].tnextkante) {
        const kan& arc = K[a];
        messplatz(net_, watch, time, a, Flow::In);
        const std::uint32_t w = arc.gewicht;
        if (w == 0) continue;
        put_tokens(arc.platzzeiger, arc.farbe, w);
        pla& place = P[arc.platzzeiger];
        place.reserviert -= std::min(place.reserviert, w);
        place.markierung += w;
        place.limit = std::max(place.limit, place.markierung);
    }
}

Index Engine::new_cluster(Index farbe, std::uint32_t size) {
    clu_.push_back(cluster{farbe, size, 0, 0});
    return Index(clu_.size() - 1);
}

void Engine::put_tokens(Index p, Index farbe, std::uint32_t w) {
    pla* const P = net_.pla.data();
    pla& place = P[p];
    const std::int64_t end = -std::int64_t(p);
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

void Engine::execprog(Index t) {
    tra* const T = net_.tra.data();
    const std::string& name = T[t].name;
    if (name.empty() || name[0] != '#' || speedflag || observer_ == nullptr) return;
    observer_->execprog(name.substr(1, 8) + ".exe", "");
}

}  // namespace quorla
