/*
 * Turns the sums that messtrans and messplatz gather during a run into measures and single
 * observations. measure picks a formula by kind: 1 to 6 read a transition, 7 to 20 a place, and 21
 * the pair of places watched in Watch; point gives the same value as a Single. An undefined
 * quotient is reported as -1. vpoint looks at the latest event instead of the sums and keeps
 * earlier times in Watch, so reading it can change later results. resultreset sets the sums back
 * for a new run.
 */
#include "net/measures.h"

namespace quorla {

// The index is the kind that measure takes, so the order must match its cases. Names 1 to 21 are
// padded to 15 characters.
const char* const kMessname[22] = {"",
                                   "ServiceSum     ",
                                   "Service/Time   ",
                                   "ServiceDistance",
                                   "ServiceTime    ",
                                   "IdleTime       ",
                                   "Utilisation    ",
                                   "ArrivalSum     ",
                                   "Arrival/Time   ",
                                   "ArrivalDistance",
                                   "ThroughputSum  ",
                                   "Throughput/Time",
                                   "PassageDistance",
                                   "PassProbability",
                                   "LossSum        ",
                                   "Loss/Time      ",
                                   "LossDistance   ",
                                   "LossProbability",
                                   "WaitProbabil. *",
                                   "WaitingTime    ",
                                   "QueueLength    ",
                                   "TransitTime   *"};

// Indexed by the kind that vpoint takes, which is a different numbering from the measures above.
const char* const kVmessname[10] = {"",
                                    "ServiceDistance",
                                    "ServiceTime",
                                    "IdleTime ",
                                    "ArrivalDistance",
                                    "PassageDistance",
                                    "LossDistance   ",
                                    "WaitingTime   *",
                                    "QueueLength",
                                    "Activity"};

namespace {

/// a / b, or -1 when b is not positive.
double ratio(double a, double b) { return b > 0 ? a / b : -1; }

// The time base is nexttime, the end of the latest firing, not the present time, because messtrans
// adds the whole delay at activation. With 3 firings, delays summing to 6, lasttime 7 and nexttime
// 10, the rate is 0.3, the distance 7/3, the service time 2, the idle time 4/3 and the utilisation
// 0.6.
double transition_measure(const tra& t, int kind) {
    const double n = double(t.throughput);
    switch (kind) {
        case 1:
            return n;
        case 2:
            return ratio(n, double(t.nexttime));
        case 3:
            return ratio(double(t.lasttime), n);
        case 4:
            return ratio(t.utilisation, n);
        case 5:
            return ratio(double(t.nexttime) - t.utilisation, n);
        default:
            return ratio(t.utilisation, double(t.nexttime));
    }
}

double place_measure(const pla& p, Comp time, int kind) {
    const double passed = double(p.throughput);
    const double lost = double(p.loss);
    // Lost tokens count as arrived, so the passage and loss probabilities add up to 1 once
    // something has arrived.
    const double arrived = passed + lost;
    const double t = double(time);
    // The integral runs up to now: the marking has stood since the place last changed.
    const double queue = p.queuelength + double(time - p.lasttime) * double(p.markierung);
    switch (kind) {
        case 7:
            return arrived;
        case 8:
            return ratio(arrived, t);
        case 9:
            return ratio(t, arrived);
        case 10:
            return passed;
        case 11:
            return ratio(passed, t);
        case 12:
            return ratio(t, passed);
        case 13:
            return ratio(passed, arrived);
        case 14:
            return lost;
        case 15:
            return ratio(lost, t);
        case 16:
            return ratio(t, lost);
        case 17:
            return ratio(lost, arrived);
        case 18:
            return -1;
        case 19:
            return ratio(queue, passed);
        default:
            return ratio(queue, t);
    }
}

}  // namespace

double measure(const Net& net, const Watch& watch, Comp time, int kind, Index e) {
    // An element number outside the net gives -1, while an unknown kind falls through to 0 at the
    // end.
    if (kind >= 1 && kind <= 6) return e >= 1 && e <= net.ntra() ? transition_measure(net.tra[e], kind) : -1;
    if (kind >= 7 && kind <= 20)
        return e >= 1 && e <= net.npla() ? place_measure(net.pla[e], time, kind) : -1;
    if (kind == 21) {
        // Kind 21 ignores e and takes its place from watch. messnr can also number a transition,
        // so it is checked against the places first.
        if (watch.messnr < 1 || watch.messnr > net.npla()) return -1;
        // transittime sums the tokens between the two places over time, so dividing by the
        // arrivals at the second gives the mean time per token. The sum reaches up to the last
        // recorded inflow, not up to time.
        return ratio(watch.transittime, double(net.pla[watch.messnr].throughput));
    }
    return 0;
}

float point(const Net& net, const Watch& watch, Comp time, int kind, Index e) {
    return float(measure(net, watch, time, kind, e));
}

// Kinds 1, 2, 3 and 9 expect a transition number in e, and 4, 5, 6 and 8 a place number. A number
// outside the net gives 0.
float vpoint(Net& net, Watch& watch, Comp time, DrawContext& draw, int kind, Index e) {
    const bool is_tra = e >= 1 && e <= net.ntra();
    const bool is_pla = e >= 1 && e <= net.npla();
    switch (kind) {
        case 1:
            // messtrans moves the old nexttime into lasttime, so this is the distance between the
            // ends of two successive firings.
            return is_tra ? float(net.tra[e].nexttime - net.tra[e].lasttime) : 0;
        case 2:
            return is_tra ? float(net.tra[e].nexttime - time) : 0;
        case 3:
            return is_tra ? float(time - net.tra[e].lasttime) : 0;
        case 4: {
            if (!is_pla) return 0;
            const pla& p = net.pla[e];
            // The latest arrival is the later of the last passage and the last loss. With memo 10,
            // passtime 14 and losstime 12 the result is 4 and memo becomes 14; a second read for
            // the same event would give 0.
            const Comp a = p.passtime <= p.losstime ? p.losstime : p.passtime;
            const Comp d = a - watch.memo;
            watch.memo = a;
            return float(d);
        }
        case 5: {
            if (!is_pla) return 0;
            // memo1 belongs to the watch, not to a place, so switching to another place makes the
            // next distance span both.
            const Comp d = net.pla[e].passtime - watch.memo1;
            watch.memo1 = net.pla[e].passtime;
            return float(d);
        }
        case 6: {
            if (!is_pla) return 0;
            const Comp d = net.pla[e].losstime - watch.memo2;
            watch.memo2 = net.pla[e].losstime;
            return float(d);
        }
        case 7:
            return float(verteilung(draw, 'n', 100, 5, 0, 0));
        case 8:
            return is_pla ? float(net.pla[e].markierung) : 0;
        case 9:
            return is_tra && net.tra[e].aktiv ? 1.0f : 0.0f;
        default:
            return 0;
    }
}

// The stored times go back to 0 too, so the run that follows must start its clock at 0; otherwise
// the next messplatz would weight the marking with all the time since 0. Markings, the memo times
// and the match flags are left as they are.
void resultreset(Net& net, Watch& watch) {
    for (Index p = 1; p <= net.npla(); ++p) {
        pla& rec = net.pla[p];
        rec.queuelength = 0;
        rec.throughput = 0;
        rec.loss = 0;
        rec.lasttime = 0;
        rec.passtime = 0;
        rec.losstime = 0;
    }
    for (Index t = 1; t <= net.ntra(); ++t) {
        tra& rec = net.tra[t];
        rec.utilisation = 0;
        rec.throughput = 0;
        rec.lasttime = 0;
        rec.nexttime = 0;
    }
    watch.transittime = 0;
    watch.lasttransit = 0;
}

}  // namespace quorla
