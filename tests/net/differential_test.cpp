// Random nets run by the engine and by the plain reference simulator side by side: every event,
// the generators' states after it, and at the end every statistic and measure must agree.
#include <array>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "net/engine.h"
#include "net/reference_sim.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

/// A random model text with colours, every arc kind and queue, capacities, priorities,
/// probabilities, drawn weights and zero delays.
std::string random_model(std::mt19937& gen, int most_places = 6, int most_transitions = 8) {
    // Both bounds are included. Each call advances the caller's generator, so adding or removing a
    // pick changes the rest of this model and all that is drawn after it.
    auto pick = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    const char* colours[] = {"0", "a", "b"};
    // Entries 0 to 14 are the usual delays. The last four, 15 to 18, are extreme ones, huge or far
    // below zero, and are taken for about one transition in 41.
    const char* delays[] = {"k(0)",     "k(1)",     "k(3)",    "e(3)",       "g(0,4)",
                            "m(3,2)",   "p(2)",     "k(2.5)",  "n(4,2)",     "r(4,2)",
                            "t(0,6,2)", "a(2,1.5)", "l(3,1)",  "b(0,6,2,2)", "w(1.5,0.3)",
                            "k(4e18)",  "k(1e30)",  "e(1e19)", "n(-100,1)"};
    // Index 12, k(70000), exceeds even the largest capacity, 65535, and is drawn for one arc in
    // 41. k(1) stands twice to double its share; zero, negative and fractional weights are meant
    // to occur.
    const char* weights[] = {"k(1)",   "k(1)",   "k(2)",  "k(3)",   "k(0)",     "g(0,3)",  "p(1.5)",
                             "m(2,2)", "k(2.5)", "k(-1)", "n(2,1)", "t(0,3,1)", "k(70000)"};
    const int places = pick(1, most_places);
    std::string text;
    if (pick(0, 5) == 0) text += "s " + std::to_string(pick(1, 20)) + "\n";
    for (int p = 1; p <= places; ++p) {
        // One place in seven is roomy, with 1000 or 65535; the others hold 1 to 12 tokens, so that
        // full places are common.
        const int capacity = pick(0, 6) == 0 ? (pick(0, 1) ? 65535 : 1000) : pick(1, 12);
        text += "p P" + std::to_string(p) + " " + std::to_string(capacity) + " " + "flr"[pick(0, 2)] + "\n";
        // Now and then a place starts with more tokens than it holds.
        int left = pick(0, 9) == 0 ? 12 : std::min(capacity, 12);
        std::string marking;
        // Up to four clusters share what is left, at most 5 tokens each: from 12, sizes 5, 5 and 2
        // end the loop before a fourth is drawn. A size of 0 is written too, and neighbours may
        // have the same colour.
        for (int c = pick(0, 4); c > 0 && left > 0; --c) {
            const int size = pick(0, std::min(left, 5));
            left -= size;
            marking += std::string(" ") + colours[pick(0, 2)] + " " + std::to_string(size);
        }
        if (!marking.empty()) text += "m" + marking + "\n";
    }
    const int transitions = pick(1, most_transitions);
    for (int t = 1; t <= transitions; ++t) {
        // With only 0, 1 and 2 besides the rare 255, many transitions share a priority, and the
        // choice among equals is tested as well.
        const int priority = pick(0, 9) == 0 ? 255 : pick(0, 2);
        // A name beginning with "#" runs a program at each activation.
        text += std::string("t ") + (pick(0, 9) == 0 ? "#X" : "T") + std::to_string(t) + " " +
                delays[pick(0, 40) == 0 ? pick(15, 18) : pick(0, 14)] + " " + std::to_string(priority) + " " +
                std::to_string(pick(0, 8) * 0.25) + "\n";
        // Arc lines belong to the transition line above them, so they must follow it directly.
        // Each key gives none to three arcs, and the same place may be named more than once.
        for (const char* key : {"v", "z"}) {
            for (int a = pick(0, 3); a > 0; --a) {
                // The arc's kind is one character of the string: "-" has three chances in eight,
                // "*" two, and "<", "=" and ">" one each.
                text += std::string(key) + " P" + std::to_string(pick(1, places)) + " " +
                        weights[pick(0, 40) == 0 ? 12 : pick(0, 11)] + " " + colours[pick(0, 2)] + " " +
                        "<=>-**--"[pick(0, 7)] + "\n";
            }
        }
    }
    return text;
}

