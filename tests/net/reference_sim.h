// A plain, slow simulator of the firing rules, written apart from the engine so that the two can be
// run side by side on the same net and compared event by event. Every list is walked from its head
// on every use, queues are vectors from the bottom cluster up, and nothing is cached.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/records.h"

namespace quorla::testing {

/// One run of a copy of a net.
class ReferenceSim {
  public:
    // A run of tokens of one colour that lie next to each other in a queue. The defaulted
    // comparison lets two queues be compared cluster by cluster.
    struct Tokens {
        Index farbe = 0;
        std::uint32_t size = 0;
        bool operator==(const Tokens&) const = default;
    };
    using Queue = std::vector<Tokens>;  // from the bottom cluster to the top one
    // One pending completion: zeit is when the transition finishes, aktivtakt the step in which it
    // was activated.
    struct Entry {
        Comp zeit = 0;
        std::int64_t aktivtakt = 0;
        Index transition = 0;
    };

    explicit ReferenceSim(const Net& model) : net(model) {}

    // What the run is watching, as the engine's Watch.
    std::uint8_t fxy = 1, fxy2 = 1;
    // Numbers of the watched elements. messnr is a transition when fxy is 1 to 6 and a place above
    // that; messnr0 is the place where the transit measure starts.
    Index messnr = 1, messnr0 = 1;
    // Raised by messtrans and messplatz when the watched element changes: match follows fxy2,
    // matchx follows fxy. The simulator clears matchx only while settling, so a caller that waits
    // on match must lower it itself.
    bool match = false, matchx = false;
    double transittime = 0;
    Comp lasttransit = 0;

    Net net;                     // the reference's own records
    // Places count from 1, so element 0 stays empty. The vector has no elements until initsim has
    // run.
    std::vector<Queue> queue;    // by place
    // Sorted by zeit; entries with equal times keep the order in which they were activated, and
    // they complete in that order.
    std::vector<Entry> kal;      // live entries in completion order
    // The order matters, because select maps its random draw to positions in this list. The test
    // flag of a transition tells append that it is already listed.
    std::vector<Index> kon;      // suspects, kon[0] is the first
    std::int64_t saat = 21;      // own generator
    std::uint32_t randseed = 0;  // run-time generator
    // 0 while the run can go on, 1 when neither suspects nor completions are left, 2 when a
    // completion would fall beyond the time range.
    int eos = 0;
    // 0 between steps, 1 while completions are worked off, 2 while suspects are tested. It
    // outlives a call of timestep, so single events can resume in the middle of a step.
    int stepphase = 0;
    bool zeitsprung = false;
    Index transnr = 0;
    // event counts activations and completions alike, takt counts whole steps. Both restart at 0
    // after settling.
    std::int64_t event = 0, takt = 0;
    Comp time = 0, maxauto = 0;
    bool replay = false;                // choose as the reachability replay does, from node l = postn
    Index tried_last = 0;               // that node's transition tried last
    bool slow_per_unit = false;         // Run slow, waiting 0.5 s per time unit up to the next completion
    std::vector<std::int64_t> waits;    // the waits of Run slow
    std::vector<std::string> programs;  // the programs started, each with its arguments
    std::int64_t memo = 0, memo1 = 0, memo2 = 0;  // previous arrival, passage and loss times
    int settle_patience = 300;                    // settling steps before the user breaks it off
    /// Called after every event, as the engine's per-event hook.
    std::function<void(Index)> on_event;

    // Seeds both generators from one number. The run-time generator takes the low 32 bits and is
    // stepped three times before its first use, so the two streams do not start from the same
    // state.
    void initrnd(std::int64_t startseed) {
        saat = startseed;
        randseed = std::uint32_t(std::uint64_t(startseed));
        for (int i = 0; i < 3; ++i) randseed = randseed * 134775813u + 1u;
    }

    // Multiplies modulo 2^32 and returns a value from 0 up to but not including 1; a state of 1
    // gives 663608941 / 2^32, about 0.1545. The unsigned product may wrap for a large or negative
    // seed without harm, since 2^32 divides 2^64. An odd state stays odd and so never reaches 0,
    // while a state of 0 stays 0.
    double zufall() {
        saat = std::int64_t((std::uint64_t(saat) * 663608941ull) % 4294967296ull);
        return double(saat) / 4294967296.0;
    }
    double random_real() {
        randseed = randseed * 134775813u + 1u;
        // Reading the state as signed and adding 2^31 moves it into 0 to 2^32 - 1, so the quotient
        // stays below 1. A state of 1 gives just over 0.5, and 0x80000000 gives 0.
        return (double(std::int32_t(randseed)) + 2147483648.0) / 4294967296.0;
    }

