// Writes the benchmark nets as model files into the folder given, for the benchmark of the whole
// program: MM1.pel and Ring10.pel, Ring100.pel, Ring1000.pel, Ring2000.pel.
#include <fstream>
#include <string>

#include "bench/nets.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = std::string(argv[1]) + "/";
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream out(dir + name, std::ios::binary);
        out << text;
        return bool(out);
    };
    bool written = write("MM1.pel", quorla::bench::mm1_model());
    for (const int n : {10, 100, 1000, 2000})
        written = write("Ring" + std::to_string(n) + ".pel", quorla::bench::ring_model(n)) && written;
    return written ? 0 : 1;
}
