// What the property dialogs accept and how custom tables take their slots; the status line's
// counts stay inside their boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editor/editor_fixture.h"
#include "editor/properties.h"
#include "net/edits.h"
#include "net/modelreader.h"
#include "toolkit/textout.h"

namespace quorla {
namespace {

TEST(Checks, NamesWithDelimitersOrTakenByAnotherPlaceAreRefused) {
    Net net;
    (void)addpla(net, 1, 1);
    (void)addpla(net, 2, 1);
    struct Case {
        const char* name;
        bool allowed;
    } cases[] = {{"queue", true}, {"", false},    {"a b", false}, {"a(b", false}, {"a,b", false},
                 {"a;b", false},  {"a}b", false}, {"a]b", false}, {"x\ry", false}};
    for (const Case& c : cases) EXPECT_EQ(name_allowed(c.name), c.allowed) << c.name;
    EXPECT_FALSE(place_name_allowed(net, 1, "p2"));
    EXPECT_TRUE(place_name_allowed(net, 2, "p2"));  // its own name
    EXPECT_TRUE(place_name_allowed(net, 1, "q"));
}

struct Tables : ::testing::Test {
    // One folder per test and process: the tests run in parallel.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quorla_tables_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Net net;
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* name : {"a", "b", "c", "d", "e", "f", "shape", "shapes"})
            std::ofstream(dir / (std::string(name) + ".dis")) << "1 0.5\n2 1\n";
        (void)addtra(net, 1, 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::optional<char> load(const std::string& name) { return load_table(net, dir.string() + "/", name); }
};

TEST_F(Tables, ATableIsFoundByItsWholeName) {
    EXPECT_EQ(load("shapes"), '1');
    EXPECT_EQ(load("shape"), '2');  // not taken for "shapes"
    EXPECT_EQ(load("shapes"), '1');
    EXPECT_EQ(net.ndist, 2);
}

TEST_F(Tables, ASixthTableTakesAnUnusedSlotOrIsRefused) {
    for (const char* name : {"a", "b", "c", "d", "e"}) ASSERT_TRUE(load(name));
    net.tra[1].verteilung = '1';
    for (Index i = 0; i < 4; ++i) {
        (void)addtra(net, 1, 1);
        net.tra[net.ntra()].verteilung = char('2' + i);
    }
    // Slot 5 is used by a transition: nothing may replace it.
    EXPECT_FALSE(load("f"));
    EXPECT_EQ(net.table[5].name, "e");
    net.tra[net.ntra()].verteilung = 'k';  // slot 5 now unused
    EXPECT_EQ(load("f"), '5');
    EXPECT_EQ(net.table[5].name, "f");
}

TEST_F(Tables, ATableThatCannotBeReadChangesNothing) {
    EXPECT_FALSE(load("missing"));
    // Names that a model file would cut or split: the saved model could not find the table again.
    for (const char* name : {"longername", "my table"}) {
        std::ofstream(dir / (std::string(name) + ".dis")) << "1\n2\n";
        EXPECT_FALSE(load(name)) << name;
    }
    EXPECT_EQ(net.ndist, 0);
    std::ofstream(dir / "empty.dis") << "no numbers here\n";
    EXPECT_FALSE(load("empty"));
    EXPECT_EQ(net.ndist, 0);
}

TEST_F(EditorTest, CountsTooLongForTheirBoxesStayInside) {
    engine.event = 123456789012LL;
    engine.takt = 98765432109LL;
    engine.time = 12345678901234LL;
    const std::vector<std::uint8_t> before = tk.screen.pixels();
    showstep(c);
    // Nothing changed outside the value boxes of time (277..352), event (405..464) and step (509..568).
    const int y1 = Screen::max_y - 16, y2 = Screen::max_y - 4;
    for (int y = y1; y <= y2; ++y)
        for (int x = 0; x < Screen::width; ++x) {
            const bool in_box = (x >= 277 && x <= 352) || (x >= 405 && x <= 464) || (x >= 509 && x <= 568);
            if (!in_box) {
                EXPECT_EQ(at(x, y), before[std::size_t(y) * Screen::width + std::size_t(x)]) << x << "," << y;
            }
        }
}

TEST_F(EditorTest, TheFreeClusterCountStopsAtZero) {
    // Two sources put red and blue tokens by turns into one queue: a cluster for every token.
    ASSERT_FALSE(read_model("p q 65535 f\nt a k(1)\nz q k(1) red\nt b k(1)\nz q k(1) blue\n", net, nullptr));
    engine.initsim(false);
    while (engine.nclu() <= 1100 && engine.eos == RunEnd::Running) engine.timestep(false);
    ASSERT_GT(engine.nclu(), 1100u);
    showstep2(c);
    const int y1 = Screen::max_y - 16, y2 = Screen::max_y - 4;
    std::vector<std::uint8_t> shown;
    for (int y = y1; y <= y2; ++y)
        for (int x = 141; x < 141 + 35; ++x) shown.push_back(at(x, y));
    outstr(tk, 144, Screen::max_y - 13, "   0", settings.colours.csdata, tk.colours.cwindow);
    for (int y = y1, i = 0; y <= y2; ++y)
        for (int x = 141; x < 141 + 35; ++x, ++i) EXPECT_EQ(at(x, y), shown[std::size_t(i)]) << x << "," << y;
}

TEST_F(EditorTest, PlacingFromTheDialogPlacesEveryElementAndMarksThePositionsChanged) {
    Net unplaced;
    for (int i = 0; i < 3; ++i) {
        (void)addpla(unplaced, 0, 0);
        (void)addtra(unplaced, 0, 0);
    }
    for (Index i = 1; i <= 3; ++i) (void)addkan(unplaced, i, i, false);
    net = unplaced;
    recount_placed(net);
    doc.loadflag = true;
    host.key(18);                     // Ctrl-R: the "Placing" dialog
    host.click(293 + 200, 14 + 140);  // its "Place" button
    run_editor();
    EXPECT_EQ(net.netnpla, 3u);
    EXPECT_EQ(net.netntra, 3u);
    for (Index p = 1; p <= 3; ++p) EXPECT_GE(net.pla[p].x, 1);
    EXPECT_TRUE(doc.modify3);
    EXPECT_FALSE(doc.modify2);
}

TEST_F(EditorTest, TheSyntaxErrorWindowShowsWhereAndClosesOnEnter) {
    const std::vector<std::uint8_t> before = tk.screen.pixels();
    host.then([&] {
        // The window is open: its title bar in colour 3 from (201, 211), left of its text.
        EXPECT_EQ(at(205, 220), 3);
    });
    host.key(Key::Enter);
    show_syntax_error(tk, settings.colours, SyntaxError{3, 7, 5});
    EXPECT_EQ(tk.screen.pixels(), before);  // closed: what it covered is back
    // Long numbers (a term or column of three digits far along a long line, a line number of a file
    // of many thousand lines) stay inside their boxes: no digit covers a box's light right edge.
    for (const SyntaxError e :
         {SyntaxError{101, 8, 5}, SyntaxError{3, 8, 128}, SyntaxError{120, 123456, 257}}) {
        host.then([&] {
            const int top = 205 + 32;  // a box: its top edge dark up to the light corner, its bottom light
            int boxes = 0;
            for (int x = 195 + 10; x < 639; ++x) {
                const bool corner = at(x, top) == tk.colours.cedge1 && at(x - 1, top) == tk.colours.cedge2 &&
                                    at(x - 1, top + 12) == tk.colours.cedge1;
                if (!corner) continue;
                ++boxes;
                for (int y = top + 1; y < top + 12; ++y)
                    EXPECT_EQ(at(x, y), tk.colours.cedge1)
                        << e.term << " " << e.line << " " << e.column << ": " << x;
            }
            EXPECT_EQ(boxes, 3);
        });
        host.key(Key::Enter);
        show_syntax_error(tk, settings.colours, e);
        EXPECT_EQ(tk.screen.pixels(), before);
    }
}

TEST_F(EditorTest, ATextIsWrittenInItsWindowWithoutAWorkFile) {
    std::ofstream(dir / "quorla.tex") << "a LaTeX export\n";
    host.type("c");
    click_cell(8, 3);      // a new text, selected: its window opens at (100, 360)
    host.click(300, 400);  // inside the window: the text editor starts
    host.type("queue");
    host.key(Key::Escape);
    run_editor();
    ASSERT_EQ(net.ntxt(), 1u);
    EXPECT_EQ(net.txt[1].comment, "queue\r");
    EXPECT_EQ(net.txt[1].lines, 1);
    std::ifstream kept(dir / "quorla.tex");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "a LaTeX export");
    EXPECT_TRUE(doc.modify2);
}

TEST_F(EditorTest, NoKeyInATextsWindowWritesAFile) {
    // F2 in the text's editor would be Save As onto the model folder's "quorla.tex"; here it does
    // nothing, and the Enter after it breaks the line.
    std::ofstream(dir / "quorla.tex") << "a LaTeX export\n";
    host.type("c");
    click_cell(8, 3);
    host.click(300, 400);
    host.type("queue").key(Key::F2).key(Key::Enter).key(Key::F2).key(Key::Enter);
    host.key(Key::Escape);
    run_editor();
    ASSERT_EQ(net.ntxt(), 1u);
    EXPECT_EQ(net.txt[1].comment, "queue\r\r\r");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"quorla.tex"});
    std::ifstream kept(dir / "quorla.tex");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "a LaTeX export");
}