    static constexpr double kEnd = 9.223372037e18;  // end of the time range
    // When the tries run out, the last draw stands even if it is out of range, so callers still
    // have to limit the result.
    static constexpr int kTries = 1000;             // a sampler draws at most this often
    // A base of 0 yields 1 whatever the exponent is, and no logarithm of 0 is taken.
    static double power(double x, double y) { return x == 0 ? 1 : std::exp(y * std::log(x)); }
    // The negative logarithm of this product is a sum of n exponential samples of mean 1. For n of
    // 0 or less the product is 1 and that sum is 0.
    double product_of(long n) {
        double product = 1;
        for (long i = 0; i < n; ++i) product *= zufall();
        return product;
    }
    /// The normal sampler's steps before its redraw.
    double normal_once(double mean, double sd) {
        // Six uniform draws less 3 have mean 0 and variance 6/12, so the factor of root 2 below
        // brings the variance to 1. The cubic then stretches the tails: with all draws at 0.5 the
        // result is the mean, and at the extreme, r = 4.243, it is about 4.77 sd away.
        double sum = -3.0;
        for (int i = 0; i < 6; ++i) sum += zufall();
        const double r = 1.414213562 * sum;
        return sd * r * (r * r / 120 + 0.975) + mean;
    }
    // Redraws values that are negative or past the end of time, so for a small mean the samples
    // follow a cut-off normal distribution. Each redraw uses six more numbers of the own
    // generator.
    double normal(double mean, double sd) {
        double x = 0;
        for (int tries = 0; tries < kTries; ++tries)
            if (x = normal_once(mean, sd); !(x < 0 || x >= kEnd)) break;
        return x;
    }
    // Mixes both generators: zufall makes the proposals, random_real decides on acceptance or
    // rounding. The number and order of draws are part of the result, since one draw more or less
    // shifts every later sample.
    double gamma(double scale, double shape) {
        if (shape < 1) {
            const double e = std::exp(1.0);
            // Rejection sampling for shapes below 1. With shape 0.5, b is about 1.184, so p falls
            // in the branch for x up to 1 in about 84 percent of the rounds and in the tail branch
            // otherwise. The loop has no limit on its rounds.
            const double b = (e + shape) / e;
            for (;;) {
                const double p = b * zufall();
                if (p <= 1) {
                    const double x = power(p, 1 / shape);
                    if (random_real() <= std::exp(-x)) return x * scale;
                } else {
                    const double x = -std::log((b - p) / shape);
                    if (random_real() <= power(x, shape - 1)) return x * scale;
                }
            }
        }
        double s = shape;
        // A fractional shape is met by chance: 2.3 becomes 3.3 with probability 0.3, and the cut
        // to long then sums three exponentials instead of two, which keeps the mean at 2.3 times
        // the scale.
        if (random_real() < shape - std::floor(shape)) s += 1;
        double x = 0;
        for (int tries = 0; tries < kTries; ++tries)
            if (x = -std::log(product_of(long(s))) * scale; x < kEnd) break;
        return x;
    }

    /// One sample of a built-in distribution, rounded halves to even.
    double sample(char letter, float f1, float f2, float f3 = 0, float f4 = 0) {
        // The parameters are widened to double first, so the arithmetic below is not done in
        // float.
        const double p1 = f1, p2 = f2, p3 = f3, p4 = f4;
        double x = 0;
        switch (letter) {
            case 'k':
                x = p1;
                break;
            case 'g':
                // Whole numbers from p1 to p2, both included: for 2 and 5, trunc(2 + 4u) gives 2,
                // 3, 4 or 5 with equal chance.
                x = std::trunc(p1 + (p2 - p1 + 1) * zufall());
                break;
            case 'm':
                // Here p1 is the middle and p2 the width: for 10 and 4, trunc(8 + 5u) gives 8 to
                // 12.
                x = std::trunc(p1 - p2 / 2 + (p2 + 1) * zufall());
                break;
            case 'e':
                // Exponential with mean p1. A draw of 0 makes the logarithm infinite, which the
                // range test turns into a redraw.
                for (int tries = 0; tries < kTries; ++tries)
                    if (x = -std::log(zufall()) * p1; x < kEnd) break;
                break;
            case 'n':
                x = normal(p1, p2);
                break;
            case 'r':
                // Sum of long(p2) exponentials of mean p1 / p2, so for a whole p2 the mean is p1.
                for (int tries = 0; tries < kTries; ++tries)
                    if (x = -(p1 / p2) * std::log(product_of(long(p2))); x < kEnd) break;
                break;
            case 'p':
                // Poisson with mean p1. From 50 up the normal distribution stands in, which keeps
                // the number of draws small.
                if (p1 >= 50) {
                    x = normal(p1, std::sqrt(p1));
                } else {
                    // Counts how many uniform factors fit before the product drops to exp(-p1).
                    // For p1 = 2 the bound is 0.135; draws of 0.5, 0.4 and 0.6 give 0.5, 0.2 and
                    // 0.12, so x is 2. A mean of 0 ends after one draw with x = 0.
                    const double g = std::exp(-p1);
                    double product = 1;
                    x = -1;
                    do {
                        x += 1;
                        product *= zufall();
                    } while (product > g);
                }
                break;
            case 't': {
                // Triangle from p1 to p2 with its peak at p3. One draw picks the side in
                // proportion to its width, a second one the place on it: for 0, 10 and peak 4, r
                // up to 0.4 picks the rising side.
                const double d1 = p3 - p1, d2 = p2 - p1;
                const double r = random_real();
                x = r <= d1 / d2 ? p1 + d1 * std::sqrt(zufall()) : p1 + d2 - (d2 - d1) * std::sqrt(zufall());
                break;
            }
            case 'a':
                x = gamma(p1, p2);
                break;
            case 'l': {
                // Turns the mean p1 and standard deviation p2 of the result into those of its
                // logarithm. With p2 = 0, sigma is 0 and mu is log(p1), so x is p1 again.
                const double a = p1 * p1, b = p2 * p2 + a;
                const double mu = 0.5 * std::log(a * a / b), sigma = std::sqrt(std::log(b / a));
                // Uses normal_once and not normal, because the exponent may well be negative; only
                // the exponential has to be in range.
                for (int tries = 0; tries < kTries; ++tries)
                    if (x = std::exp(mu + sigma * normal_once(0, 1)); !(x < 0 || x >= kEnd)) break;
                break;
            }
            case 'b':
                for (int tries = 0; tries < kTries; ++tries) {
                    // The share of one gamma sample in the sum of two is beta distributed with
                    // shapes p3 and p4, and is then stretched over p1 to p2. The test of g1 keeps
                    // 0 / 0 out.
                    const double g1 = gamma(1, p3);
                    const double g2 = gamma(1, p4);
                    x = p1 + (p2 - p1) * (g1 > 0 ? g1 / (g1 + g2) : 0);
                    if (!(x < 0 || x >= kEnd)) break;
                }
                break;
            case 'w':
                // Weibull by inversion, with shape p1; p2 divides the exponential sample before
                // the root is taken.
                for (int tries = 0; tries < kTries; ++tries)
                    if (x = power(-std::log(zufall()) / p2, 1 / p1); !(x < 0 || x >= kEnd)) break;
                break;
            default:
                ADD_FAILURE() << "letter " << letter << " not in the reference";
                break;
        }
        return std::nearbyint(x);
    }

