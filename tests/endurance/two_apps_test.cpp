// Two programs in one directory, as two applications in one test: the work files that one run
// leaves or erases do not touch the other's model, and saves of one model by both keep each
// version whole, the earlier one as the backup.
#include "net/modelwriter.h"
#include "shell/app_fixture.h"
#include "shell/filemenu.h"
#include "shell/modelio.h"
#include "toolkit/exit.h"

namespace quorla::testing {
namespace {

/// The second program: its own host, toolkit and application in the first one's directories.
struct Second {
    test::ScriptedHost host;
    Toolkit tk{host};
    App app{tk};
    ShellServices services{app};
    explicit Second(const std::string& dir) {
        start_clock(tk);
        app.services = &services;
        app.path = app.basedir = tk.basedir = dir;
    }
};

using TwoApps = ShellApp;

TEST_F(TwoApps, TheEndOfOneRunLeavesTheOthersModelWhole) {
    put_file(dir + "a.pel", "Model A\r\np A 1 f x1 y1\r\n");
    put_file(dir + "b.pel", "Model B\r\np B 1 f x1 y1\r\n");
    Second second(dir);
    ASSERT_TRUE(open_model_file(app, dir, "a.pel"));
    // The first one's remarks file is not the second one's: that neither writes over it nor erases it.
    ASSERT_TRUE(open_model_file(second.app, dir, "b.pel"));
    EXPECT_EQ(finish_exit(&second.tk, 0), 0);
    EXPECT_EQ(file_text(dir + "quorla.rem"), "Model A\r\n");
    app.net.pla[1].name = "A2";
    ASSERT_TRUE(savefile(app));
    EXPECT_EQ(file_text(dir + "a.pel"), write_model(app.net));
    EXPECT_EQ(file_text(dir + "a.pel").rfind("Model A\r\n", 0), 0u);
    EXPECT_EQ(file_text(dir + "a.peb"), "Model A\r\np A 1 f x1 y1\r\n");
    EXPECT_EQ(file_text(dir + "b.pel"), "Model B\r\np B 1 f x1 y1\r\n");
    EXPECT_EQ(finish_exit(&tk, 0), 0);  // the first one's end erases the file it made
    EXPECT_FALSE(file_exists(dir + "quorla.rem"));
}

TEST_F(TwoApps, BothSaveOneModel) {
    const std::string original = "Model\r\np P 1 f x1 y1\r\n";
    put_file(dir + "m.pel", original);
    Second second(dir);
    ASSERT_TRUE(open_model_file(app, dir, "m.pel"));
    ASSERT_TRUE(open_model_file(second.app, dir, "m.pel"));
    app.net.pla[1].name = "first";
    second.app.net.pla[1].name = "second";
    ASSERT_TRUE(savefile(app));
    const std::string first = file_text(dir + "m.pel");
    ASSERT_TRUE(savefile(second.app));
    // The later save is the model and the earlier one its backup: each whole.
    EXPECT_EQ(file_text(dir + "m.pel"), write_model(second.app.net));
    EXPECT_EQ(file_text(dir + "m.peb"), first);
    EXPECT_NE(first.find("p first"), std::string::npos);
}

}  // namespace
}  // namespace quorla::testing