TEST_F(EditorTest, EnterInATextsWindowStartsItsEditor) {
    host.type("c");
    host.move(cell(8, 3).x, cell(8, 3).y);
    host.key(Key::Enter);  // a new text, selected: its window opens at (100, 360)
    host.move(300, 400);   // inside the window, without a click
    host.key(Key::Enter);  // the text editor starts
    host.type("queue");
    host.key(Key::Escape);
    run_editor();
    ASSERT_EQ(net.ntxt(), 1u);
    EXPECT_EQ(net.txt[1].comment, "queue\r");
}

TEST_F(EditorTest, ATextsSizeIsTypedFromTheFirstClickAndItsEnterBreaksNoLine) {
    host.type("c");
    click_cell(8, 3);
    host.click(584, 438);  // the size field, the press that starts the dialog
    host.type("7\r");
    // The field as it shows 7, and again after 7.9 was typed, of which 7 is kept.
    const auto field = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = 431; y <= 446; ++y)
            for (int x = 577; x <= 605; ++x) shown.push_back(at(x, y));
        return shown;
    };
    std::vector<std::uint8_t> seven;
    host.after(50).then([&] { seven = field(); });
    host.click(584, 438).type("7.9\r");
    host.after(50).then([&] { EXPECT_EQ(field(), seven); });
    host.key(Key::Escape);
    run_editor();
    ASSERT_EQ(net.ntxt(), 1u);
    EXPECT_EQ(net.txt[1].size, 7);
    EXPECT_EQ(net.txt[1].comment, "\r");  // one empty line: neither the digit nor a line break went in
    EXPECT_EQ(net.txt[1].lines, 1);
}