    // Puts the net back to its start marking and optionally runs it until it has settled. The
    // generators are not reseeded, so a second run continues their streams unless initrnd is
    // called.
    void initsim(bool automatic = false) {
        queue.assign(net.npla() + 1, {});
        for (Index t = 1; t <= net.ntra(); ++t) net.tra[t].aktiv = false;
        for (Index p = 1; p <= net.npla(); ++p) {
            pla& place = net.pla[p];
            place.markierung = place.reserviert = place.limit = 0;
            // The chain starts at the bottom cluster, so pushing to the back yields the
            // bottom-first order that avail and take rely on.
            for (std::int64_t c = place.anfmarkzeig; c != 0; c = net.clu[std::size_t(c)].lastcluster) {
                const cluster& start = net.clu[std::size_t(c)];
                // An empty cluster at the bottom would hide the clusters above it from coloured
                // arcs, because avail looks at the first one only.
                if (start.size == 0) continue;
                queue[p].push_back({start.farbe, start.size});
                place.markierung += start.size;
            }
            place.limit = place.markierung;
        }
        kon.clear();
        // Nothing is known about the net yet, so every transition is a suspect, in number order.
        for (Index t = 1; t <= net.ntra(); ++t) {
            kon.push_back(t);
            net.tra[t].test = true;
        }
        kal.clear();
        eos = stepphase = 0;
        event = takt = time = 0;
        if (automatic) {
            autosettling();
        } else if (net.settle > 0) {
            // The user breaks settling off after settle_patience steps.
            for (int steps = 1; time < net.settle && eos == 0; ++steps) {
                timestep(false);
                // Clearing settle in the net's own copy ends the loop, as time is never below 0.
                // It stays cleared, so later calls of initsim skip this settling.
                if (steps == settle_patience) net.settle = 0;
            }
            maxauto = time;
            // Pending completions move to the new time origin: one due at 130 when settling ends
            // at 100 is due at 30. This has to happen before time is set to 0.
            for (Entry& e : kal) e.zeit -= time;
            takt = event = time = 0;
        }
        // Comes after time is back at 0, so that the lasttime values it clears agree with the
        // clock. The settled markings and their limit stay.
        resultreset();
    }

    /// The place whose marking automatic settling watches, 0 for none.
    Index watched_place() const {
        // Up to 6 the watched element is a transition, and the place of its first input arc is
        // taken, or of its first output arc when it has no input.
        if (fxy > 6) return messnr;
        const tra& rec = net.tra[messnr];
        if (rec.eingkante != 0) return net.kan[rec.eingkante].platzzeiger;
        if (rec.ausgkante != 0) return net.kan[rec.ausgkante].platzzeiger;
        return 0;
    }

