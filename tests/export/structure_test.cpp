// The net-structure formats: the INA net and time files and the WinPetri matrix file.
#include <gtest/gtest.h>

#include "export/exportnet.h"
#include "export/inaexport.h"
#include "export/netfixture.h"
#include "export/winpetri.h"

namespace quorla {
namespace {

using quorla::testing::NetFixture;

/// Place 1 with marking 2, fed by transition 3 with weight 1 and feeding transition 1 with weight 2.
NetFixture ina_net() {
    NetFixture f;
    f.place("buf", 1, 1, 2, 5);
    f.place("idle", 0, 0);  // written although it has no position
    f.transition("take", 2, 2, false, 0, 12.5f);
    f.transition("b", 3, 3, false, 255, 0.7f);
    f.transition("put", 4, 4, false, 1, 3);
    f.arc(1, 3, 19, 1);
    f.arc(1, 1, 3, 2);
    return f;
}

TEST(InaExport, NetFileListsArcsPerPlaceThenThePlaceAndTransitionTables) {
    const ExportedFiles files =
        export_to_memory(ina_net().net, ExportFormat::Ina, {"model.v1.pel", true, true});
    EXPECT_EQ(files.output,
              "P   M   PRE,POST  NETZ 1:model.v1.pel\r\n"  // the model's name whole
              "1 2 3:1, 1:2\r\n"
              "2 0,\r\n"
              "@\r\n"
              "place nr.     name capacity time\r\n"
              "1: buf 5 0\r\n"
              "2: idle 1 0\r\n"
              "@\r\n"
              "trans nr.     name priority time\r\n"
              "1: take 255 0\r\n"
              "2: b 0 0\r\n"
              "3: put 254 0\r\n"
              "@\r\n");
    EXPECT_EQ(files.times, "1:  12.5;\r\n2:  0.7;\r\n3:  3;\r\n@\r\n");
}

TEST(InaExport, NamesCarryNoLineBreaks) {
    NetFixture f;
    f.place("a\r\nb", 1, 1);
    const ExportedFiles files = export_to_memory(f.net, ExportFormat::Ina, {"x", false, false});
    EXPECT_NE(files.output.find("1: ab 1 0\r\n"), std::string::npos);
    EXPECT_TRUE(files.output.starts_with("P   M   PRE,POST  NETZ 1:x\r\n"));
}

TEST(InaExport, TimeFileLiesBesideTheNetFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"net.pnt", "net.tmd"},
        {"C:\\MODELS\\NET.PNT", "C:\\MODELS\\NET.tmd"},
        {"/home/u/v1.2/net.pnt", "/home/u/v1.2/net.tmd"},
        {"dir.d\\net.x.pnt", "dir.d\\net.x.tmd"},  // a name with its extension keeps its points
        {"dir.d\\net.x.old", "dir.d\\net.tmd"},
        {"/tmp/a.b/net", "/tmp/a.b/net.tmd"},
        {"net", "net.tmd"},
    };
    for (const auto& [net, times] : cases) EXPECT_EQ(ina_time_file_name(net), times) << net;
}

TEST(WinPetri, MatrixValuesFollowTheArcKindsAndTheLastArcWins) {
    NetFixture f;
    f.place("p", 1, 1);
    f.place("q", 2, 1);
    f.transition("t", 3, 1);
    f.transition("u", 4, 1);
    f.arc(1, 1, 3, 2);   // input of weight 2
    f.arc(2, 1, 19, 1);  // output of weight 1
    f.arc(1, 2, 1, 0);   // "test =" of weight 0
    f.arc(2, 2, 0, 0);   // "test=<" of weight 0: like no arc
    EXPECT_EQ(incidence(f.net, 1, 1), -2);
    EXPECT_EQ(incidence(f.net, 2, 1), 1);
    EXPECT_EQ(incidence(f.net, 1, 2), -32768);
    EXPECT_EQ(incidence(f.net, 2, 2), 0);
    f.arc(1, 2, 2, 0);   // "test=>" of weight 0
    f.arc(2, 2, 20, 3);  // an output arc outweighs the input arc of the pair
    EXPECT_EQ(incidence(f.net, 1, 2), -32768);
    EXPECT_EQ(incidence(f.net, 2, 2), 3);
}

TEST(WinPetri, FileHoldsMatrixPlacesTransitionsAndTexts) {
    NetFixture f;
    f.place("p", 5, 4, 3, 9);
    f.place("free", 0, 0);
    f.transition("t", 8, 10);
    f.arc(1, 1, 3, 2.5f);
    f.text("Start\rhere\r", 2, 2, 20);
    f.text("no line end", 3, 3, 15);
    // Box: rows 2..10 plus the text's line, with the margin maxy = 12.
    EXPECT_EQ(export_to_memory(f.net, ExportFormat::WinPetri, {}).output,
              "Netzmatrix\r\n"
              "1 2\r\n"
              "-2.5 \r\n"
              "0 \r\n"
              "Stellen\r\n"
              "2\r\n"
              "3 9 1000 1600 50\r\n"
              "0 1 0 2400 50\r\n"
              "Transitionen\r\n"
              "1\r\n"
              "1600 400 50\r\n"
              "Beschriftungen\r\n"
              "2\r\n"
              "400 2000 10 Start\r\n"
              "600 1800 7 \r\n");
}

TEST(WinPetri, PositionsStayWithinSixteenBits) {
    NetFixture f;
    f.place("p", 100, 1);
    f.text(std::string(250, 'x') + "\r", 1, 100, 255);  // reaches row 102 and column 399
    f.text(std::string(60, '\r'), 1, 100, 255);         // 60 lines of 2.55 cells: down to row 253
    const std::string out = export_to_memory(f.net, ExportFormat::WinPetri, {}).output;
    EXPECT_NE(out.find("0 1 20000 32767 50\r\n"), std::string::npos);  // (255 - 1) * 200 held at 32767
}

}  // namespace
}  // namespace quorla
