#include "toolkit/controls.h"

#include <cmath>

#include "toolkit/dialog.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

struct ControlsTest : ToolkitTest {
    static constexpr int wx = 100, wy = 100;  // the dialog window's origin on the screen
    void open() {
        savewindow(tk, wx, wy, 300, 200, true);
        tk.input.key = Key::None;
    }
    /// One dialog pass after the next event.
    void next() {
        tk.dialog.first = false;
        dialog_wait(tk);
    }
};

TEST_F(ControlsTest, ButtonCodesAndHotLetters) {
    struct Case {
        const char* caption;
        int key;
        bool fires;
        int code;
    };
    const Case cases[] = {
        {"saVe", 's', false, 'v'},    {"saVe", 'v', true, 'v'},   {"saVe", 'V', true, 'v'},
        {"Ok", 'o', true, 'o'},       {"A", 'a', true, 'A'},      {"print", 'p', false, 'p'},
        {"Run fast", ' ', true, 'r'}, {"Cancel", 'c', true, 'c'},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        tk.input.key = c.key;
        int act = 0;
        buttonact(tk, 10, 10, 60, 20, c.caption, act);
        EXPECT_EQ(act != 0, c.fires);
        EXPECT_EQ(button_code(c.caption), c.code);
    }
}

TEST_F(ControlsTest, ButtonFiresOnItsPressAlsoWhenReleasedOutside) {
    open();
    host.click(wx + 30, wy + 20);
    host.press(wx + 30, wy + 20).release(wx + 250, wy + 150);
    host.click(wx + 150, wy + 150);
    int fired = 0;
    for (int i = 0; i < 4; ++i) {  // a firing button takes its release itself
        next();
        int act = 0;
        buttonact(tk, 10, 10, 60, 20, "Go", act);
        fired += act == 'g';
    }
    EXPECT_EQ(fired, 2);
}

// A button held for five seconds is shown pressed while it is held, and the wait sleeps: it asks for
// input a few times a tick, not thousands of times a second.
TEST_F(ControlsTest, AHeldButtonIsShownPressedAndItsWaitSleeps) {
    open();
    std::vector<std::uint8_t> shown;
    host.press(wx + 30, wy + 20).after(1000).then([&] { shown = host.last_frame(); });
    host.after(4000).release(wx + 30, wy + 20);
    next();
    const long polls = host.polls();
    int act = 0;
    buttonact(tk, 10, 10, 60, 20, "find", act);
    EXPECT_EQ(act, 'f');
    EXPECT_LT(host.polls() - polls, 400);
    buttonstr(tk, 10, 10, 60, 20, "find", true);  // the pressed look, drawn afresh
    EXPECT_TRUE(shown == pixels());
}

TEST_F(ControlsTest, CheckBoxAndRadioGroupFollowClicks) {
    open();
    bool b = false;
    int sel = 0;
    const std::vector<std::string> labels{"one", "two", "three"};
    host.click(wx + 25, wy + 25).click(wx + 45, wy + 75).click(wx + 45, wy + 60).click(wx + 25, wy + 25);
    std::vector<std::pair<bool, int>> seen;
    for (int i = 0; i < 8; ++i) {
        next();
        buttoncheck(tk, 20, 20, "check", b);
        buttonradio(tk, 40, 45, labels, sel, true);
        if (tk.input.key == Key::LeftPress) seen.emplace_back(b, sel);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<bool, int>>{{true, 0}, {true, 2}, {true, 1}, {false, 1}}));
    EXPECT_EQ(at(wx + 45, wy + 60 + 5), 2);  // the chosen item's square is green inside
}