    /// Runs until the watched marking shows no trend over 15 samples; the user breaks it off after
    /// settle_patience steps (of this settling: the next one runs whole).
    void autosettling() {
        const Index place = watched_place();
        if (place == 0) return;
        resultreset();
        float sample[15] = {};
        Comp when[15] = {};
        int pos = 0, steps = 0;
        bool full = false, trend = false, broken = false;
        do {
            trend = false;
            // The ring is filled from slot 1 and reaches slot 0 with the fifteenth sample, which
            // is when it is full. From then on slot pos + 1 holds the oldest sample and pos the
            // newest.
            if (++pos == 15) {
                pos = 0;
                full = true;
            }
            matchx = false;
            // Takes one sample per change of the watched element, however many steps that needs.
            while (!matchx) {
                timestep(false);
                if (eos != 0) return;
                if (++steps == settle_patience) {
                    broken = true;
                    break;
                }
            }
            sample[pos] = float(net.pla[place].markierung);
            when[pos] = time;
            if (broken) break;
            if (full) {
                // A trend exists when one of the five oldest samples lies below, or above, all of
                // the five newest. With pos = 3 the oldest are in slots 4 to 8 and the newest in
                // 14, 0, 1, 2 and 3.
                for (int i = 1; i <= 5; ++i) {
                    const float old = sample[(pos + i) % 15];
                    bool below = true, above = true;
                    for (int j = 11; j <= 15; ++j) {
                        below = below && old < sample[(pos + j) % 15];
                        above = above && old > sample[(pos + j) % 15];
                    }
                    if (below || above) trend = true;
                }
            }
        } while (!(full && !trend));
        // The oldest sample marks where the steady stretch began. If settling was broken off
        // before the ring was full, that slot still holds 0 and the earlier maximum stays.
        maxauto = std::max(maxauto, when[(pos + 1) % 15]);
        for (Entry& e : kal) e.zeit -= time;
        takt = event = time = 0;
    }

    // Clears statistics only; markings, reservations, limits, suspects and pending completions are
    // left alone, so it can run between settling and the measured run.
    void resultreset() {
        for (Index p = 1; p <= net.npla(); ++p) {
            pla& place = net.pla[p];
            place.queuelength = 0;
            place.throughput = place.loss = 0;
            place.lasttime = place.passtime = place.losstime = 0;
        }
        for (Index t = 1; t <= net.ntra(); ++t) {
            tra& rec = net.tra[t];
            rec.utilisation = 0;
            rec.throughput = 0;
            rec.lasttime = rec.nexttime = 0;
        }
        transittime = 0;
        lasttransit = 0;
    }

    // Runs one whole step, or just one event when single is set. A step first completes every
    // transition due at the earliest time and then tests suspects until none is left, so tokens
    // that arrive together are all in place before anyone competes for them.
    void timestep(bool single) {
        for (;;) {
            if (stepphase == 0) {
                if (kon.empty() && kal.empty()) {
                    eos = 1;
                    return;
                }
                ++takt;
                zeitsprung = false;
                stepphase = 1;
            }
            if (stepphase == 1) {
                while (!kal.empty() && !zeitsprung) {
                    const Entry first = kal.front();
                    kal.erase(kal.begin());
                    time = first.zeit;
                    // Looked up after the entry is gone: the clock may move on only when no other
                    // completion shares this time. The flag is kept between calls, so a
                    // single-event run does not slip into the next time.
                    zeitsprung = kal.empty() || kal.front().zeit != time;
                    transnr = first.transition;
                    deaktivierung(transnr);
                    putdeaktsuspect(transnr);
                    ++event;
                    if (on_event) on_event(transnr);
                    if (single) return;
                }
                stepphase = 2;
            }
            if (stepphase == 2) {
                while (!kon.empty()) {
                    // select puts its choice last, which is why the back of the list is taken
                    // next.
                    select();
                    transnr = kon.back();
                    kon.pop_back();
                    if (konzessionstest(transnr)) {
                        // On failure the run ends with the transition taken off the list and its
                        // tokens untouched.
                        if (!putcalentry(transnr)) return;
                        // The order counts: putaktsuspect reads the markings after the tokens were
                        // taken and the list of uncovered places that aktivierung has just filled.
                        aktivierung(transnr);
                        putaktsuspect(transnr);
                        ++event;
                        if (on_event) on_event(transnr);
                        // A replay makes one activation per step and leaves the other suspects
                        // listed for the next choice.
                        if (replay && !kal.empty()) break;
                        if (single) return;
                    }
                }
                stepphase = 0;
            }
            // Checked at the end of the step too, so the caller learns of the end without another
            // call.
            if (kon.empty() && kal.empty()) eos = 1;
            // In milliseconds: a completion 3 units ahead gives 1500. The cap keeps the conversion
            // to 64 bits in range. front() exists here, because a run that has not ended and has
            // left this loop still has a completion pending.
            if (slow_per_unit && eos == 0)
                waits.push_back(std::int64_t(std::min(0.5 * 1000 * double(kal.front().zeit - time), 9e18)));
            if (!single) return;
        }
    }

    /// Tokens that a queue offers an arc of colour farbe.
    static std::uint32_t avail(const Queue& q, Index farbe, QueueType discipline) {
        // For a queue of 3 tokens of colour 1, 5 of colour 2 and 4 of colour 1, colour 0 is
        // offered all 12. Colour 1 is offered 7 under Random but 3 otherwise, where only the
        // bottom cluster can be reached; colour 2 gets 5 or 0.
        std::uint32_t all = 0, of_colour = 0;
        for (const Tokens& c : q) {
            all += c.size;
            if (c.farbe == farbe) of_colour += c.size;
        }
        if (all == 0) return 0;
        if (farbe == 0) return all;
        if (discipline == QueueType::Random) return of_colour;
        return q.front().farbe == farbe ? q.front().size : 0;
    }

