// Real readers take the exports of a net whose names and comments hold the characters that each format
// treats as commands: Ghostscript for PostScript and EPS, latex for the picture, hp2xx for HP-GL and
// HP-GL/2, ezdxf for DXF. Each test also renders its picture to PNG in the build directory.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "export/samplenets.h"

namespace quorla {
namespace {

namespace fs = std::filesystem;

/// The texts that the awkward net shows, as a reader must print them.
const char* const shown_texts[] = {
    "(a)\\", "@#_%", "{b}$&", "#run", "\\input x %no", "$a_b^2$ {c} & @ZZ #", "(d) \\(e)", "Quorla v1.35"};

bool have(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Runs a shell command in `dir`, its output into `log`; true on exit status 0.
bool run(const fs::path& dir, const std::string& command, const std::string& log) {
    const std::string line = "cd '" + dir.string() + "' && " + command + " >'" + log + "' 2>&1";
    return std::system(line.c_str()) == 0;
}

class Readers : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::current_path() / "readers";
        fs::create_directories(dir_);
    }

    /// Writes the awkward net in `format` as awkward.`ext`, and the net of extreme sizes as extreme.`ext`.
    void write(ExportFormat format, const std::string& ext) {
        const ExportedFiles awkward =
            export_to_memory(testing::awkward_net(), format, testing::awkward_settings());
        std::ofstream(dir_ / ("awkward." + ext), std::ios::binary) << awkward.output;
        const ExportedFiles extreme = export_to_memory(testing::extreme_net(), format, {"x.pel", true, true});
        std::ofstream(dir_ / ("extreme." + ext), std::ios::binary) << extreme.output;
    }

    std::string log(const std::string& name) const { return read_file(dir_ / name); }

