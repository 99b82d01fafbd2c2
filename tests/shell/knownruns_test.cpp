// The known runs made through the menus: File/Open, the Log-File dialog, a run step by step, and
// the two statistics tables, each byte for byte as recorded.
#include "shell/app_fixture.h"
#include "shell/filemenu.h"
#include "shell/testmenu.h"

namespace quorla::testing {
namespace {

class KnownRun : public ShellApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(KnownRun, LogAndTablesMatchTheRecordedRun) {
    const std::string name = GetParam();
    copy_data(name + ".pel");
    copy_data("shape.dis");
    // File/Open: the model chosen from the list (row 1 is ".."), then Ok.
    host.key('O').then(shot("open_dialog")).click(232, 200).key(13).key(27);
    filemenu(app);
    ASSERT_TRUE(app.loadflag);
    ASSERT_EQ(app.filename, name + ".pel");
    // Test/Log File: marking, on, cLear (a new file with the header of the marking), Ok.
    host.key('L').click(230, 305).click(230, 268).click(380, 302).click(380, 227).key(27);
    testmenu(app);
    ASSERT_EQ(app.shellstate.log.logr, 1);
    ASSERT_TRUE(app.shellstate.log.nmarkc);
    run_steps();
    EXPECT_EQ(app.engine.eos, RunEnd::Dead);
    EXPECT_EQ(file_text(dir + "noname.log"), shell_data(name + ".log"));
    // Test/Places and Test/Transitions: each table is written and shown; Esc closes the viewer.
    app.shellstate.test_sub.sel = 3;  // Places
    host.key(13).key(27).key(27);
    testmenu(app);
    EXPECT_EQ(file_text(dir + "noname.tst"), shell_data(name + ".places.tst"));
    host.key('T').key(27).key(27);
    testmenu(app);
    EXPECT_EQ(file_text(dir + "noname.tst"), shell_data(name + ".transitions.tst"));
}

INSTANTIATE_TEST_SUITE_P(Traces, KnownRun,
                         ::testing::Values("conflicts", "delays", "parallel", "queues", "tables"));

}  // namespace
}  // namespace quorla::testing