/// What one event leaves, in the same form for both simulators.
struct Event {
    // Events are compared member by member with no tolerance. A field added here must be filled by
    // both Recorder::showevent and reference_event, or the two sides differ at once.
    Index t = 0;
    bool aktiv = false;
    Comp time = 0;
    std::int64_t event = 0, takt = 0;
    std::int64_t saat = 0;
    std::uint32_t randseed = 0;
    bool match = false, matchx = false;
    std::vector<float> observed;  // the nine observations of the watched element
    // Indexed by place number, with an unused entry 0, as is queues below.
    std::vector<std::uint32_t> marking, reserved;
    std::vector<ReferenceSim::Queue> queues;
    bool operator==(const Event&) const = default;
};

// Relies on the three lists having equal length. Observations print with the stream's six
// significant digits, so two that differ only further down look alike in the report.
std::string describe(const Event& e) {
    std::ostringstream out;
    out << "T" << e.t << (e.aktiv ? " on" : " off") << " time " << e.time << " event " << e.event << " takt "
        << e.takt << " saat " << e.saat << " randseed " << e.randseed << " match " << e.match << e.matchx
        << " observed";
    for (float v : e.observed) out << " " << v;
    out << "\n ";
    for (std::size_t p = 1; p < e.marking.size(); ++p) {
        out << " P" << p << " " << e.marking[p] << "+" << e.reserved[p] << " [";
        for (const auto& c : e.queues[p]) out << " " << c.farbe << ":" << c.size;
        out << " ]";
    }
    return out.str();
}

/// Takes each event of the engine's run.
class Recorder : public EngineObserver {
  public:
    explicit Recorder(Net& net) : net_(net) {}
    // The engine takes its observer when it is built, so the recorder exists first and learns of
    // the engine here. This must happen before the first event, since showevent reads through
    // engine_.
    void attach(Engine& engine) { engine_ = &engine; }
    void showevent(Index t) override {
        Event e;
        e.t = t;
        e.aktiv = net_.tra[t].aktiv;
        e.time = engine_->time;
        e.event = engine_->event;
        e.takt = engine_->takt;
        // The generators' states are taken before the observations below, which are handed the
        // draw context and might move them. reference_event keeps the same order.
        e.saat = engine_->rng.saat;
        e.randseed = engine_->rng.randseed;
        e.match = engine_->watch.match;
        e.matchx = engine_->watch.matchx;
        // Cleared after reading, so each event reports only the matches since the one before it.
        engine_->watch.match = engine_->watch.matchx = false;
        DrawContext draw = engine_->draw();
        for (int kind = 1; kind <= 9; ++kind)
            e.observed.push_back(
                vpoint(net_, engine_->watch, engine_->time, draw, kind, engine_->watch.messnr));
        e.marking.assign(net_.npla() + 1, 0);
        e.reserved.assign(net_.npla() + 1, 0);
        e.queues.assign(net_.npla() + 1, {});
        for (Index p = 1; p <= net_.npla(); ++p) {
            e.marking[p] = net_.pla[p].markierung;
            e.reserved[p] = net_.pla[p].reserviert;
            // An empty place keeps an empty list, and its cluster index is not followed.
            if (net_.pla[p].markierung == 0) continue;
            // Clusters are chained by number, and 0 ends the chain. Walking it in order makes the
            // order of the queue part of the comparison, not just its contents.
            for (std::int64_t c = net_.pla[p].markzeigbot; c > 0;
                 c = engine_->working_cluster(Index(c)).nextcluster)
                e.queues[p].push_back(
                    {engine_->working_cluster(Index(c)).farbe, engine_->working_cluster(Index(c)).size});
        }
        events.push_back(std::move(e));
    }
    // Waits are noted instead of slept, so slow runs cost no real time and their lengths can be
    // compared with the reference's.
    void wait_ms(std::int64_t ms) override { waits.push_back(ms); }
    /// The user breaks settling off after 300 steps, as in the reference.
    SettlingAnswer break_settling(bool) override {
        // Only the 300th question is answered with Break; later ones get NoInput again. The count
        // runs over the whole run, not over one settling phase.
        return ++settling_steps == 300 ? SettlingAnswer::Break : SettlingAnswer::NoInput;
    }
    void eosmessage() override { ++eos_messages; }
    void execprog(const std::string& program, const std::string& arguments) override {
        programs.push_back(program + " " + arguments);
    }
    // A clock that stands still keeps real time out of the results.
    std::int64_t ticks() override { return 0; }
    std::vector<Event> events;
    std::vector<std::string> programs;
    std::vector<std::int64_t> waits;
    int eos_messages = 0;
    int settling_steps = 0;

