// The model reader and writer: fields, errors with their place, and what a save gives back.
#include <algorithm>

#include <gtest/gtest.h>

#include "base/text.h"

#include "net/modelreader.h"
#include "net/modelwriter.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

std::optional<SyntaxError> read(std::string_view text, Net& net) {
    return read_model(text, net, [](std::string_view name) -> std::optional<std::string> {
        if (name == "shape" || name == "qwertyui") return std::string("10 1\n20 3\n40 2\n80 0.5\n");
        if (name == "empty") return std::string("heading\n\n");
        if (name == "big") {
            std::string t;
            for (int i = 0; i < 21; ++i) t += std::to_string(i) + "\n";
            return t;
        }
        return std::nullopt;
    });
}

TEST(ModelReader, TransitionForms) {
    Net net = read_net(
        "p A 5 f\n"
        "t a e(5)\n"
        "t b t 2 8\n"
        "t c b 1 2\n"
        "t d e(1) 3 0.5 x12 y4\n"
        "t e e(1) x12 y4\n"
        "t f e(1) x 0.5\n"
        "t g e(1) zz 0.5\n"
        "t h t(1,5)\n"
        "t i B(0,1)\n");
    ASSERT_EQ(net.ntra(), 9u);
    const tra& a = net.tra[1];
    EXPECT_EQ(a.verteilung, 'e');
    EXPECT_EQ(a.parameter1, 5);
    EXPECT_EQ(a.priority, 1);
    EXPECT_EQ(a.probability, 1.0f);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(net.tra[2].parameter3, 5.0f);
    EXPECT_EQ(net.tra[3].parameter3, 2.0f);
    EXPECT_EQ(net.tra[3].parameter4, 2.0f);
    EXPECT_EQ(net.tra[4].priority, 3);
    EXPECT_EQ(net.tra[4].probability, 0.5f);
    EXPECT_EQ(net.tra[4].x, 12);
    EXPECT_EQ(net.tra[4].y, 4);
    EXPECT_EQ(net.tra[5].priority, 1);
    EXPECT_EQ(net.tra[5].x, 12);
    EXPECT_EQ(net.tra[6].priority, 1);  // bound to X, holding 1
    EXPECT_EQ(net.varx.kind, 11);
    EXPECT_EQ(net.varx.element, std::vector<Index>{6});
    EXPECT_EQ(net.tra[6].probability, 0.5f);
    EXPECT_EQ(net.tra[7].priority, 1);
    EXPECT_EQ(net.tra[7].probability, 0.5f);
    EXPECT_EQ(net.tra[8].parameter3, 3.0f);  // a bracketed parameter left out takes its default
    EXPECT_EQ(net.tra[9].verteilung, 'b');   // upper-case letters read as lower-case
    EXPECT_EQ(net.tra[9].parameter4, 2.0f);
    EXPECT_EQ(net.netntra, 2u);
}

TEST(ModelReader, PlacesMarkingsArcsAndColours) {
    Net net = read_net(
        "p A 5 fifo x3 y7\n"
        "m red 2 blue 3\n"
        "1 4\n"
        "p B 9 L\n"
        "t go e(1)\n"
        "v A k(2) red\n"
        "v A k(1) 0 <\n"
        "z B k(1) bluebirds99 *\n"
        "z B k(1) bluebird >\n");
    ASSERT_EQ(net.npla(), 2u);
    EXPECT_EQ(net.pla[1].queuetyp, QueueType::Fifo);
    EXPECT_EQ(net.pla[2].queuetyp, QueueType::Lifo);
    EXPECT_EQ(net.pla[1].x, 3);
    EXPECT_EQ(net.netnpla, 1u);
    // Start clusters in file order; the one read last heads the chain.
    ASSERT_EQ(net.naclu(), 3u);
    EXPECT_EQ(net.pla[1].anfmarkzeig, 3u);
    EXPECT_EQ(net.clu[3].lastcluster, 2);
    EXPECT_EQ(net.clu[2].lastcluster, 1);
    EXPECT_EQ(net.colname, (std::vector<std::string>{"", "0", "red", "blue", "1", "bluebird"}));
    EXPECT_EQ(net.clu[3].farbe, 3u);  // colour "1" is entry 4, colour number 3
    // Arcs stand at the front of both lists.
    const tra& t = net.tra[1];
    EXPECT_EQ(t.eingkante, 2u);
    EXPECT_EQ(net.kan[2].tnextkante, 1u);
    EXPECT_EQ(net.kan[2].richtung, 0);
    EXPECT_EQ(net.kan[1].richtung, 3);
    EXPECT_EQ(t.ausgkante, 4u);
    EXPECT_EQ(net.kan[3].richtung, 20);
    EXPECT_EQ(net.kan[4].richtung, 18);
    EXPECT_EQ(net.kan[3].farbe, net.kan[4].farbe);  // colour names compare cut to 8 characters
    EXPECT_EQ(net.pla[2].eingkante, 4u);
    EXPECT_EQ(net.pla[1].ausgkante, 2u);
}