TEST_F(ControlsTest, CheckBoxAndRadioItemsAnswerOnEveryPixelTheyAreDrawnOn) {
    // The check box at (20, 20) is drawn 13 x 13, the radio squares at (40, 45 + 15i) 12 x 12.
    const struct {
        int x, y;
        bool toggles;
        int item;  // the radio item chosen, -1 for none
    } presses[] = {{20, 20, true, -1}, {32, 32, true, -1}, {33, 20, false, -1}, {20, 33, false, -1},
                   {40, 60, false, 1}, {51, 71, false, 1}, {52, 60, false, -1}, {40, 72, false, -1}};
    open();
    const std::vector<std::string> labels{"one", "two", "three"};
    for (const auto& p : presses) {
        bool b = false;
        int sel = -1;
        host.click(wx + p.x, wy + p.y);
        next();
        buttoncheck(tk, 20, 20, "check", b);
        buttonradio(tk, 40, 45, labels, sel, true);
        EXPECT_EQ(b, p.toggles) << p.x << "," << p.y;
        EXPECT_EQ(sel, p.item) << p.x << "," << p.y;
        next();  // the release
    }
}

TEST_F(ControlsTest, SliderStepsOnArrowsAndJumpsOnTheTrack) {
    open();
    int pos = 0;
    tk.dialog.first = true;
    EXPECT_FALSE(slider(tk, 200, 10, 15, 150, pos, 10, 10, 4));  // everything visible: nothing drawn
    EXPECT_FALSE(slider(tk, 200, 10, 15, 150, pos, 10, 50, 4));  // the drawing pass
    host.click(wx + 205, wy + 150)
        .click(wx + 205, wy + 150)
        .click(wx + 205, wy + 15)
        .click(wx + 205, wy + 85);
    std::vector<int> moved;
    for (int i = 0; i < 8; ++i) {
        next();
        if (slider(tk, 200, 10, 15, 150, pos, 10, 50, 4)) moved.push_back(pos);
    }
    // Down, down, up, then the middle of the track: (50 - 10) * (75 - 15) / 120.
    EXPECT_EQ(moved, (std::vector<int>{1, 2, 1, 20}));
}

TEST_F(ControlsTest, InputFieldEditing) {
    struct Case {
        const char* name;
        std::string start;
        std::function<void(test::ScriptedHost&)> script;
        std::string result;
        bool esc;
    };
    const int fx = 20, fy = 30;  // the field
    const auto in_field = [&](test::ScriptedHost& h) { h.click(wx + fx + 4, wy + fy + 2); };
    const Case cases[] = {
        {"first key replaces", "old",
         [&](auto& h) {
             in_field(h);
             h.type("ab").key(Key::Enter);
         },
         "ab", false},
        {"after a cursor key it inserts", "old",
         [&](auto& h) {
             in_field(h);
             h.key(Key::End).type("er").key(Key::Enter);
         },
         "older", false},
        {"backspace and delete", "abcd",
         [&](auto& h) {
             in_field(h);
             h.key(Key::End).key(Key::Backspace).key(Key::Home).key(Key::Del).key(Key::Enter);
         },
         "bc", false},
        {"no room beyond the width", "",
         [&](auto& h) {
             in_field(h);
             h.type("123456789").key(Key::Enter);
         },
         "123456", false},
        {"blanks cut", "",
         [&](auto& h) {
             in_field(h);
             h.type("two words").key(Key::Enter);
         },
         "two", false},
        {"escape", "x",
         [&](auto& h) {
             in_field(h);
             h.key(Key::Escape);
         },
         "x", true},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string s = c.start;
        c.script(host);
        next();
        EXPECT_TRUE(input(tk, fx, fy, s, 6, input_colours(tk), false));
        EXPECT_EQ(s, c.result);
        EXPECT_EQ(tk.dialog.esc, c.esc);
        EXPECT_EQ(tk.dialog.act, Act::Edited);
    }
    // A press elsewhere does not start editing.
    std::string s = "keep";
    host.click(wx + 200, wy + 150);
    next();
    EXPECT_FALSE(input(tk, fx, fy, s, 6, input_colours(tk), false));
}