  private:
    Net& net_;
    Engine* engine_ = nullptr;
};

// The counterpart of Recorder::showevent: the same fields in the same order, including clearing
// the match flags and asking for the observations from kind 1 to 9.
Event reference_event(ReferenceSim& ref, Index t) {
    Event e;
    e.t = t;
    e.aktiv = ref.net.tra[t].aktiv;
    e.time = ref.time;
    e.event = ref.event;
    e.takt = ref.takt;
    e.saat = ref.saat;
    e.randseed = ref.randseed;
    e.match = ref.match;
    e.matchx = ref.matchx;
    ref.match = ref.matchx = false;
    for (int kind = 1; kind <= 9; ++kind) e.observed.push_back(ref.vpoint(kind, ref.messnr));
    e.marking.assign(ref.net.npla() + 1, 0);
    e.reserved.assign(ref.net.npla() + 1, 0);
    // Taken over whole, so it has to match the recorder's form: one list for each place, plus an
    // empty one at index 0.
    e.queues = ref.queue;
    for (Index p = 1; p <= ref.net.npla(); ++p) {
        e.marking[p] = ref.net.pla[p].markierung;
        e.reserved[p] = ref.net.pla[p].reserviert;
    }
    return e;
}

/// Runs one net in both; returns a description of the first difference, or "".
std::string compare_run(const std::string& text, std::uint32_t seed, std::mt19937& gen) {
    Net net = read_net(text);
    Recorder recorder(net);
    Engine run(net, &recorder);
    recorder.attach(run);
    // This is the generator that also makes the nets, so another pick here changes the nets that
    // follow.
    auto pick = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    if (pick(0, 2) == 0) {
        // An earlier run on the same engine leaves nothing behind that a new run sees.
        run.rng.startseed = seed + 1;
        initrnd(run.rng);
        run.initsim(pick(0, 1) == 0);
        run.steptyp = StepType::Step;
        const bool single = pick(0, 1) == 0;
        // At most 60 calls, perhaps none, so the earlier run is often left in the middle, with
        // tokens reserved and events still pending.
        for (int call = pick(0, 60); call > 0 && run.eos == RunEnd::Running; --call) run.timestep(single);
        run.steptyp = StepType::None;
        // What the earlier run recorded has no counterpart in the reference and would shift every
        // later comparison.
        recorder.events.clear();
        recorder.waits.clear();
        recorder.programs.clear();
        // Without this the steps of the earlier run would count too, and the break would come
        // before the 300th step of the new run, or not at all if they had passed 300.
        recorder.settling_steps = 0;
    }
    ReferenceSim ref(net);
    // The engine may carry these over from the earlier run, so the reference takes the engine's
    // values instead of its own.
    ref.maxauto = run.maxauto;
    ref.memo = run.watch.memo;
    ref.memo1 = run.watch.memo1;
    ref.memo2 = run.watch.memo2;
    run.watch.fxy = ref.fxy = std::uint8_t(pick(1, 21));
    run.watch.fxy2 = ref.fxy2 = std::uint8_t(pick(1, 9));
    // Kept within both counts, so that it is valid as a place and as a transition: with 5 places
    // and 2 transitions it is 1 or 2.
    run.watch.messnr = ref.messnr = Index(pick(1, int(std::min(net.npla(), net.ntra()))));
    const bool single = pick(0, 3) == 0;
    const bool automatic = pick(0, 4) == 0;
    const bool slow = pick(0, 3) == 0;
    if (pick(0, 4) == 0) {
        // Replay from node 0: the choice follows the transition tried last there.
        run.anac = ref.replay = true;
        net.nod.assign(1, nod{});
        // One draw sets both sides: the engine finds it in the node, the reference in tried_last.
        // Numbers start at 1, so 0 stands for no transition tried yet.
        net.nod[0].posttrans = ref.tried_last = Index(pick(0, int(net.ntra())));
        run.postn = run.expanding = 0;
    }

    std::vector<Event> expected;
    // The seed has to be in place before initrnd, which starts the generators from it, and both
    // simulators get the same one.
    run.rng.startseed = seed;
    initrnd(run.rng);
    run.initsim(automatic);
    ref.initrnd(seed);
    ref.initsim(automatic);
    // The first event must not report a match left from before the start.
    run.watch.match = run.watch.matchx = false;
    ref.match = ref.matchx = false;
    ref.on_event = [&](Index t) { expected.push_back(reference_event(ref, t)); };
    run.steptyp = slow ? StepType::RunSlow : StepType::Step;
    run.display = DisplaySettings{1, 0.5};
    ref.slow_per_unit = slow;
    // Between calls the user may change what is read from the records at each use.
    const bool edits = pick(0, 3) == 0;
    // All changes are drawn beforehand because the engine finishes its run before the reference
    // starts. Drawn inside the loops, they would differ between the two. They are drawn even when
    // edits is false, so the generator moves on equally.
    std::vector<std::array<int, 5>> changes;
    for (int call = 0; call < 300; ++call)
        changes.push_back(
            {pick(0, 9), pick(1, int(net.ntra())), pick(0, 2), pick(0, 4), pick(1, int(net.npla()))});
    auto change = [&](Net& n, const std::array<int, 5>& c) {
        // The first number lets one call in ten through. For {0, 2, 1, 3, 4}, transition 2 gets
        // priority 1 and probability 1.5, and place 4 gets capacity 7 and queue "l"; with 5 arcs,
        // arc 1 + 6 % 5 = 2 is changed below.
        if (!edits || c[0] != 0) return;
        n.tra[Index(c[1])].priority = std::uint8_t(c[2]);
        n.tra[Index(c[1])].probability = float(c[3]) * 0.5f;
        n.pla[Index(c[4])].kapazitaet = std::uint32_t(4 + c[3]);
        n.pla[Index(c[4])].queuetyp = QueueType("flr"[c[2]]);
        // Also keeps the remainder below from dividing by zero.
        if (n.nkan() == 0) return;
        // An arc's kind and constant weight change too, as the property dialog does it.
        kan& arc = n.kan[1 + Index(c[1] + c[4]) % n.nkan()];
        // The arc stays an input or output arc and only its kind changes, so the arc lists that
        // touched() follows remain right.
        arc.richtung = std::uint8_t((arc.output() ? kOutputArc : 0) + c[3]);
        arc.verteilung = 'k';
        arc.parameter1 = float(c[2]);
        n.changed();
    };
    // What such a change may enable is tested again, in the dialog's order: the place's producers
    // (its capacity), its consumers (its queue), the arc's transition.
    auto touched = [&](const Net& n, const std::array<int, 5>& c) {
        // A transition with several arcs at the place is listed several times. The repeats are
        // kept, and both simulators are given the same list.
        std::vector<Index> again;
        if (!edits || c[0] != 0 || n.nkan() == 0) return again;
        const pla& place = n.pla[Index(c[4])];
        for (Index head : {place.eingkante, place.ausgkante})
            for (Index a = head; a != 0; a = n.kan[a].pnextkante) again.push_back(n.kan[a].transzeiger);
        again.push_back(n.kan[1 + Index(c[1] + c[4]) % n.nkan()].transzeiger);
        return again;
    };
    // The change comes after the step, so it acts from the next call on. The transitions are
    // tested again only once the records are changed.
    for (int call = 0; call < 300 && run.eos == RunEnd::Running; ++call) {
        run.timestep(single);
        change(net, changes[std::size_t(call)]);
        for (Index t : touched(net, changes[std::size_t(call)])) run.retest(t);
    }
    // The reference stops by its own end of run. If it ends earlier or later than the engine, the
    // comparisons below show it.
    for (int call = 0; call < 300 && ref.eos == 0; ++call) {
        ref.timestep(single);
        change(ref.net, changes[std::size_t(call)]);
        for (Index t : touched(ref.net, changes[std::size_t(call)])) ref.append(t);
    }

    std::ostringstream out;
    // These settings are needed to repeat the run, but only a difference between events returns
    // them; the later checks return a short text of their own.
    out << "edits " << edits << " single " << single << " automatic " << automatic << " slow " << slow
        << " replay " << ref.replay << " from " << ref.tried_last << " fxy " << int(ref.fxy) << " fxy2 "
        << int(ref.fxy2) << " messnr " << ref.messnr << "\n";
    // Runs to the longer list, so that an extra event at the end of either side is reported
    // against "none". Events come before the totals because the first differing event lies closest
    // to the cause.
    for (std::size_t i = 0; i < std::max(expected.size(), recorder.events.size()); ++i) {
        if (i >= expected.size() || i >= recorder.events.size() || !(expected[i] == recorder.events[i])) {
            out << "event " << i
                << " differs\n reference: " << (i < expected.size() ? describe(expected[i]) : "none")
                << "\n engine:    " << (i < recorder.events.size() ? describe(recorder.events[i]) : "none")
                << "\n";
            return out.str();
        }
    }
    if (recorder.waits != ref.waits) return "waits of Run slow differ";
    if (recorder.programs != ref.programs) return "programs started differ";
    // The text gives eos, time and maxauto only. When these agree, the difference lies in takt,
    // event or stepphase.
    if (int(run.eos) != ref.eos || run.time != ref.time || run.takt != ref.takt || run.event != ref.event ||
        run.stepphase != ref.stepphase || run.maxauto != ref.maxauto)
        return "end of run differs: eos " + std::to_string(int(run.eos)) + "/" + std::to_string(ref.eos) +
               " time " + std::to_string(run.time) + "/" + std::to_string(ref.time) + " maxauto " +
               std::to_string(run.maxauto) + "/" + std::to_string(ref.maxauto);
    const std::vector<kalender> cal = run.calendar();
    // The size is compared first, which keeps the index below within both lists. The same entries
    // in another order count as a difference.
    bool same_calendar = cal.size() == ref.kal.size();
    for (std::size_t i = 0; same_calendar && i < cal.size(); ++i)
        same_calendar = cal[i].zeit == ref.kal[i].zeit && cal[i].transition == ref.kal[i].transition &&
                        cal[i].aktivtakt == ref.kal[i].aktivtakt;
    if (!same_calendar) return "calendar differs";
    // Equality is exact for the floating-point sums too, so both simulators must add the same
    // terms in the same order and precision.
    for (Index t = 1; t <= net.ntra(); ++t) {
        const tra &a = net.tra[t], &b = ref.net.tra[t];
        if (a.utilisation != b.utilisation || a.throughput != b.throughput || a.lasttime != b.lasttime ||
            a.nexttime != b.nexttime || a.aktiv != b.aktiv)
            return "statistics of T" + std::to_string(t) + " differ";
    }
    for (Index p = 1; p <= net.npla(); ++p) {
        const pla &a = net.pla[p], &b = ref.net.pla[p];
        if (a.queuelength != b.queuelength || a.throughput != b.throughput || a.loss != b.loss ||
            a.lasttime != b.lasttime || a.passtime != b.passtime || a.losstime != b.losstime ||
            a.limit != b.limit)
            return "statistics of P" + std::to_string(p) + " differ";
    }
    if (run.watch.transittime != ref.transittime || run.watch.lasttransit != ref.lasttransit)
        return "transit sums differ";
    for (int kind = 1; kind <= 21; ++kind) {
        // Kinds 1 to 6 measure transitions, 7 to 21 places.
        const Index last = kind <= 6 ? net.ntra() : net.npla();
        for (Index e = 1; e <= last; ++e) {
            const float got = point(net, run.watch, run.time, kind, e);
            // Narrowed to float, the precision in which the engine's value is held, before the
            // exact comparison.
            const float want = float(ref.point(kind, e));
            if (got != want)
                return "measure " + std::to_string(kind) + " of " + std::to_string(e) + ": engine " +
                       std::to_string(got) + ", reference " + std::to_string(want);
        }
    }
    return "";
}

