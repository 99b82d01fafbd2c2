#include "export/inaexport.h"

#include "base/numtext.h"
#include "base/text.h"
#include "export/textsafe.h"

namespace quorla {
namespace {

std::string x(double v) { return xstr(v, 8, 5); }
std::string x(float v) { return xstr(v, 8, 5); }

/// " " transition ":" weight for each arc of a place's list.
std::string arc_entries(const Net& net, Index first) {
    std::string s;
    for (Index k = first; k != 0; k = net.kan[k].pnextkante)
        s.append(" ").append(x(double(net.kan[k].transzeiger))).append(":").append(x(net.kan[k].parameter1));
    return s;
}

}  // namespace

void write_ina_net(const Net& net, std::string_view filename, ExportText& out) {
    // The model's name whole, as the drawing formats give it in their titles: a name cut at its
    // first point could be another model's.
    out.line("P   M   PRE,POST  NETZ 1:" + printable(filename));
    for (Index i = 1; i <= net.npla(); ++i) {
        const quorla::pla& p = net.pla[i];
        out.line(std::to_string(i) + " " + x(double(p.markierung)) + arc_entries(net, p.eingkante) + "," +
                 arc_entries(net, p.ausgkante));
    }
    out.line("@");
    out.line("place nr.     name capacity time");
    for (Index i = 1; i <= net.npla(); ++i)
        out.line(std::to_string(i) + ": " + printable(net.pla[i].name) + " " +
                 std::to_string(net.pla[i].kapazitaet) + " 0");
    out.line("@");
    out.line("trans nr.     name priority time");
    for (Index i = 1; i <= net.ntra(); ++i)
        out.line(std::to_string(i) + ": " + printable(net.tra[i].name) + " " +
                 std::to_string(255 - net.tra[i].priority) + " 0");
    out.line("@");
}

void write_ina_times(const Net& net, ExportText& out) {
    for (Index i = 1; i <= net.ntra(); ++i)
        out.line(std::to_string(i) + ":  " + x(net.tra[i].parameter1) + ";");
    out.line("@");
}

std::string ina_time_file_name(std::string_view net_file) {
    const std::size_t name_start =
        net_file.find_last_of("/\\") == std::string_view::npos ? 0 : net_file.find_last_of("/\\") + 1;
    // A net file named with its extension keeps every other point: "net.v2.pnt" has "net.v2.tmd",
    // not the time file of "net.pnt".
    if (ends_with_nocase(net_file.substr(name_start), ".pnt"))
        return std::string(net_file.substr(0, net_file.size() - 3)) + "tmd";
    const std::size_t dot = net_file.find('.', name_start);
    if (dot == std::string_view::npos) return std::string(net_file) + ".tmd";
    return std::string(net_file.substr(0, dot + 1)) + "tmd";
}

}  // namespace quorla