TEST(ModelReader, RemarksTextsSettlingAndTables) {
    Net net = read_net(
        "a remark\n"
        "\n"
        "P also a remark\n"
        "s 12.6\n"
        "c 2 20 x5 y6\n"
        "p first line\n"
        "second\n"
        "p A 5 r\n"
        "t a cshape(0,0,1)\n"
        "v A cshape 1 2 0\n"
        "t b cshape(1,2,2)\n");
    EXPECT_EQ(net.remnr(), 3u);
    EXPECT_EQ(net.remark[3], "P also a remark");
    EXPECT_EQ(net.settle, 13);
    EXPECT_TRUE(net.settle_line);
    ASSERT_EQ(net.ntxt(), 1u);
    const txt& c = net.txt[1];
    EXPECT_EQ(c.comment, "p first line\rsecond\r");
    EXPECT_EQ(c.framey, 1.0);
    EXPECT_EQ(c.framex, 2.0);
    EXPECT_EQ(c.x, 5);
    EXPECT_EQ(c.rem, 4u);
    EXPECT_EQ(net.pla[1].rem, 4u);
    EXPECT_EQ(net.ndist, 1);
    EXPECT_EQ(net.tra[1].verteilung, '1');
    EXPECT_EQ(net.tra[2].verteilung, '1');
    EXPECT_EQ(net.kan[1].verteilung, '1');
    ASSERT_EQ(net.table[1].points.size(), 4u);
    EXPECT_EQ(net.table[1].points[3].c, 6.5f);
}

TEST(ModelReader, LinesEndInLineFeedsCarriageReturnsOrBoth) {
    // A model saved by an editor that ends its lines in a carriage return alone reads as one that ends
    // them in CR LF: not as one long line, of which only the first element would be kept.
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const char* line : {"p A 5 f", "c 1 20", "text", "t a e(1)", "v A k(1) 0", "a remark"})
            text.append(line).append(end);
        Net net;
        ASSERT_FALSE(read(text, net)) << "line end " << int(end.back());
        EXPECT_EQ(net.npla(), 1u);
        EXPECT_EQ(net.ntra(), 1u);
        EXPECT_EQ(net.nkan(), 1u);
        ASSERT_EQ(net.ntxt(), 1u);
        EXPECT_EQ(net.txt[1].comment, "text\r");
        ASSERT_EQ(net.remnr(), 1u);
        EXPECT_EQ(net.remark[1], "a remark");
    }
}

TEST(ModelReader, OnlyRoundBracketsMakeTheBracketedForm) {
    // Without "(" and ")" a distribution takes exactly two numbers, whatever its letter; in round
    // brackets it takes as many as it has, and a number beyond them is the next field.
    Net net = read_net(
        "p b 5 f\n"
        "t a e[5 0] 2\n"
        "v b k{2} 0 <\n"
        "v b k 2 0 0 <\n"
        "t c k(1,2)\n"
        "z b k(1,3) red\n");
    EXPECT_EQ(net.tra[1].parameter1, 5);
    EXPECT_EQ(net.tra[1].priority, 2);
    EXPECT_EQ(net.kan[1].parameter1, 2);
    EXPECT_EQ(net.colname[net.kan[1].farbe + 1], "<");
    EXPECT_EQ(net.kan[1].richtung, 3);  // no kind left: the normal arc
    EXPECT_EQ(net.kan[2].farbe, 0u);
    EXPECT_EQ(net.kan[2].richtung, 0);  // test=<
    EXPECT_EQ(net.tra[2].parameter1, 1);
    EXPECT_EQ(net.tra[2].priority, 2);
    EXPECT_EQ(net.colname[net.kan[3].farbe + 1], "3");
    EXPECT_EQ(net.kan[3].richtung, 19);  // "red" is no kind: the normal output arc
}