TEST_F(EditorTest, LookingAtATextKeepsWhatItsLinesDoNotShow) {
    // As a model file of 255 characters gives: the last line without its character 13.
    (void)addtxt(net, 8, 3, 1, 1, 0);
    net.txt[1].comment = "first\rlast";
    host.type("e");
    click_cell(8, 3);      // the text selected: its window at (100, 360)
    host.click(300, 400);  // inside: the text editor starts
    click_cell(9, 6);      // outside: it ends, nothing typed
    run_editor();
    EXPECT_EQ(net.txt[1].comment, "first\rlast");
    EXPECT_FALSE(doc.modify2);
}

TEST_F(EditorTest, ATextKeepsTheFrameAndSizeThatItsWindowCannotShow) {
    // A model file gives any frame type 0..255 and a size of 0; the window shows frames 0..8 and
    // sizes from 1. Looking changes nothing, and an edit of the lines changes only the lines.
    const struct {
        std::uint8_t frame, size;
        const char* typed;
    } cases[] = {{9, 30, ""}, {255, 0, ""}, {4, 0, ""}, {9, 0, "x"}};
    for (std::uint8_t row = 1; row <= std::size(cases); ++row) {
        (void)addtxt(net, std::uint8_t(2 * row), 3, 1, 1, cases[row - 1].frame);
        net.txt[row].size = cases[row - 1].size;
    }
    host.type("e");
    for (std::uint8_t row = 1; row <= std::size(cases); ++row) {
        click_cell(2 * row, 3);  // the text selected: its window at (100, 360)
        host.click(300, 400);    // inside: the text editor starts
        host.type(cases[row - 1].typed);
        click_cell(9, 6);  // outside: it ends
    }
    run_editor();
    for (std::uint8_t row = 1; row <= std::size(cases); ++row) {
        EXPECT_EQ(net.txt[row].frametyp, cases[row - 1].frame) << int(row);
        EXPECT_EQ(net.txt[row].size, cases[row - 1].size) << int(row);
    }
    EXPECT_EQ(net.txt[4].comment, "x\r");
}

