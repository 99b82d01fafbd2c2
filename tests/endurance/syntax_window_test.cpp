// A model one element beyond the arrays, opened in the program: the "Syntax Error" window names the
// term, the line and the column, however long the file.
#include <algorithm>

#include "endurance/bignet.h"
#include "shell/app_fixture.h"
#include "shell/modelio.h"

namespace quorla::testing {
namespace {

using SyntaxWindow = ShellApp;

TEST_F(SyntaxWindow, NamesTheLineOfTheElementTooMany) {
    for (Index n : {Index(1000), Index(32000)}) {
        SCOPED_TRACE(n);
        app.net.capacity = Capacities::from_count(n);
        const std::string text = ring_model(app.net.capacity) + "p Extra 2 f\r\n";
        put_file(dir + "over.pel", text);
        host.wait(200).then(shot("syntax_" + std::to_string(n))).key(13);
        EXPECT_FALSE(open_model_file(app, dir, "over.pel"));
        EXPECT_EQ(app.shellstate.linenr, int(std::count(text.begin(), text.end(), '\n')));
        EXPECT_EQ(app.shellstate.rownr, 1);
        EXPECT_EQ(app.net.npla(), 0u);
    }
}

}  // namespace
}  // namespace quorla::testing