TEST(ModelReader, PositionsOutsideTheGridAreNotPlaced) {
    Net net = read_net("p A 5 f x0 y101\np B 5 f x7q y100\n");
    EXPECT_EQ(net.pla[1].x, 0);
    EXPECT_EQ(net.pla[1].y, 0);
    EXPECT_EQ(net.pla[2].x, 0);
    EXPECT_EQ(net.pla[2].y, 100);
}

struct ErrorCase {
    const char* text;
    int term, line, column;
};

class ModelReaderError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ModelReaderError, ReportsTermLineAndColumn) {
    const ErrorCase c = GetParam();
    Net net;
    const auto error = read(c.text, net);
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->term, c.term) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text;
    EXPECT_EQ(error->column, c.column) << c.text;
    EXPECT_EQ(net.npla() + net.ntra() + net.nkan() + net.naclu() + net.remnr(), 0u);  // emptied again
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelReaderError,
    ::testing::Values(ErrorCase{"\n\n\n\n\n\np A\n", 3, 7, 5},                // a required field missing
                      ErrorCase{"t a e(1)\nv B k(1) 0\np B 1 f\n", 2, 2, 3},  // a place defined later
                      ErrorCase{"p A 1 f\np A 2 f\n", 2, 2, 3},               // a place name taken
                      ErrorCase{"p A 5 f\nm red 5 blue\n", 5, 2, 14},         // a count missing
                      ErrorCase{"p A 5 q\n", 4, 1, 7},                        // no such queue
                      ErrorCase{"p A 65536 f\n", 3, 1, 5},                    // capacity outside a Word
                      ErrorCase{"p A -1 f\n", 3, 1, 5},
                      ErrorCase{"p A 5 f\nm 0 40000 0 30000\n", 5, 2, 13},  // a place holds 65535
                      ErrorCase{"t a e(1) 256\n", 5, 1, 10},                // priority outside a Byte
                      ErrorCase{"t a q(1)\n", 3, 1, 5},                     // no such distribution
                      ErrorCase{"t a e(1e39)\n", 4, 1, 7},                  // not finite as a Single
                      ErrorCase{"t a cnone(1,2,0)\n", 3, 1, 5},             // a table that cannot be read
                      ErrorCase{"t a cempty(1,2,0)\n", 3, 1, 5},            // a table of no point
                      ErrorCase{"t a cbig(1,2,0)\n", 3, 1, 5},              // a table of 21 points
                      ErrorCase{"s -4\n", 2, 1, 3},                         // negative settling time
                      ErrorCase{"m red 1\n", 1, 1, 1},                      // a marking before any place
                      ErrorCase{"p A 1 f\nv A k(1) 0\n", 1, 2, 1},          // an arc before any transition
                      ErrorCase{"p A x f\np B y f\nt a e(x)\n", 4, 3, 7},   // X bound to two kinds
                      ErrorCase{"c 1 300\n", 3, 1, 5},                      // text size outside a Byte
                      ErrorCase{"c 1 20 1 1e300\n", 5, 1, 10},              // a frame wider than its field
                      ErrorCase{"c 1 20 1 2 -1\n", 6, 1, 12},               // a frame of negative height
                      ErrorCase{"t t1 e 5 x3 y1\n", 5, 1, 10},              // short forms take two numbers
                      ErrorCase{"t t1 e[5];\n", 5, 1, 12},
                      ErrorCase{"p a 5 f\nt t1 e(5)\nv a k[1] 0\n", 6, 3, 12}));

TEST(ModelReader, CapacitiesOfTheTablesAreErrors) {
    Net net;
    net.capacity = Capacities::from_count(2);
    EXPECT_EQ(read("p A 1 f\np B 1 f\np C 1 f\n", net)->line, 3);
    std::string colours = "p A 65535 f";
    for (int i = 0; i < 500; ++i)
        colours += (i % 30 == 0 ? "\nm" : "") + std::string(" c") + std::to_string(i) + " 1";
    Net big;
    const auto error = read(colours + "\n", big);
    ASSERT_TRUE(error);
    // Colour "0" is preset, so the 500th new name does not fit: pair 20 of marking line 17.
    EXPECT_EQ(error->line, 18);
    EXPECT_EQ(error->term, 2 + 2 * 19);
    std::string bindings = "p A 1 f\n";
    for (int i = 0; i < 11; ++i) bindings += "t t" + std::to_string(i) + " e(x)\n";
    EXPECT_EQ(read(bindings, big)->line, 12);
    std::string text = "c 3 20\n" + std::string(200, 'a') + "\n" + std::string(60, 'b') + "\nc\n";
    EXPECT_EQ(read(text, big)->line, 3);
}