    /// Takes w tokens of colour farbe; true when the bottom cluster went.
    static bool take(Queue& q, Index farbe, std::uint32_t w, QueueType discipline) {
        bool bottom_went = false;
        if (farbe == 0 || discipline != QueueType::Random) {
            // Works upwards from the bottom: taking 5 of any colour from clusters of 3 and 4
            // removes the first, leaves 2 in the second and returns true. Using up a cluster
            // exactly also removes it.
            while (w > 0 && !q.empty()) {
                if (w < q.front().size) {
                    q.front().size -= w;
                    w = 0;
                } else {
                    w -= q.front().size;
                    q.erase(q.begin());
                    bottom_went = true;
                }
                // A coloured arc gets no further than the bottom cluster, which matches what avail
                // offers it.
                if (farbe != 0) break;
            }
            return bottom_went;
        }
        // Under Random, a colour is gathered from wherever it lies, lowest cluster first. The
        // result is false even if the bottom cluster went, since order hides no colour here.
        while (w > 0) {
            auto c = std::find_if(q.begin(), q.end(), [farbe](const Tokens& k) { return k.farbe == farbe; });
            if (c == q.end()) break;
            if (w < c->size) {
                c->size -= w;
                w = 0;
            } else {
                w -= c->size;
                q.erase(c);
            }
        }
        return false;
    }

    std::uint32_t draw_weight(const kan& arc) {
        // Each call draws a new weight unless the distribution is constant, and limits it to 0 to
        // 65535.
        const double w =
            sample(arc.verteilung, arc.parameter1, arc.parameter2, arc.parameter3, arc.parameter4);
        return std::uint32_t(std::clamp(w, 0.0, 65535.0));
    }

    // Tests whether t can fire and, in doing so, fixes in each arc the amounts that aktivierung
    // and deaktivierung will move. It stops at the first arc that fails, so the number of random
    // draws depends on the arc order. Markings and queues are not changed.
    bool konzessionstest(Index t) {
        tra& rec = net.tra[t];
        // Cleared before anything else, so that t can be listed again as soon as a neighbour
        // changes.
        rec.test = false;
        // Must come before the weights are drawn: the output arcs of an active transition still
        // hold the amounts it will deliver on completion.
        if (rec.aktiv) return false;
        std::map<Index, Queue> after;  // queues after the earlier arcs of t took their tokens
        for (Index a = rec.eingkante; a != 0; a = net.kan[a].tnextkante) {
            kan& arc = net.kan[a];
            const Index p = arc.platzzeiger;
            const QueueType discipline = net.pla[p].queuetyp;
            const std::uint32_t w = draw_weight(arc);
            arc.gewicht = w;
            arc.loss = 0;
            const std::uint32_t alone = avail(queue[p], arc.farbe, discipline);
            if (!after.count(p)) after[p] = queue[p];
            // An arc may use neither more than the untouched queue offers nor more than earlier
            // arcs left. With 2 tokens of colour 1 below 5 of colour 2, a second arc for colour 2
            // still gets 0, although the first arc would uncover them.
            const std::uint32_t left = std::min(alone, avail(after[p], arc.farbe, discipline));
            switch (arc.richtung) {
                // Kinds 0 to 2 only compare the untouched queue with the weight. Their gewicht is
                // set to 0 so that activation moves nothing along them.
                case 0:
                    arc.gewicht = 0;
                    if (!(alone <= w)) return false;
                    break;
                case 1:
                    arc.gewicht = 0;
                    if (alone != w) return false;
                    break;
                case 2:
                    arc.gewicht = 0;
                    if (!(alone >= w)) return false;
                    break;
                case 3:
                    if (w > left) return false;
                    take(after[p], arc.farbe, w, discipline);
                    break;
                case 4:
                    // Takes what there is up to the weight and never blocks: weight 10 with 4
                    // tokens left takes 4.
                    arc.gewicht = std::min(w, left);
                    take(after[p], arc.farbe, arc.gewicht, discipline);
                    break;
                default:
                    break;
            }
        }
        std::map<Index, std::int64_t> held;  // tokens and room claimed in each place so far
        for (Index a = rec.ausgkante; a != 0; a = net.kan[a].tnextkante) {
            kan& arc = net.kan[a];
            const pla& place = net.pla[arc.platzzeiger];
            const std::int64_t w = draw_weight(arc);
            arc.gewicht = std::uint32_t(w);
            arc.loss = 0;
            const std::int64_t kap = place.kapazitaet;
            // Reserved room counts as occupied, as do tokens that t itself is about to take from
            // the same place.
            const std::int64_t s = std::int64_t(place.markierung) + place.reserviert + w;
            if (!held.count(arc.platzzeiger))
                held[arc.platzzeiger] = std::int64_t(place.markierung) + place.reserviert;
            std::int64_t& claimed = held[arc.platzzeiger];
            switch (arc.richtung) {
                // Kinds 16 to 18 compare the capacity with the filling after w more tokens and
                // move nothing.
                case 16:
                    arc.gewicht = 0;
                    if (!(kap <= s)) return false;
                    break;
                case 17:
                    arc.gewicht = 0;
                    if (kap != s) return false;
                    break;
                case 18:
                    arc.gewicht = 0;
                    if (!(kap >= s)) return false;
                    break;
                case 19:
                    // Uses the running claim, so two arcs into one place cannot both count on the
                    // same free room.
                    if (claimed + w > kap) return false;
                    claimed += w;
                    break;
                case 20: {
                    // What does not fit is lost instead of blocking: capacity 10, 7 claimed and
                    // weight 5 deliver 3 and lose 2. An already overfull place gives 0, not a
                    // negative amount.
                    const std::int64_t fits = std::clamp<std::int64_t>(kap - claimed, 0, w);
                    arc.gewicht = std::uint32_t(fits);
                    arc.loss = std::uint32_t(w - fits);
                    claimed += fits;
                    break;
                }
                default:
                    break;
            }
        }
        return true;
    }