TEST_F(EditorTest, ACommentTooLongForItsTextKeepsWholeLinesAndCountsThem) {
    host.type("c");
    click_cell(8, 3);
    host.click(300, 400);                                    // the text editor in the window
    for (int i = 0; i < 26; ++i) host.type("0123456789\r");  // 286 characters with the line ends
    host.key(Key::Escape);
    run_editor();
    const txt& t = net.txt[1];
    ASSERT_LE(t.comment.size(), 255u);
    ASSERT_FALSE(t.comment.empty());
    EXPECT_EQ(t.comment.back(), '\r');  // no line cut in its middle
    EXPECT_EQ(t.lines, std::count(t.comment.begin(), t.comment.end(), '\r'));
    EXPECT_EQ(t.comment.substr(0, 11), "0123456789\r");
}

TEST_F(EditorTest, ATableThatCannotBeReadLeavesTheServiceTimeBoxShowingTheStoredOne) {
    std::ofstream(dir / "bad.dis") << "no numbers here\n";
    host.type("t");
    click_cell(4, 2);  // t1 selected: its window at (532, 212), the service time box at (541, 272)
    const auto box = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = 268; y <= 268 + 15; ++y)
            for (int x = 538; x <= 538 + 52; ++x) shown.push_back(at(x, y));
        return shown;
    };
    std::vector<std::uint8_t> before;
    host.after(50).then([&] { before = box(); });
    host.click(598, 275);  // the box's arrow: its list opens
    for (int i = 0; i < 12; ++i) host.key(Key::Down);
    host.key(Key::Enter);  // row 13: "bad"
    host.key(Key::Enter);  // the message's Ok
    host.after(50).then([&] { EXPECT_EQ(box(), before); });
    click_cell(9, 6);
    run_editor();
    EXPECT_EQ(net.tra[1].verteilung, 'k');
    EXPECT_EQ(net.ndist, 0);
}

TEST_F(EditorTest, TheDistributionListHoldsTheTablesOfTheModelsFolderAfterBrowsing) {
    // A file dialog has shown another folder; the model and its table stay where they were.
    std::ofstream(dir / "serve.dis") << "1 0.5\n2 1\n";
    std::filesystem::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "other.dis") << "1 0.5\n2 1\n";
    doc.saved_dir = doc.path;
    doc.path += "elsewhere/";
    host.type("t");
    click_cell(4, 2);      // t1 selected: its window at (532, 212), the service time box at (541, 272)
    host.click(598, 275);  // the box's arrow: its list opens
    for (int i = 0; i < 12; ++i) host.key(Key::Down);
    host.key(Key::Enter);  // row 13
    click_cell(9, 6);
    run_editor();
    EXPECT_EQ(net.tra[1].verteilung, '1');
    EXPECT_EQ(net.table[1].name, "serve");
}

TEST_F(EditorTest, AFailedSaveLeavesTheChangeFlagsSet) {
    services.fail_saves = true;
    host.type("p");
    click_cell(2, 2);
    host.key(Key::F2);
    host.key(Key::F4);  // saves first: failing, it does not go on to the text
    run_editor();
    EXPECT_EQ(services.saves, 2);
    EXPECT_TRUE(doc.modify2);
    EXPECT_EQ(services.edit_line, -1);
}

}  // namespace
}  // namespace quorla
