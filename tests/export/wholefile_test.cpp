// One small net with every kind of element, byte for byte in each of the nine formats. The expected
// files were checked line by line against the format descriptions and the geometry worked out apart.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "export/samplenets.h"

namespace quorla {
namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string data_dir() {
    const char* dir = std::getenv("QUORLA_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/export/";
}

/// Compares with the expected file; on a difference, leaves the output beside the test for a look.
void expect_file(const std::string& name, const std::string& actual) {
    const std::string expected = read_file(data_dir() + name);
    ASSERT_FALSE(expected.empty()) << "missing " << data_dir() + name;
    if (actual != expected) std::ofstream(name + ".actual", std::ios::binary) << actual;
    EXPECT_TRUE(actual == expected) << name << " differs; see " << name << ".actual";
}

TEST(WholeFile, SmallNetInEveryFormat) {
    const std::pair<ExportFormat, const char*> formats[] = {
        {ExportFormat::Dxf, "small.dxf"},      {ExportFormat::Hpgl, "small.hgl"},
        {ExportFormat::Hpgl2, "small.pgl"},    {ExportFormat::Pcl5, "small.pcl"},
        {ExportFormat::WinPetri, "small.net"}, {ExportFormat::PostScript, "small.ps"},
        {ExportFormat::Eps, "small.eps"},      {ExportFormat::Latex, "small.tex"},
    };
    const Net net = testing::small_net();
    for (const auto& [format, name] : formats)
        expect_file(name, export_to_memory(net, format, testing::small_settings()).output);
    const ExportedFiles ina = export_to_memory(net, ExportFormat::Ina, testing::small_settings());
    expect_file("small.pnt", ina.output);
    expect_file("small.tmd", ina.times);
}

}  // namespace
}  // namespace quorla