TEST_F(ControlsTest, InputFieldDrawsNothingBeyondItsBox) {
    // A text longer than the field (a long file name chosen from a list) is edited, with its tail
    // hidden, but never drawn over the dialog to the field's right.
    const int fx = 20, fy = 30, wchars = 6;
    pattern();
    open();
    const auto beside = pixels();
    std::string s = "abcdefghijkl";
    host.click(wx + fx + 4, wy + fy + 2).key(Key::End).key(Key::Backspace).key(Key::Del).type("x");
    host.key(Key::Enter);
    next();
    EXPECT_TRUE(input(tk, fx, fy, s, wchars, input_colours(tk), false));
    EXPECT_EQ(s, "abcdehijkl");  // f and g gone, the x refused: no room
    const auto now = pixels();
    const int right = wx + fx + 8 * wchars + 2;  // first pixel right of the field's outline
    for (int y = wy + fy - 4; y <= wy + fy + 11; ++y)
        for (int x = right; x < right + 60; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * Screen::width + static_cast<std::size_t>(x);
            ASSERT_EQ(now[i], beside[i]) << "at " << x << "," << y;
        }
}

TEST_F(ControlsTest, NumberFieldRefusesBadValuesAndNeverLocks) {
    open();
    const auto edit = [&](double& v, const std::string& typed) {
        host.click(wx + 24, wy + 32).type(typed).key(Key::Enter);
        next();
        return number_field(tk, 20, 30, v, 5, 3, 1, 100);
    };
    double v = 5;
    EXPECT_TRUE(edit(v, "42"));
    EXPECT_EQ(v, 42);
    EXPECT_FALSE(edit(v, "500"));
    EXPECT_EQ(v, 42);
    EXPECT_FALSE(edit(v, "4x"));
    EXPECT_EQ(v, 42);
    double stored_out_of_range = 0;  // a stored value outside the range is shown and can be corrected
    EXPECT_FALSE(edit(stored_out_of_range, "0"));
    EXPECT_TRUE(edit(stored_out_of_range, "7"));
    EXPECT_EQ(stored_out_of_range, 7);
}

TEST_F(ControlsTest, NumberFieldsOnlyLookedAtKeepWhatTheyCannotShow) {
    // Clicked into and left with Enter, nothing typed: the field shows 1.23e3 or 1e18, and the
    // value stays as it was.
    open();
    double real = 1234.56;
    std::int64_t whole = 1234567890123456789;
    host.click(wx + 24, wy + 32).key(Key::Enter);
    next();
    EXPECT_FALSE(number_field(tk, 20, 30, real, 6, 6, 0, 1e30));
    host.click(wx + 24, wy + 32).key(Key::Enter);
    next();
    EXPECT_FALSE(whole_number_field(tk, 20, 30, whole, 17, 0, 0, 9.2e18));
    EXPECT_EQ(real, 1234.56);
    EXPECT_EQ(whole, 1234567890123456789);
}

TEST_F(ControlsTest, WholeNumberFieldRoundsRefusesWhatItCannotHoldAndShowsWhatIsStored) {
    const int fx = 20, fy = 30, wchars = 17;
    const double kBelow2to32 = std::nextafter(4294967296.0, 0.0);
    const auto field = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = wy + fy - 4; y <= wy + fy + 11; ++y)
            for (int x = wx + fx - 3; x <= wx + fx + 8 * wchars + 1; ++x) shown.push_back(at(x, y));
        return shown;
    };
    struct Case {
        const char* typed;
        double max;
        std::int64_t stored;
    } cases[] = {
        {"21.7", 4294967295.0, 22},                 // rounded, halves to even
        {"22.5", 4294967295.0, 22},                 //
        {"4294967295.4", kBelow2to32, 4294967295},  // below the end of the range
        {"4294967295.6", kBelow2to32, 21},          // rounds to the end of the range: refused
        {"0.6", 4294967295.0, 21},                  // below 1 as typed
        {"abc", 4294967295.0, 21},                  //
        {"9.2233720369e18", 9.223372037e18, 21},    // beyond what the value holds
        {"9.2e18", 9.223372037e18, 9200000000000000000},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::int64_t v = 21;
        host.click(wx + fx + 4, wy + fy + 2).type(c.typed).key(Key::Enter);
        next();
        const bool changed = whole_number_field(tk, fx, fy, v, wchars, 0, 1, c.max);
        EXPECT_EQ(v, c.stored);
        EXPECT_EQ(changed, c.stored != 21);
        const auto after = field();
        tk.dialog.first = true;  // the field's first pass draws what is stored
        (void)whole_number_field(tk, fx, fy, v, wchars, 0, 1, c.max);
        EXPECT_EQ(after, field());
    }
}

