#include "export/textsafe.h"

namespace quorla {
namespace {

bool is_control(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}

bool latex_special(char c) { return std::string_view("#$%&~_^\\{}").find(c) != std::string_view::npos; }

/// True when the "%" at position i belongs to a run of two or more.
bool in_percent_run(std::string_view s, std::size_t i) {
    return (i > 0 && s[i - 1] == '%') || (i + 1 < s.size() && s[i + 1] == '%');
}

constexpr char etx = 3;

}  // namespace

std::string printable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (!is_control(c)) out += c;
    return out;
}

std::string postscript_text(std::string_view s) {
    std::string out;
    for (char c : printable(s)) {
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string latex_text(std::string_view s) {
    std::string out;
    for (char c : printable(s)) {
        if (latex_special(c))
            out.append("{\\char").append(std::to_string(static_cast<unsigned char>(c))).append("}");
        else
            out += c;
    }
    return out;
}

std::string dxf_text(std::string_view s) {
    const std::string clean = printable(s);
    std::string out;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (clean[i] == '^')
            out.append("^ ");
        else if (clean[i] == '%' && in_percent_run(clean, i))
            out.append("%%%");
        else
            out += clean[i];
    }
    return out;
}

char hpgl_terminator(std::string_view s) {
    for (char c : std::string_view("@~|#$&*"))
        if (s.find(c) == std::string_view::npos) return c;
    return etx;
}

std::string hpgl_label(std::string_view s) {
    const std::string clean = printable(s);
    const char t = hpgl_terminator(clean);
    std::string out = t == etx ? "DT;LB" : std::string("DT") + t + ";LB";
    out.append(clean);
    out += t;
    return out;
}

}  // namespace quorla
