// Break points that stop a run and let it go on, the end-of-run messages and the log file.
#include "net/eventlog.h"
#include "shell/app_fixture.h"
#include "shell/modelio.h"
#include "shell/testmenu.h"

namespace quorla::testing {
namespace {

TEST(BreakCondition, BelowAboveAndStrictlyWithin) {
    struct Case {
        bool below, above, within;
        double v;
        bool breaks;
    };
    const Case cases[] = {{true, false, false, 1.5, true}, {true, false, false, 2, false},
                          {false, true, false, 5.5, true}, {false, true, false, 5, false},
                          {false, false, true, 2, false},  {false, false, true, 5, false},
                          {false, false, true, 3, true},   {false, false, false, 0, false}};
    for (const Case& c : cases) {
        BreakPoint b;
        b.brc1 = c.below, b.brc2 = c.above, b.brc3 = c.within;
        b.breakr1 = 2, b.breakr2 = 5;
        EXPECT_EQ(break_condition(b, c.v), c.breaks) << c.v;
    }
}

TEST(LogName, TheTypedNameUpToItsFirstPointThenLog) {
    EXPECT_EQ(log_name("run"), "run.log");
    EXPECT_EQ(log_name("run.old.txt"), "run.log");
    EXPECT_EQ(log_name("run."), "run.log");
    EXPECT_EQ(log_name("../run"), "../run.log");
    EXPECT_EQ(log_name("my run.v2.LOG"), "my run.v2.LOG");  // a name with its extension, whole
}

using RunEvents = ShellApp;

TEST_F(RunEvents, ABreakPointStopsTheRunAndTheRunGoesOn) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    BreakPoint& b = app.shellstate.brk;
    b.breakf = 8;  // QueueLength of place 1, stock, which drains from 15 tokens
    b.breakp = 1;
    b.brc1 = true;
    b.breakr1 = 12;
    run_steps();
    ASSERT_EQ(app.engine.eos, RunEnd::BreakPoint);
    const std::int64_t stopped_at = app.engine.event;
    host.key(13);  // "Break Point arrived"
    services.eosmessage();
    EXPECT_EQ(app.engine.eos, RunEnd::Running);  // the run may be continued
    b.brc1 = false;
    run_steps();
    EXPECT_EQ(app.engine.eos, RunEnd::Dead);
    EXPECT_GT(app.engine.event, stopped_at);
}

TEST_F(RunEvents, WithoutBreakTheRunGoesOn) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    BreakPoint& b = app.shellstate.brk;
    b.breakf = 8, b.breakp = 1, b.brc2 = true, b.breakr2 = 0, b.breakc = false, b.beepc = true;
    run_steps();
    EXPECT_EQ(app.engine.eos, RunEnd::Dead);
}

TEST_F(RunEvents, ALogThatCannotBeWrittenIsReportedOnce) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    LogFile& log = app.shellstate.log;
    log.logr = 1;
    ASSERT_TRUE(open_log(tk, log, app.net, dir, LogStart::Fresh));
    std::filesystem::remove(dir + "noname.log");
    std::filesystem::create_directory(dir + "noname.log");  // appending now fails
    host.key(13);                                           // the one message
    run_steps();
    EXPECT_EQ(app.engine.eos, RunEnd::Dead);
    EXPECT_TRUE(log.failed);
}

TEST_F(RunEvents, ALogThatDidNotExistGetsItsHeaderAndTheTypedNameStays) {
    LogFile& log = app.shellstate.log;
    log.name = "mine";
    ASSERT_TRUE(open_log(tk, log, app.net, dir, LogStart::Continue));  // the first opening: a new file
    ASSERT_TRUE(append_file(dir + "mine.log", "entry\r\n"));
    ASSERT_TRUE(open_log(tk, log, app.net, dir, LogStart::Continue));  // a later pass appends
    EXPECT_EQ(file_text(dir + "mine.log"), log_header(app.net, false) + "entry\r\n");
    std::filesystem::remove(dir + "mine.log");
    ASSERT_TRUE(
        open_log(tk, log, app.net, dir, LogStart::Continue));  // gone meanwhile: a new file with its header
    EXPECT_EQ(file_text(dir + "mine.log"), log_header(app.net, false));
    EXPECT_EQ(log.name, "mine");
}

TEST_F(RunEvents, TheLogDialogStartsALogOnlyWhenTheUserConfirmsIt) {
    const std::string earlier = "an earlier run's log\r\n";
    put_file(dir + "noname.log", earlier);
    LogFile& log = app.shellstate.log;
    // Test/Log File looked at: marking and "on" ticked, then Cancel; then Esc at once.
    host.key('L').click(230, 305).click(230, 268).click(380, 252).key('L').key(27).key(27);
    testmenu(app);
    EXPECT_EQ(file_text(dir + "noname.log"), earlier);
    EXPECT_TRUE(log.file.empty());
    EXPECT_TRUE(log.nmarkc);  // the boxes hold, as the dialog's values always do
    // Edit shows the log; the log then goes on in it rather than starting it anew.
    host.key('L').click(380, 277).key(27).key(27).key(27);
    testmenu(app);
    EXPECT_EQ(file_text(dir + "noname.log"), earlier);
    EXPECT_TRUE(log.file.ends_with("noname.log"));
    // A typed name confirmed with Enter starts that log; a name only typed over does not.
    log.file.clear();
    put_file(dir + "other.log", earlier);
    host.key('L').click(230, 232).type("other").key(13).key(27).key(27);
    testmenu(app);
    EXPECT_EQ(file_text(dir + "other.log"), log_header(app.net, true));
    EXPECT_EQ(file_text(dir + "noname.log"), earlier);
    // Ok on the shown name, with no log open, starts that one.
    log.file.clear();
    log.name = "noname.log";
    host.key('L').click(380, 227).key(27);
    testmenu(app);
    EXPECT_EQ(file_text(dir + "noname.log"), log_header(app.net, true));
}

TEST_F(RunEvents, EndOfRunMessages) {
    for (RunEnd end : {RunEnd::Dead, RunEnd::TimeRange}) {
        app.engine.eos = end;
        host.key(13);
        services.eosmessage();
        EXPECT_EQ(app.engine.eos, end);  // only a break point lets the run go on
    }
    app.engine.eos = RunEnd::Running;
    services.eosmessage();  // nothing to show, nothing to wait for
}

}  // namespace
}  // namespace quorla::testing