TEST(Differential, EngineAgreesWithTheReferenceOnRandomNets) {
    // A fixed seed makes every run test the same nets, so a reported net number can be found
    // again.
    std::mt19937 gen(20261230);
    int differing = 0;
    for (int n = 0; n < 400; ++n) {
        const std::string text = random_model(gen);
        const std::string difference = compare_run(text, std::uint32_t(1 + n * 7919), gen);
        if (!difference.empty()) {
            ADD_FAILURE() << "net " << n << ":\n" << text << difference;
            // Three failing nets are enough for a report; a single cause could otherwise fill it
            // with hundreds.
            if (++differing == 3) return;
        }
    }
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST(Differential, EngineAgreesWithTheReferenceOnCrowdedNets) {
    // Hundreds of transitions around a few places give each firing long lists of suspects.
    std::mt19937 gen(77);
    for (int n = 0; n < 4; ++n) {
        // At most 3 places with up to 400 transitions. Such a text can reach about 2800 lines of
        // transitions and arcs, and the report below leaves it out.
        const std::string text = random_model(gen, 3, 400);
        const std::string difference = compare_run(text, std::uint32_t(11 + n), gen);
        if (!difference.empty()) {
            ADD_FAILURE() << "net " << n << ":\n" << difference;
            return;
        }
    }
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST(Differential, DistributionsAgreeWithTheReference) {
    struct Case {
        char letter;
        float p1, p2, p3, p4;
    };
    // Several letters recur with parameters far apart, such as p with 3.2 and 80, or a with a
    // second parameter below, above and exactly at 1. Unused parameters are 0.
    const Case cases[] = {
        {'k', 3.5f, 0, 0, 0},     {'g', 2, 9, 0, 0},    {'m', 10, 4, 0, 0},       {'e', 7.5f, 0, 0, 0},
        {'n', 20, 4, 0, 0},       {'n', 1, 3, 0, 0},    {'r', 12, 3, 0, 0},       {'r', 5, 2.5f, 0, 0},
        {'p', 3.2f, 0, 0, 0},     {'p', 80, 0, 0, 0},   {'t', 1, 9, 4, 0},        {'t', 0, 10, 10, 0},
        {'a', 2, 0.4f, 0, 0},     {'a', 3, 2.3f, 0, 0}, {'a', 1.5f, 1, 0, 0},     {'l', 10, 3, 0, 0},
        {'b', 0, 20, 0.5f, 2.5f}, {'b', 2, 8, 3, 1.2f}, {'w', 1.5f, 0.02f, 0, 0}, {'w', 0.7f, 0.5f, 0, 0},
    };
    Net empty;
    for (const Case& c : cases) {
        // Each case starts both generators afresh from one seed, so a failure does not depend on
        // the cases before it.
        Random rng;
        std::uint32_t seqnr = 0;
        DrawContext draw{rng, empty.table, seqnr};
        ReferenceSim ref(empty);
        rng.startseed = 12345;
        initrnd(rng);
        ref.initrnd(12345);
        for (int i = 0; i < 300; ++i) {
            const double got = verteilung(draw, c.letter, c.p1, c.p2, c.p3, c.p4);
            const double want = ref.sample(c.letter, c.p1, c.p2, c.p3, c.p4);
            ASSERT_EQ(got, want) << c.letter << "(" << c.p1 << "," << c.p2 << "," << c.p3 << "," << c.p4
                                 << ") sample " << i;
            // The states are checked after each sample, which catches a sample that has the right
            // value but used a different number of draws, before it upsets the next one.
            ASSERT_EQ(rng.saat, ref.saat) << c.letter << " sample " << i;
            ASSERT_EQ(rng.randseed, ref.randseed) << c.letter << " sample " << i;
        }
    }
}

}  // namespace
}  // namespace quorla::testing