TEST(ModelReader, FailedLoadKeepsWhatItChangedOutsideTheModel) {
    Net net;
    ASSERT_TRUE(read("s 50\np A x f\nt a cshape(1,2,0)\nbad\np\n", net));
    EXPECT_EQ(net.settle, 50);
    EXPECT_EQ(net.varx.kind, 1);
    EXPECT_TRUE(net.varx.element.empty());
    EXPECT_EQ(net.ndist, 0);
    EXPECT_EQ(net.table[1].name, "shape");
    // The next file starts from an empty model.
    Net again = read_net("p B 1 f\n");
    EXPECT_EQ(again.npla(), 1u);
}

// --- Writer ---

TEST(ModelWriter, LineLayout) {
    Net net = read_net(
        "p stock 20 f x1 y100\n"
        "m red 2 blue 3 green 4 cyan 5 black 6\n"
        "t fill g(1,12.75) 2 0.5 x100 y1\n"
        "v stock k(2) red >\n"
        "z stock b(1,2,3,4) 0\n"
        "t plain e(5)\n"
        "t var e(5) y\n");
    const std::string text = write_model(net);
    const std::string expected = "p stock    20        f " + std::string(50, ' ') +
                                 "x1  y100 \r\n"
                                 "m red      2      blue     3      green    4      cyan     5      \r\n"
                                 "m black    6      \r\n"
                                 "t fill     g(1,12.7)" +
                                 std::string(19, ' ') + "2      0.5    " + std::string(20, ' ') +
                                 "x100 y1  \r\n"
                                 "v stock    k(2)" +
                                 std::string(24, ' ') +
                                 "red      > \r\n"
                                 "z stock    b(1,2,3,4)" +
                                 std::string(18, ' ') +
                                 "0          \r\n"
                                 "t plain    e(5)" +
                                 std::string(24 + 14, ' ') +
                                 "\r\n"
                                 "t var      e(5)" +
                                 std::string(24, ' ') + "y      1      \r\n";
    EXPECT_EQ(text, expected);
}

TEST(ModelWriter, EditorElementsRemarksAndSettling) {
    Net net = read_net("first remark\ns 40\np A 5 r\nSecond remark\nt a k(1)\nv A k(1) 0\n");
    // A transition made in the editor and an arc to a place that stands after a later remark.
    net.tra.emplace_back();
    net.tra[2].name = "new";
    net.pla.emplace_back();
    net.pla[2].name = "late";
    net.pla[2].rem = 3;
    net.kan.emplace_back();
    kan& arc = net.kan[2];
    arc.richtung = 19;
    arc.platzzeiger = 2;
    arc.transzeiger = 1;
    arc.parameter1 = 1;
    net.tra[1].ausgkante = 2;
    const std::string text = write_model(net);
    const std::string expected =
        "s 40\r\n"
        "first remark\r\n"
        "p A        5         r \r\n"
        "Second remark\r\n"
        "p late     1         f \r\n"
        "t a        k(1)" +
        std::string(38, ' ') +
        "\r\n"
        "v A        k(1)" +
        std::string(24, ' ') +
        "0          \r\n"
        "z late     k(1)" +
        std::string(24, ' ') +
        "0          \r\n"
        "\r\n"
        "t new      k(0)" +
        std::string(38, ' ') + "\r\n";
    EXPECT_EQ(text, expected);
    Net back = read_net(text);  // every place stands before the transitions naming it
    EXPECT_EQ(back.nkan(), 2u);
}

