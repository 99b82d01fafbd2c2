// The help file: F1 on every menu title and row, and in the editor, finds that topic's own heading;
// every line fits the 80 columns of the viewer.
#include "shell/app_fixture.h"
#include "toolkit/help.h"
#include "toolkit/textout.h"

namespace quorla::testing {
namespace {

std::vector<std::string> help_lines() {
    // The help file lies in help/ beside tests/ in the source tree.
    const char* data = std::getenv("QUORLA_TEST_DATA");
    const std::string text = file_text(std::string(data ? data : "tests/data") + "/../../help/English.hlp");
    EXPECT_FALSE(text.empty()) << "the help file is missing";
    return split_lines(text);
}

/// The line the viewer opens at for a topic: the first that holds it within its first six characters.
int found_line(const std::vector<std::string>& lines, const std::string& topic) {
    const std::string t = help_topic(topic);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto at = lines[i].find(t);
        if (at != std::string::npos && at < 6) return int(i);
    }
    return -1;
}

TEST_F(ShellApp, F1FindsTheOwnTopicOfEveryMenuTitleAndRow) {
    const auto lines = help_lines();
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> topics = {"0.", "GRAPHIC EDITOR"};
    const std::vector<const SubMenu*> subs = {&app.shellstate.file_sub, &app.shellstate.test_sub,
                                              &app.solvemenu_state, &app.viewmenu_state, &app.helpmenu_state};
    for (std::size_t m = 1; m < app.menubar.titles.size(); ++m) {
        const std::string& title = app.menubar.titles[m];
        topics.push_back(title);
        for (const std::string& row : subs[m - 1]->entries)
            if (row[0] != separator_code) topics.push_back(title + " " + row);
    }
    for (const std::string& topic : topics) {
        const int i = found_line(lines, topic);
        ASSERT_GE(i, 0) << topic;
        // The line found is the topic's heading: the topic itself, then nothing but its title text.
        const std::string heading = lines[std::size_t(i)];
        EXPECT_EQ(heading.rfind(help_topic(topic), 0), 0u) << topic << " found at: " << heading;
        const std::string rest = heading.substr(help_topic(topic).size());
        EXPECT_TRUE(rest.empty() || help_topic(topic) == "0.") << topic << " found at: " << heading;
        EXPECT_EQ(lines.at(std::size_t(i) + 1).find_first_not_of("=-"), std::string::npos) << topic;
    }
}

TEST(HelpFile, EveryLineFitsTheViewer) {
    const auto lines = help_lines();
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), 80u) << "line " << i + 1;
}

}  // namespace
}  // namespace quorla::testing
