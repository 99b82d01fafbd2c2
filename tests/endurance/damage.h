// Ways a file is found damaged on disk, each made from the good file it replaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorla::testing {

struct Damage {
    const char* name;
    std::string (*make)(const std::string& good);
};

/// Bytes of every value, NUL and line ends among them, from a fixed seed.
inline std::string junk(std::size_t n) {
    std::string out(n, '\0');
    std::uint32_t x = 12345;
    for (char& c : out) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 23);
    }
    return out;
}

inline const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"truncated mid-line", [](const std::string& g) { return g.substr(0, g.size() / 2 + 1); }},
        {"binary junk", [](const std::string&) { return junk(8192); }},
        {"junk after a good start",
         [](const std::string& g) { return g.substr(0, g.size() / 3) + junk(2048); }},
        {"a line of a megabyte first",
         [](const std::string& g) { return std::string(1 << 20, '9') + "\r\n" + g; }},
        {"a megabyte without a line end", [](const std::string&) { return std::string(1 << 20, 'T'); }},
        {"only line ends", [](const std::string&) { return std::string(100000, '\r'); }},
        {"numbers beyond every range",
         [](const std::string&) {
             std::string t;
             for (int i = 0; i < 30; ++i)
                 t += (i % 2 ? "-1e308 " : "99999999999999999999 ") + std::string("1e308\r\n");
             return t;
         }},
    };
    return all;
}

}  // namespace quorla::testing