    fs::path dir_;
};

TEST_F(Readers, GhostscriptShowsEveryNameOfThePostScriptAndEps) {
    if (!have("gs")) GTEST_SKIP() << "gs not installed";
    for (const std::string ext : {"ps", "eps"}) {
        SCOPED_TRACE(ext);
        write(ext == "ps" ? ExportFormat::PostScript : ExportFormat::Eps, ext);
        const std::string gs = "gs -q -dSAFER -dBATCH -dNOPAUSE ";
        ASSERT_TRUE(run(dir_,
                        gs + "-sDEVICE=png16m -r100 -sOutputFile=awkward." + ext + ".png awkward." + ext,
                        ext + ".log"))
            << log(ext + ".log");
        EXPECT_EQ(log(ext + ".log"), "");
        EXPECT_TRUE(run(dir_, gs + "-sDEVICE=png16m -r20 -sOutputFile=extreme." + ext + ".png extreme." + ext,
                        ext + ".extreme.log"))
            << log(ext + ".extreme.log");
        ASSERT_TRUE(run(dir_, gs + "-sDEVICE=txtwrite -sOutputFile=- awkward." + ext, ext + ".txt"));
        const std::string text = log(ext + ".txt");
        for (const char* s : shown_texts) EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    }
}

/// The four numbers of the first "%%BoundingBox:" comment in text; false when there is none.
bool bounding_box(const std::string& text, int (&b)[4]) {
    const std::size_t at = text.find("%%BoundingBox:");
    return at != std::string::npos &&
           std::sscanf(text.c_str() + at, "%%%%BoundingBox: %d %d %d %d", &b[0], &b[1], &b[2], &b[3]) == 4;
}

// A document that embeds the EPS takes its declared box as the picture's size: the box must hold all
// the ink and little more, also where a long comment line runs out of the drawing's box.
TEST_F(Readers, TheEpsDeclaresTheBoxItsInkFills) {
    if (!have("gs")) GTEST_SKIP() << "gs not installed";
    const std::pair<const char*, Net> nets[] = {{"awkward", testing::awkward_net()},
                                                {"wide", testing::wide_text_net()}};
    for (const auto& [name, net] : nets) {
        SCOPED_TRACE(name);
        const std::string file = std::string(name) + "-box.eps";
        std::ofstream(dir_ / file, std::ios::binary)
            << export_to_memory(net, ExportFormat::Eps, testing::awkward_settings()).output;
        int declared[4], ink[4];
        ASSERT_TRUE(bounding_box(read_file(dir_ / file), declared));
        ASSERT_TRUE(run(dir_, "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + file, file + ".bbox"));
        ASSERT_TRUE(bounding_box(log(file + ".bbox"), ink)) << log(file + ".bbox");
        for (int i : {0, 1}) EXPECT_LE(declared[i], ink[i]) << i;
        for (int i : {2, 3}) EXPECT_GE(declared[i], ink[i]) << i;
        for (int i = 0; i < 4; ++i) EXPECT_LE(std::abs(declared[i] - ink[i]), 15) << i;
    }
}

// The letters above 127 that the screen shows (code page 437) are the letters that each reader shows.
TEST_F(Readers, EveryReaderShowsTheLettersThatTheScreenShows) {
    const char* const letters[] = {"M\xc3\xbcller",
                                   "Stra\xc3\x9f"
                                   "e",
                                   "\xc3\xa4rger \xc2\xb5s"};  // in UTF-8
    const Net net = testing::letters_net();
    const auto write_as = [&](ExportFormat format, const std::string& file) {
        std::ofstream(dir_ / file, std::ios::binary)
            << export_to_memory(net, format, {"x.pel", true, true}).output;
    };
    if (have("gs")) {
        for (const auto& [format, file] : {std::pair{ExportFormat::PostScript, "letters.ps"},
                                           std::pair{ExportFormat::Eps, "letters.eps"}}) {
            write_as(format, file);
            ASSERT_TRUE(run(
                dir_, std::string("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- ") + file,
                "letters.txt"));
            const std::string text = log("letters.txt");
            for (const char* s : letters)
                EXPECT_NE(text.find(s), std::string::npos) << file << ": " << s << "\n" << text;
        }
    }
    if (have("latex")) {
        write_as(ExportFormat::Latex, "letters.tex");
        ASSERT_TRUE(
            run(dir_, "latex -interaction=nonstopmode -halt-on-error letters.tex", "letters.latex.log"));
        // TeX logs each character that its font does not hold, and leaves it out of the page.
        EXPECT_EQ(read_file(dir_ / "letters.log").find("Missing character"), std::string::npos);
    }
    const std::string python = "/usr/bin/python3";
    if (fs::exists(python) && std::system((python + " -c 'import ezdxf' 2>/dev/null").c_str()) == 0) {
        write_as(ExportFormat::Dxf, "letters.dxf");
        ASSERT_TRUE(
            run(dir_, python + " '" QUORLA_EXPORT_TESTS "/dxftexts.py' letters.dxf", "letters.dxf.log"));
        const std::string texts = log("letters.dxf.log");
        for (const char* s : letters)
            EXPECT_NE(texts.find(std::string(s) + "\n"), std::string::npos) << s << "\n" << texts;
    }
}

TEST_F(Readers, LatexTypesetsEveryNameOfThePicture) {
    if (!have("latex") || !have("dvitype")) GTEST_SKIP() << "latex not installed";
    write(ExportFormat::Latex, "tex");
    ASSERT_TRUE(run(dir_, "latex -interaction=nonstopmode -halt-on-error awkward.tex", "latex.log"))
        << log("latex.log");
    EXPECT_TRUE(run(dir_, "latex -interaction=nonstopmode -halt-on-error extreme.tex", "latex.extreme.log"))
        << log("latex.extreme.log");
    ASSERT_TRUE(run(dir_, "dvitype awkward.dvi", "dvitype.log"));
    // dvitype shows each run of typeset characters in brackets.
    const std::string typeset = log("dvitype.log");
    for (const char* s : shown_texts) EXPECT_NE(typeset.find(std::string(s) + "]"), std::string::npos) << s;
    if (have("dvips") && have("gs")) {
        EXPECT_TRUE(
            run(dir_,
                "dvips -q awkward.dvi -o awkward.dvi.ps && gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m "
                "-r100 -sOutputFile=awkward.tex.png awkward.dvi.ps",
                "dvips.log"));
    }
}

TEST_F(Readers, Hp2xxReadsEveryCommandOfHpglAndHpgl2) {
    if (!have("hp2xx")) GTEST_SKIP() << "hp2xx not installed";
    for (const std::string ext : {"hgl", "pgl"}) {
        SCOPED_TRACE(ext);
        write(ext == "hgl" ? ExportFormat::Hpgl : ExportFormat::Hpgl2, ext);
        ASSERT_TRUE(run(dir_, "hp2xx -m png -f awkward." + ext + ".png awkward." + ext, ext + ".log"));
        // A label that ended early would leave its rest to be read as commands, which hp2xx ignores.
        const std::string report = log(ext + ".log");
        EXPECT_NE(report.find("HPGL command(s) ignored: 0\n"), std::string::npos) << report;
        EXPECT_NE(report.find("Unexpected event(s):  0\n"), std::string::npos) << report;
        EXPECT_TRUE(
            run(dir_, "hp2xx -q -m png -f extreme." + ext + ".png extreme." + ext, ext + ".extreme.log"));
    }
}

TEST_F(Readers, EzdxfReadsEveryTextOfTheDxf) {
    const std::string python = "/usr/bin/python3";
    if (!fs::exists(python) || std::system((python + " -c 'import ezdxf' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "ezdxf not installed";
    write(ExportFormat::Dxf, "dxf");
    ASSERT_TRUE(run(dir_, python + " '" QUORLA_EXPORT_TESTS "/dxftexts.py' awkward.dxf", "dxf.log"))
        << log("dxf.log");
    EXPECT_TRUE(run(dir_, python + " '" QUORLA_EXPORT_TESTS "/dxftexts.py' extreme.dxf", "dxf.extreme.log"))
        << log("dxf.extreme.log");
    const std::string texts = log("dxf.log");
    for (const char* s : shown_texts) {
        if (std::string(s) == "Quorla v1.35") continue;  // DXF has no caption
        EXPECT_NE(texts.find(std::string(s) + "\n"), std::string::npos) << s << "\n" << texts;
    }
}

}  // namespace
}  // namespace quorla