    bool putcalentry(Index t) {
        tra& rec = net.tra[t];
        // Samples may be negative; a delay may not.
        const double d = std::max(
            0.0, sample(rec.verteilung, rec.parameter1, rec.parameter2, rec.parameter3, rec.parameter4));
        if (double(time) + d > 9.223372037e18) {
            eos = 2;
            return false;
        }
        const Comp at = time + Comp(d);
        messtrans(t, d, 1);
        // Searches for a strictly later entry, so a new completion at 5 goes behind others at 5
        // and before one at 8.
        auto pos = std::find_if(kal.begin(), kal.end(), [at](const Entry& e) { return e.zeit > at; });
        kal.insert(pos, Entry{at, takt, t});
        return true;
    }

    // Takes the input tokens and reserves room for the output, using the amounts of the
    // konzessionstest just passed.
    void aktivierung(Index t) {
        tra& rec = net.tra[t];
        rec.aktiv = true;
        uncovered.clear();
        for (Index a = rec.eingkante; a != 0; a = net.kan[a].tnextkante) {
            kan& arc = net.kan[a];
            pla& place = net.pla[arc.platzzeiger];
            // Has to precede the change, since it adds up the old marking for the time it lasted.
            messplatz(arc, 2);
            place.markierung -= arc.gewicht;
            if (take(queue[arc.platzzeiger], arc.farbe, arc.gewicht, place.queuetyp))
                uncovered.push_back(arc.platzzeiger);
        }
        // The room is held from now until completion, so other transitions cannot fill it in the
        // meantime.
        for (Index a = rec.ausgkante; a != 0; a = net.kan[a].tnextkante)
            net.pla[net.kan[a].platzzeiger].reserviert += net.kan[a].gewicht;
        // The program is only noted here, not run: a name of #abc records "abc.exe " with its
        // trailing blank.
        if (!rec.name.empty() && rec.name[0] == '#') programs.push_back(rec.name.substr(1) + ".exe ");
    }

    void deaktivierung(Index t) {
        tra& rec = net.tra[t];
        rec.aktiv = false;
        messtrans(t, 1.0, 2);
        for (Index a = rec.ausgkante; a != 0; a = net.kan[a].tnextkante) {
            kan& arc = net.kan[a];
            pla& place = net.pla[arc.platzzeiger];
            // Called before the weight test below, so a delivery that was lost entirely is still
            // counted.
            messplatz(arc, 1);
            const std::uint32_t w = arc.gewicht;
            if (w == 0) continue;
            Queue& q = queue[arc.platzzeiger];
            const Index k = arc.farbe;
            if (q.empty()) {
                q.push_back({k, w});
            } else if (place.queuetyp == QueueType::Lifo) {
                if (q.front().farbe == k)
                    q.front().size += w;
                else
                    q.insert(q.begin(), Tokens{k, w});
            } else if (place.queuetyp == QueueType::Random) {
                // Joins the topmost cluster of its colour, if there is one.
                auto c = std::find_if(q.rbegin(), q.rend(),
                                      [k](const Tokens& queued) { return queued.farbe == k; });
                if (c != q.rend())
                    c->size += w;
                else
                    q.push_back({k, w});
            } else {
                if (q.back().farbe == k)
                    q.back().size += w;
                else
                    q.push_back({k, w});
            }
            // The reservation turns into marking, so their sum, which the output tests use, does
            // not change.
            place.reserviert -= w;
            place.markierung += w;
            place.limit = std::max(place.limit, place.markierung);
        }
    }

    void append(Index t) {
        if (net.tra[t].test) return;
        kon.push_back(t);
        net.tra[t].test = true;
    }