TEST_F(ControlsTest, ConfirmationBox) {
    struct Case {
        const char* name;
        std::function<void(test::ScriptedHost&)> script;
        bool cancelled;
    };
    const int ok_x = 220 + 15 + 40, ok_y = 210 + 30 + 10, cancel_x = 220 + 105 + 40;
    const Case cases[] = {
        {"Enter on Ok", [](auto& h) { h.key(Key::Enter); }, false},
        {"Right then Enter", [](auto& h) { h.key(Key::Right).key(Key::Enter); }, true},
        {"Right then a click on Ok", [&](auto& h) { h.key(Key::Right).click(ok_x, ok_y); }, false},
        {"Right then its hot letter", [](auto& h) { h.key(Key::Right).type("o"); }, false},
        {"Cancel button", [&](auto& h) { h.click(cancel_x, ok_y); }, true},
        {"Escape", [](auto& h) { h.key(Key::Escape); }, true},
        {"right click", [&](auto& h) { h.click(10, 10, 2); }, true},
    };
    pattern();
    const auto before = pixels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(host);
        EXPECT_EQ(cancel(tk, 220, 210, "SAVE EDITS ?"), c.cancelled);
        EXPECT_EQ(pixels(), before);
    }
}

TEST_F(ControlsTest, FileNameFieldKeepsTheTypedNameUntilTheDialogEnds) {
    const FileNameRule rule{"noname.pcx", ".pcx", "", 12};
    EXPECT_EQ(apply_name_rule("photo", rule), "photo.pcx");
    EXPECT_EQ(apply_name_rule("a.b.c", rule), "a.pcx");
    EXPECT_EQ(apply_name_rule("../pics/a.b", rule), "../pics/a.pcx");
    EXPECT_EQ(apply_name_rule("", rule), "noname.pcx");
    // A name that has the extension keeps its points, and a name keeps its blanks.
    EXPECT_EQ(apply_name_rule("a.v2.PCX", rule), "a.v2.PCX");
    EXPECT_EQ(apply_name_rule(" my shot ", rule), "my shot.pcx");
    open();
    std::string name = "noname.pcx";
    host.click(wx + 24, wy + 32).type("shot").key(Key::Enter).click(wx + 200, wy + 150);
    for (int i = 0; i < 3; ++i) {
        next();
        file_name_field(tk, 20, 30, name, rule);
    }
    EXPECT_EQ(name, "shot.pcx");
}

TEST_F(ControlsTest, AFieldShowsAndKeepsAWholeNameAndAFileNameKeepsTypedBlanks) {
    open();
    // Only shown: the text stays whole in a field that cuts typed blanks too, and that field shows
    // what one keeping blanks shows.
    std::vector<std::uint8_t> whole;
    for (const bool keepblanks : {true, false}) {
        std::string s = "my model.pel";
        tk.dialog.first = true;
        EXPECT_FALSE(input(tk, 20, 30, s, 14, input_colours(tk), keepblanks));
        EXPECT_EQ(s, "my model.pel");
        if (keepblanks) whole = pixels();
    }
    EXPECT_EQ(pixels(), whole);
    // A file name typed with blanks keeps them, and so does one that is only looked at.
    const FileNameRule rule{"noname.pcx", ".pcx", "", 12};
    std::string name = "my model.pcx";
    host.click(wx + 24, wy + 32).key(Key::Enter);
    host.click(wx + 24, wy + 32).type("new shot").key(Key::Enter);
    for (const char* want : {"my model.pcx", "new shot.pcx"}) {
        next();
        file_name_field(tk, 20, 30, name, rule);
        EXPECT_EQ(name, want);
    }
}

}  // namespace
}  // namespace quorla