TEST(ModelWriter, LongTextsAreWrittenWhole) {
    Net net;
    ASSERT_FALSE(read(
        "p A 5 f\nt abcdefgh cqwertyui(123456,654321,222222)\nv A b(111111,222222,333333,444444) 0\n", net));
    EXPECT_EQ(net.table[1].name, "qwertyui");
    net.txt.emplace_back();
    net.txt[1].comment =
        std::string(100, 'a') + "\r" + std::string(154, 'b');  // 255 characters: no room for a last CR
    net.txt[1].lines = 2;
    net.txt[1].size = 20;
    const std::string text = write_model(net);
    EXPECT_NE(text.find("cqwertyui(123456,654321,222222) " + std::string(14, ' ') + "\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("b(111111,222222,333333,444444) 0"), std::string::npos);
    Net back;
    ASSERT_FALSE(read(text, back));
    EXPECT_EQ(back.txt[1].comment, net.txt[1].comment);
    EXPECT_EQ(back.tra[1].parameter2, 654321);  // the whole part is always written
    EXPECT_EQ(back.kan[1].parameter4, 444444);
}

/// The log of a run from seed 21 until the net is dead.
std::string run_log(Net& net) {
    LogObserver observer(net);
    Engine run(net, &observer);
    observer.attach(run);
    run.rng.startseed = 21;
    initrnd(run.rng);
    run.initsim(false);
    run.steptyp = StepType::Step;
    for (int steps = 0; run.eos == RunEnd::Running && steps < 1000; ++steps) run.timestep(false);
    return observer.log;
}

TEST(ModelWriter, ASaveKeepsTheDigitsOfEachFieldWhateverTheirSize) {
    Net net = read_net(
        "p A 65535 f\nm 0 5000\np B 65535 f\n"
        "t t1 w(2,0.000125) 3 0.000125\nv A k(1234.56) 0\nz B n(12345.6,2) 0\n"
        "c 1 30 2 12345.6 0.000123456\nnote\n");
    const std::string text = write_model(net);
    Net back = read_net(text);
    const struct {
        double read, given;
    } fields[] = {
        {back.kan[1].parameter1, 1234.56f},    // six digits of an arc parameter
        {back.kan[2].parameter1, 12345.6f},    //
        {back.tra[1].parameter2, 0.000125f},   // three of a transition parameter
        {back.tra[1].probability, 0.000125f},  // and of a probability
        {back.txt[1].framex, 12345.6},         // six of a frame's size
        {back.txt[1].framey, 0.000123456},     //
    };
    for (const auto& f : fields) EXPECT_EQ(f.read, f.given) << text;
    EXPECT_EQ(back.tra[1].priority, 3);
    // The weights drawn are those of the model as the user gave it: 1235 tokens a firing, not 1230.
    const std::string before = run_log(net);
    EXPECT_NE(before.find("(3765,"), std::string::npos) << before;  // 5000 - 1235
    EXPECT_EQ(run_log(back), before);
}

TEST(ModelWriter, EmptyModels) {
    EXPECT_EQ(write_model(read_net("")), "");
    EXPECT_EQ(write_model(read_net("One\nTwo\n")), "One\r\nTwo\r\n");
    // A remark longer than an element line may be comes back whole.
    const std::string long_remark = "A" + std::string(400, '-') + "end";
    EXPECT_EQ(write_model(read_net(long_remark + "\n")), long_remark + "\r\n");
}

class RoundTrip : public ::testing::TestWithParam<const char*> {};

/// The lines of a text in sorted order.
std::vector<std::string> sorted_lines(const std::string& text) {
    std::vector<std::string> lines = split_lines(text);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_P(RoundTrip, WriteReadWriteGivesTheSameNet) {
    Net net = read_net(data_file(std::string(GetParam()) + ".pel"));
    const std::string first = write_model(net);
    Net back = read_net(first);
    const std::string second = write_model(back);
    // Each save reverses the arc lines of a transition; a second save puts them back.
    EXPECT_EQ(sorted_lines(second), sorted_lines(first));
    EXPECT_EQ(write_model(read_net(second)), first);
    EXPECT_EQ(back.ntra(), net.ntra());
    EXPECT_EQ(back.nkan(), net.nkan());
    EXPECT_EQ(back.naclu(), net.naclu());
    EXPECT_EQ(back.settle, net.settle);
}

TEST(ModelWriter, ASaveReversesTheArcLinesOfATransition) {
    const Net net = read_net("p a 1 f\np b 1 f\nt t k(1)\nv a k(1) 0\nv b k(1) 0\nz a k(1) 0\nz b k(1) 0\n");
    std::vector<std::string> arcs;
    for (const std::string& line : split_lines(write_model(net)))
        if (line[0] == 'v' || line[0] == 'z') arcs.push_back(line.substr(0, 3));
    EXPECT_EQ(arcs, (std::vector<std::string>{"v b", "v a", "z b", "z a"}));
}

INSTANTIATE_TEST_SUITE_P(KnownModels, RoundTrip,
                         ::testing::Values("conflicts", "delays", "parallel", "queues", "tables"));

}  // namespace
}  // namespace quorla::testing