    // Lists the transitions that an activation may have enabled: feeders of places that gained
    // room, consumers that wait for few tokens, and feeders that wait for a place to fill up. The
    // order of the passes fixes the positions in kon and thereby what later draws choose.
    void putaktsuspect(Index t) {
        const tra& rec = net.tra[t];
        for (Index a = rec.eingkante; a != 0; a = net.kan[a].tnextkante)
            for (Index b = net.pla[net.kan[a].platzzeiger].eingkante; b != 0; b = net.kan[b].pnextkante)
                append(net.kan[b].transzeiger);
        for (Index a = rec.eingkante; a != 0; a = net.kan[a].tnextkante)
            for (Index b = net.pla[net.kan[a].platzzeiger].ausgkante; b != 0; b = net.kan[b].pnextkante)
                if (net.kan[b].richtung == 0 || net.kan[b].richtung == 1) append(net.kan[b].transzeiger);
        for (Index a = rec.ausgkante; a != 0; a = net.kan[a].tnextkante)
            for (Index b = net.pla[net.kan[a].platzzeiger].eingkante; b != 0; b = net.kan[b].pnextkante)
                if (net.kan[b].richtung == 16 || net.kan[b].richtung == 17) append(net.kan[b].transzeiger);
        // A queue whose bottom cluster went shows its next colour to every consumer.
        for (Index a = rec.eingkante; a != 0; a = net.kan[a].tnextkante) {
            const Index p = net.kan[a].platzzeiger;
            // Random queues hide no colour, and an empty queue has none to show.
            if (net.pla[p].queuetyp == QueueType::Random || net.pla[p].markierung == 0) continue;
            if (std::find(uncovered.begin(), uncovered.end(), p) == uncovered.end()) continue;
            for (Index b = net.pla[p].ausgkante; b != 0; b = net.kan[b].pnextkante)
                append(net.kan[b].transzeiger);
        }
    }

    // The finished transition goes first and without a look at its flag, so it can be listed twice
    // if a neighbour completing at the same time has already appended it. Only consumers of its
    // output places follow, since the occupied room there is unchanged.
    void putdeaktsuspect(Index t) {
        kon.push_back(t);
        net.tra[t].test = true;
        for (Index a = net.tra[t].ausgkante; a != 0; a = net.kan[a].tnextkante)
            for (Index b = net.pla[net.kan[a].platzzeiger].ausgkante; b != 0; b = net.kan[b].pnextkante)
                append(net.kan[b].transzeiger);
    }

    /// Moves the chosen suspect to the end of the list.
    void select() {
        const std::size_t pkon = kon.size();
        if (replay) {
            // The best-priority candidate with the smallest number above the one tried last.
            std::size_t chosen = 0;
            for (std::size_t i = 0; i < pkon; ++i)
                if (kon[i] == tried_last) chosen = i;
            for (std::size_t i = 0; i < pkon; ++i) {
                const int pi = net.tra[kon[i]].priority, pc = net.tra[kon[chosen]].priority;
                // A lower priority number wins. Among equals, with 3 tried last and suspects 5, 3,
                // 4, the choice moves from 3 to 5 and then to 4, the next number up.
                if (pi < pc ||
                    (pi == pc && kon[i] > tried_last && (kon[i] < kon[chosen] || kon[chosen] <= tried_last)))
                    chosen = i;
            }
            std::swap(kon[chosen], kon[pkon - 1]);
            return;
        }
        // A lone suspect costs no random number.
        if (pkon == 1) return;
        int best = 256;
        for (Index t : kon) best = std::min<int>(best, net.tra[t].priority);
        std::vector<std::size_t> pos;
        std::vector<float> cumulative;
        float sum = 0;
        for (std::size_t i = 0; i < pkon; ++i) {
            if (net.tra[kon[i]].priority != best) continue;
            // Each partial sum is rounded to float, and a negative probability counts as 0.
            sum = float(double(sum) + std::max(0.0, double(net.tra[kon[i]].probability)));
            pos.push_back(i);
            cumulative.push_back(sum);
        }
        // Candidates whose probabilities are all 0 are equally likely.
        if (sum == 0)
            for (std::size_t j = 0; j < cumulative.size(); ++j) cumulative[j] = float(j + 1);
        // Probabilities 1 and 3 give sums 1 and 4: a draw of 0.2 becomes 0.8 and picks the first,
        // 0.5 becomes 2 and picks the second.
        const double r = random_real() * double(cumulative.back());
        std::size_t chosen = pos.back();
        for (std::size_t j = 0; j < pos.size(); ++j) {
            if (double(cumulative[j]) > r) {
                chosen = pos[j];
                break;
            }
        }
        std::swap(kon[chosen], kon[pkon - 1]);
    }

    // Flag 1 reports an activation, which is when the firing and its whole duration are counted;
    // flag 2 reports a completion.
    void messtrans(Index t, double d, int flag) {
        tra& rec = net.tra[t];
        if (flag == 1) {
            rec.throughput += 1;
            rec.utilisation += d;
            // nexttime still holds the end of the previous firing here, so it is saved before
            // being replaced.
            rec.lasttime = rec.nexttime;
            rec.nexttime = Comp(std::nearbyint(double(time) + d));
            if (t == messnr && fxy2 >= 1 && fxy2 <= 3) match = true;
            if (t == messnr && fxy >= 1 && fxy <= 6) matchx = true;
        }
        if (t == messnr && fxy2 == 9) match = true;
    }

