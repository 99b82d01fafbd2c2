#include "net/eventlog.h"

#include "base/numtext.h"
#include "base/text.h"

namespace quorla {

namespace {

constexpr std::size_t kWidth = 80;

/// s padded with blanks or cut to exactly n characters.
std::string fit(const std::string& s, std::size_t n) {
    std::string out = cut(s, n);
    out.append(n - out.size(), ' ');
    return out;
}

/// A count in a field of n characters; one longer than the field is written whole, not as 1e5.
std::string count_field(std::int64_t v, std::size_t n) {
    std::string out = xstr_full(double(v), int(n), 0);
    if (out.size() < n) out.append(n - out.size(), ' ');
    return out;
}

/// Appends piece to line, first ending the line and starting one of indent blanks when the line,
/// the piece and one more character would pass the width.
void wrap_append(std::string& out, std::string& line, const std::string& piece, std::size_t indent) {
    if (line.size() + piece.size() + 1 > kWidth) {
        out += line + "\r\n";
        line = std::string(indent, ' ');
    }
    line += piece;
}

}  // namespace

std::string log_header(const Net& net, bool marking) {
    std::string out;
    if (marking) {
        std::string line = "Event Step  Time  Transition   Marking(";
        for (Index p = 1; p <= net.npla(); ++p) {
            wrap_append(out, line, net.pla[p].name, 39);
            if (p < net.npla()) line += ',';
        }
        out += line + ")\r\n";
    } else {
        out += "Event        Step         Time         Transition\r\n";
    }
    return out + std::string(79, '-') + "\r\n";
}

std::string log_entry(const Net& net, const Engine& run, Index t, bool marking) {
    const std::size_t field = marking ? 5 : 12;
    std::string line;
    for (std::int64_t v : {run.event, run.takt, run.time}) line += count_field(v, field) + " ";
    line += fit(net.tra[t].name, 8) + " " + (net.tra[t].aktiv ? "on " : "off");
    if (!marking) return line + "\r\n";
    std::string out;
    line += " (";
    for (Index p = 1; p <= net.npla(); ++p) {
        wrap_append(out, line, xstr(double(net.pla[p].markierung), 6, 3), 32);
        if (p < net.npla()) line += ',';
    }
    return out + line + ")\r\n";
}

}  // namespace quorla
