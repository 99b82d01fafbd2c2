#include "monkey/invariants.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "base/text.h"
#include "monkey/monkey_host.h"
#include "net/modelreader.h"
#include "net/modelwriter.h"
#include "platform/files.h"

namespace quorla::monkey {
namespace {

[[noreturn]] void fail(const std::string& what) { throw Fault(what); }

/// Tokens that transition t takes and gives when every arc is a test arc or a normal arc of a
/// constant whole weight; nothing when it may take or give otherwise.
std::optional<std::pair<std::int64_t, std::int64_t>> fixed_flow(const Net& net, Index t) {
    std::int64_t in = 0, out = 0;
    for (const Index head : {net.tra[t].eingkante, net.tra[t].ausgkante}) {
        for (Index a = head; a != 0; a = net.kan[a].tnextkante) {
            const kan& arc = net.kan[a];
            if (arc.is_test()) continue;
            if (arc.kind() != ArcKind::Normal || arc.verteilung != 'k' || arc.parameter1 < 0 ||
                arc.parameter1 != std::floor(arc.parameter1))
                return std::nullopt;
            (arc.output() ? out : in) += std::int64_t(arc.parameter1);
        }
    }
    return std::make_pair(in, out);
}

/// Tokens held by the places and in flight inside firing transitions, when the net conserves them.
std::optional<std::int64_t> conserved_tokens(const Net& net, const Engine& engine) {
    std::vector<std::int64_t> flight(net.ntra() + 1, 0);
    for (Index t = 1; t <= net.ntra(); ++t) {
        const auto flow = fixed_flow(net, t);
        if (!flow || flow->first != flow->second) return std::nullopt;
        flight[t] = flow->first;
    }
    std::int64_t sum = 0;
    for (Index p = 1; p <= net.npla(); ++p) sum += net.pla[p].markierung + net.pla[p].loss;
    for (const kalender& k : engine.calendar()) sum += flight[k.transition];
    return sum;
}

}  // namespace

void RunInvariants::check(const Net& net, const Engine& engine) {
    std::string model = write_model(net);
    const bool same_model = model == model_;
    // A reset before the first event leaves the counts as they were: at event 0 the marking may be
    // the start marking, put back.
    const bool reset =
        engine.event < event_ || engine.takt < takt_ || (engine.event == 0 && engine.takt == 0);
    check_queues(net, engine);
    check_calendar(net, engine);
    // A reset puts the start marking back, which lies beyond a capacity that the user lowered.
    check_capacity(net, same_model && !reset);
    check_conservation(net, engine, same_model, reset);
    model_ = std::move(model);
    time_ = engine.time, event_ = engine.event, takt_ = engine.takt;
    within_.assign(net.npla() + 1, true);
    for (Index p = 1; p <= net.npla(); ++p)
        within_[p] = net.pla[p].markierung + net.pla[p].reserviert <= net.pla[p].kapazitaet;
}

void RunInvariants::check_queues(const Net& net, const Engine& engine) const {
    Index clusters = 0;
    for (Index p = 1; p <= net.npla(); ++p) {
        const pla& place = net.pla[p];
        if (place.markierung == 0) continue;
        std::int64_t sum = 0, below = -std::int64_t(p), c = place.markzeigbot;
        for (; c > 0; c = engine.working_cluster(Index(c)).nextcluster) {
            if (Index(c) > engine.nclu() || ++clusters > engine.nclu())
                fail("the token queue of place " + std::to_string(p) + " leaves the cluster table");
            const cluster& cl = engine.working_cluster(Index(c));
            if (cl.lastcluster != below || cl.size == 0)
                fail("the token queue of place " + std::to_string(p) + " is broken at cluster " +
                     std::to_string(c));
            sum += cl.size;
            below = c;
        }
        if (c != -std::int64_t(p) || below != std::int64_t(place.markzeigtop))
            fail("the token queue of place " + std::to_string(p) + " does not end at the place");
        if (sum != place.markierung)
            fail("place " + std::to_string(p) + " marks " + std::to_string(place.markierung) +
                 " tokens, its queue holds " + std::to_string(sum));
    }
}

void RunInvariants::check_calendar(const Net& net, const Engine& engine) const {
    for (const kalender& k : engine.calendar()) {
        if (k.transition == 0 || k.transition > net.ntra())
            fail("a calendar entry names transition " + std::to_string(k.transition));
        if (k.zeit < engine.time)
            fail("a calendar entry of transition " + std::to_string(k.transition) + " lies at " +
                 std::to_string(k.zeit) + ", before the time " + std::to_string(engine.time));
    }
}

void RunInvariants::check_event(const Engine& engine) {
    if (engine.event == event_count_ + 1 && engine.time < event_time_)
        fail("time ran back from " + std::to_string(event_time_) + " to " + std::to_string(engine.time) +
             " at event " + std::to_string(engine.event));
    event_time_ = engine.time;
    event_count_ = engine.event;
}

void RunInvariants::between_events(const Engine& engine) {
    if (engine.event != event_count_ || engine.time != event_time_) event_count_ = -1;
}

void RunInvariants::check_capacity(const Net& net, bool same_model) const {
    if (!same_model) return;  // a capacity edited below the marking is the user's doing
    for (Index p = 1; p <= net.npla() && p < within_.size(); ++p) {
        const pla& place = net.pla[p];
        if (within_[p] && place.markierung + place.reserviert > place.kapazitaet)
            fail("place " + std::to_string(p) + " holds " + std::to_string(place.markierung) + " and " +
                 std::to_string(place.reserviert) + " announced, beyond its capacity " +
                 std::to_string(place.kapazitaet));
    }
}

void RunInvariants::check_conservation(const Net& net, const Engine& engine, bool same_model, bool reset) {
    const std::optional<std::int64_t> tokens = conserved_tokens(net, engine);
    if (tokens && same_model && !reset && tokens_ >= 0 && *tokens != tokens_)
        fail("the net conserves its tokens, but they went from " + std::to_string(tokens_) + " to " +
             std::to_string(*tokens));
    tokens_ = tokens.value_or(-1);
}

namespace {

/// The net read back from text; throws Fault when it does not read.
std::string written_again(const std::string& text, const Capacities& capacity, const std::string& dir) {
    Net back;
    back.capacity = capacity;
    const TableSource tables = [&dir](std::string_view name) -> std::optional<std::string> {
        if (auto table = read_file(dir + std::string(name) + ".dis")) return table;
        return std::string("1 1\r\n2 0\r\n");  // the file has gone since the load: any table will do
    };
    if (const auto error = read_model(text, back, tables))
        fail("the model as written does not read back: line " + std::to_string(error->line) + " term " +
             std::to_string(error->term) + "\n" + text);
    return write_model(back);
}

std::vector<std::string> sorted_lines(const std::string& text) {
    std::vector<std::string> lines = split_lines(text);
    std::sort(lines.begin(), lines.end());
    return lines;
}

void differ(const std::string& what, const std::string& a, const std::string& b) {
    const std::vector<std::string> x = split_lines(a), y = split_lines(b);
    std::size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
    fail(what + " from line " + std::to_string(i + 1) + ":\n  written: " + (i < x.size() ? x[i] : "(end)") +
         "\n  again:   " + (i < y.size() ? y[i] : "(end)") + "\n--- written\n" + a);
}

}  // namespace

void check_round_trip(const Net& net, const std::string& dir) {
    // The first writing has every line of the model. Reading numbers remarks afresh, so an element
    // made in the editor may move past the texts of its remark group once; and reading puts each
    // arc in front of its transition's lists, so each round trip reverses a transition's arc
    // lines. From the second writing on, two round trips give the same text.
    const std::string first = write_model(net);
    const std::string second = written_again(first, net.capacity, dir);
    if (sorted_lines(second) != sorted_lines(first))
        differ("the model read back writes other lines", first, second);
    const std::string fourth = written_again(written_again(second, net.capacity, dir), net.capacity, dir);
    if (fourth != second) differ("the model read back twice writes otherwise", second, fourth);
}

std::vector<int> stray_windows(const Toolkit& tk, const EditorState& editor) {
    std::vector<int> stray;
    const int kept[] = {editor.scopeflag, editor.calflag, editor.queueflag, editor.paramflag};
    for (const int slot : tk.windows.order) {
        if (slot == 0) continue;
        if (!tk.windows.win[std::size_t(slot)].back ||
            std::find(std::begin(kept), std::end(kept), slot) == std::end(kept))
            stray.push_back(slot);
    }
    return stray;
}

std::string describe_windows(const Toolkit& tk) {
    std::ostringstream out;
    for (const int slot : tk.windows.order) {
        const Window& w = tk.windows.win[std::size_t(slot)];
        out << " [" << slot << ": " << w.x << "," << w.y << " " << w.dx << "x" << w.dy
            << (w.back ? " back" : "") << "]";
    }
    return out.str();
}

}  // namespace quorla::monkey