    // Called before a marking changes, with flag 1 for an arrival and 2 for a removal. Arcs that
    // only test, kinds 0 to 2 and 16 to 18, do not count.
    void messplatz(const kan& arc, int flag) {
        if (arc.richtung % 16 < 3) return;
        if (arc.gewicht == 0 && arc.loss == 0) return;
        const Index h = arc.platzzeiger;
        pla& place = net.pla[h];
        if (flag == 1) {
            if (h == messnr0 || h == messnr) {
                // Adds the tokens under way between the two places times the time since the last
                // change: 5 passed the first, 3 the second, and 10 units add 20. The throughputs
                // must therefore still be the old ones.
                transittime += double(time - lasttransit) *
                               double(net.pla[messnr0].throughput - net.pla[messnr].throughput);
                lasttransit = time;
                if (fxy == 21) matchx = true;
            }
            place.throughput += arc.gewicht;
            place.loss += arc.loss;
            if (arc.gewicht > 0) place.passtime = time;
            if (arc.loss > 0) place.losstime = time;
            if (h == messnr) {
                if (fxy2 == 4 || (fxy2 == 5 && arc.gewicht > 0) || (fxy2 == 6 && arc.loss > 0)) match = true;
                if (fxy >= 7 && fxy <= 17) matchx = true;
            }
        }
        // Integral of marking over time: 4 tokens lying for 6 units add 24.
        place.queuelength += double(time - place.lasttime) * double(place.markierung);
        place.lasttime = time;
        if (h == messnr) {
            if (fxy2 == 7 || fxy2 == 8) match = true;
            if (fxy >= 18 && fxy <= 20) matchx = true;
        }
    }

    /// Observation kind of element e.
    float vpoint(int kind, Index e) {
        const tra& t = net.tra[e];
        const pla& p = net.pla[e];
        switch (kind) {
            case 1:
                return float(t.nexttime - t.lasttime);
            case 2:
                return float(t.nexttime - time);
            case 3:
                return float(time - t.lasttime);
            case 4: {
                // An arrival counts whether its tokens were accepted or lost, so the later of the
                // two times is used. The memo moves on with each call, so a repeated call without
                // a new arrival returns 0.
                const Comp a = p.passtime <= p.losstime ? p.losstime : p.passtime;
                const Comp d = a - memo;
                memo = a;
                return float(d);
            }
            case 5: {
                const Comp d = p.passtime - memo1;
                memo1 = p.passtime;
                return float(d);
            }
            case 6: {
                const Comp d = p.losstime - memo2;
                memo2 = p.losstime;
                return float(d);
            }
            case 7:
                // Draws from the own generator and so shifts every later sample of the run.
                return float(sample('n', 100, 5));
            case 8:
                return float(p.markierung);
            case 9:
                return t.aktiv ? 1.0f : 0.0f;
            default:
                return 0;
        }
    }

    /// Measure kind of element e, -1 where its divisor is not positive.
    double point(int kind, Index e) const {
        auto ratio = [](double a, double b) { return b > 0 ? a / b : -1.0; };
        if (kind >= 1 && kind <= 6) {
            const tra& r = net.tra[e];
            const double n = double(r.throughput);
            switch (kind) {
                case 1:
                    return n;
                case 2:
                    return ratio(n, double(r.nexttime));
                case 3:
                    return ratio(double(r.lasttime), n);
                case 4:
                    return ratio(r.utilisation, n);
                case 5:
                    return ratio(double(r.nexttime) - r.utilisation, n);
                default:
                    return ratio(r.utilisation, double(r.nexttime));
            }
        }
        const pla& p = net.pla[e];
        const double in = double(p.throughput), lost = double(p.loss), now = double(time);
        // The queue-length integral up to now, with the time since the place last changed.
        const double integral = p.queuelength + double(time - p.lasttime) * double(p.markierung);
        switch (kind) {
            case 7:
                return in + lost;
            case 8:
                return ratio(in + lost, now);
            case 9:
                return ratio(now, in + lost);
            case 10:
                return in;
            case 11:
                return ratio(in, now);
            case 12:
                return ratio(now, in);
            case 13:
                return ratio(in, in + lost);
            case 14:
                return lost;
            case 15:
                return ratio(lost, now);
            case 16:
                return ratio(now, lost);
            case 17:
                return ratio(lost, in + lost);
            case 18:
                return -1;
            case 19:
                // Mean stay per accepted token; the same integral divided by time, below, is the
                // mean queue length.
                return ratio(integral, in);
            case 20:
                return ratio(integral, now);
            case 21:
                // Mean transit time per token that has reached the second place.
                return ratio(transittime, double(net.pla[messnr].throughput));
            default:
                return 0;
        }
    }

  private:
    // Refilled by each activation and valid only until the next one; putaktsuspect reads it right
    // afterwards.
    std::vector<Index> uncovered;  // places whose bottom cluster went in the activation
};

}  // namespace quorla::testing
