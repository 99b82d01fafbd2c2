#include "net/variables.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"
#include "net/distributions.h"

namespace quorla {

const char* const kVarname[14] = {
    "",        "Capacity", "StartMarking", "ServiceTime1", "ServiceTime2", "ServiceTime1", "ServiceTime2",
    "Weight1", "Weight2",  "Weight3",      "Weight4",      "Priority",     "Probability",  "SettlingTime"};

namespace {

bool bound(const Variable& var, std::uint8_t kind, Index e) {
    return var.kind == kind && std::find(var.element.begin(), var.element.end(), e) != var.element.end();
}

/// Takes e out of the list: its position gets the list's last element.
void release(Variable& var, Index e) {
    const auto it = std::find(var.element.begin(), var.element.end(), e);
    if (it == var.element.end()) return;
    *it = var.element.back();
    var.element.pop_back();
}

void declare(Variable& var, std::uint8_t kind, Index e) {
    if (var.kind != kind) {
        var.element.clear();
        var.kind = kind;
    }
    if (std::find(var.element.begin(), var.element.end(), e) != var.element.end()) return;
    if (var.element.size() < std::size_t(kMaxBindings)) var.element.push_back(e);
}

/// The Single that vario stores a whole-number field as, within 0..high.
std::uint32_t whole_field(float v, double high) {
    const double t = std::trunc(double(v));
    if (!(t > 0)) return 0;
    return std::uint32_t(std::min(t, high));
}

/// The start marking of the place that holds start cluster c, c's own tokens left out.
std::uint64_t other_start_tokens(const Net& net, Index c) {
    for (Index p = 1; p <= net.npla(); ++p) {
        std::uint64_t others = 0;
        bool holds = false;
        std::size_t guard = 0;  // a chain that is broken or loops ends at the table's size
        for (Index s = net.pla[p].anfmarkzeig; s != 0 && s <= net.naclu() && guard <= net.naclu();
             s = Index(net.clu[s].lastcluster), ++guard) {
            if (s == c)
                holds = true;
            else
                others += net.clu[s].size;
        }
        if (holds) return others;
    }
    return 0;
}

}  // namespace

const char* varioold(const Net& net, std::uint8_t kind, Index e) {
    const char* s = nullptr;
    if (bound(net.varx, kind, e)) s = "x";
    if (bound(net.vary, kind, e)) s = "y";
    return s;
}

void varionew(Net& net, std::string& s, std::uint8_t kind, Index e) {
    const char first = s.empty() ? ' ' : s[0];
    if (first != 'x' && kind == net.varx.kind) release(net.varx, e);
    if (first != 'y' && kind == net.vary.kind) release(net.vary, e);
    if (first == 'x' || first == 'y') {
        declare(first == 'x' ? net.varx : net.vary, kind, e);
        s.assign(1, '1');
    }
}

void vario(Net& net, std::uint8_t kind, Index e, float v) {
    auto in = [](auto& array, Index i) { return i >= 1 && i < array.size(); };
    // A value that is not finite has no form in a model file, which writes the field's number once
    // its binding is released.
    if (!std::isfinite(v)) return;
    net.changed();
    if (kind == 1 && in(net.pla, e)) net.pla[e].kapazitaet = whole_field(v, 65535);
    // A place's start marking stays within what a model file reads back, its other clusters counted.
    if (kind == 2 && in(net.clu, e))
        net.clu[e].size =
            whole_field(v, 65535.0 - double(std::min<std::uint64_t>(other_start_tokens(net, e), 65535)));
    if (kind >= 3 && kind <= 6 && in(net.tra, e)) {
        float* p[] = {&net.tra[e].parameter1, &net.tra[e].parameter2, &net.tra[e].parameter3,
                      &net.tra[e].parameter4};
        *p[kind - 3] = v;
    }
    if (kind >= 7 && kind <= 10 && in(net.kan, e)) {
        float* p[] = {&net.kan[e].parameter1, &net.kan[e].parameter2, &net.kan[e].parameter3,
                      &net.kan[e].parameter4};
        *p[kind - 7] = v;
    }
    if (kind == 11 && in(net.tra, e)) net.tra[e].priority = std::uint8_t(whole_field(v, 255));
    if (kind == 12 && in(net.tra, e)) net.tra[e].probability = v;
    // A settling time is kept below the end that a model file reads back, so that a save after the
    // binding is released still opens.
    if (kind == 13)
        net.settle = v > 0 ? Comp(round_even(std::min(double(v), std::nextafter(kSettleEnd, 0.0)))) : 0;
}

}  // namespace quorla
