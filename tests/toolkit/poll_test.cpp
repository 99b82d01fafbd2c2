#include "toolkit/poll.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scripted_host.h"
#include "toolkit/dialog.h"
#include "toolkit/exit.h"
#include "toolkit/workpoll.h"

namespace quorla {
namespace {

using test::ScriptedHost;

struct PollTest : ::testing::Test {
    ScriptedHost host;
    Toolkit tk{host};
    void SetUp() override { start_clock(tk); }
    /// The codes of the next n polls that report something.
    std::vector<int> codes(int n) {
        std::vector<int> out;
        while (static_cast<int>(out.size()) < n)
            if (pressed(tk)) out.push_back(tk.input.key);
        return out;
    }
};

TEST_F(PollTest, QuickClickArrivesAsPressThenReleaseWithTheirPositions) {
    host.click(100, 50).click(300, 200, 2);
    EXPECT_EQ(codes(4), (std::vector<int>{Key::LeftPress, Key::LeftRelease, Key::Escape, Key::RightRelease}));
    EXPECT_EQ(tk.input.mx, 300);
    EXPECT_EQ(tk.input.my, 200);
    EXPECT_TRUE(host.finished());
}

TEST_F(PollTest, DoubleClicksWithinSevenTicks) {
    host.double_click(10, 10);       // 100 ms apart: the second press is Enter
    host.after(100).click(10, 10);   // a third quick press is a double click again
    host.after(1000).click(10, 10);  // a slow one is not
    host.after(100).press(10, 10, 2);
    std::vector<int> presses;
    for (int n = 0; n < 5;) {
        if (!pressed(tk)) continue;
        if (tk.input.key == Key::LeftRelease) continue;
        presses.push_back(tk.input.key);
        ++n;
    }
    EXPECT_EQ(presses,
              (std::vector<int>{Key::LeftPress, Key::Enter, Key::Enter, Key::LeftPress, Key::RightDouble}));
}

TEST_F(PollTest, ClicksTakenLateFromTheQueueKeepTheirOwnTimes) {
    host.click(10, 10).after(1000).click(10, 10);
    // The program is busy while the user clicks twice, a second apart: both clicks wait in the queue.
    host.wait_until(600);
    while (auto e = host.next_event()) tk.input.pending.push_back(*e);
    host.wait_until(2000);
    while (auto e = host.next_event()) tk.input.pending.push_back(*e);
    EXPECT_EQ(codes(4),
              (std::vector<int>{Key::LeftPress, Key::LeftRelease, Key::LeftPress, Key::LeftRelease}));
}

TEST_F(PollTest, KeysAndReleases) {
    host.type("a").key(Key::F1);
    std::vector<int> all;
    std::vector<bool> results;
    for (int i = 0; i < 4; ++i) {
        do {
            results.push_back(pressed(tk));
        } while (tk.input.key == Key::None);
        all.push_back(tk.input.key);
    }
    EXPECT_EQ(all, (std::vector<int>{'a', Key::Released, Key::F1, Key::Released}));
    // A release alone is no event for the dialog poll.
    EXPECT_EQ(std::count(results.begin(), results.end(), true), 2);
}

TEST_F(PollTest, HeldButtonsRepeatAtAHumanPace) {
    host.press(10, 10).after(1000).press(10, 10, 2).after(500).release(10, 10, 2).release(10, 10);
    int held_left = 0, both = 0;
    bool right_released = false;
    while (!right_released) {
        const bool result = pressed(tk);
        if (tk.input.key == Key::LeftHeld) {
            EXPECT_FALSE(result);
            ++held_left;
        }
        if (tk.input.key == Key::BothHeld) {
            EXPECT_TRUE(result);
            ++both;
        }
        right_released = tk.input.key == Key::RightRelease;
    }
    // About one repeat a tick after a pause: a second held gives some, never thousands.
    EXPECT_GT(held_left, 5);
    EXPECT_LT(held_left, 30);
    EXPECT_GT(both, 2);
    EXPECT_LT(both, 15);
    while (!host.finished()) pressed(tk);
}

TEST_F(PollTest, ScreenSaverSwallowsTheEventThatEndsIt) {
    tk.screen.put_pixel(5, 5, 9);
    host.key(Key::CtrlS).after(3000).click(1, 1);
    // The poll that sees Ctrl-S runs the saver until the click, whose press it swallows.
    bool result = true;
    while (host.steps_left() == 2) result = pressed(tk);
    EXPECT_FALSE(result);
    EXPECT_TRUE(host.finished());
    EXPECT_EQ(tk.screen.get_pixel(5, 5), 9);
    EXPECT_EQ(tk.screen.get_palette(9), 57);  // the palette came back
    // The worm was shown moving for three seconds, at about 30 frames a second, not at a frame for
    // each of its 300 points.
    EXPECT_GT(host.frames(), 60);
    EXPECT_LT(host.frames(), 150);
}

TEST_F(PollTest, WindowCloseEndsTheScreenSaverAndGoesOn) {
    int closes = 0;
    tk.on_close = [&] { ++closes; };
    host.key(Key::CtrlS).after(2000).close_window().wait(50);
    while (!host.finished()) pressed(tk);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(tk.screen.get_palette(9), 57);  // the saver ended
}

// The window's close button asks before the program ends; a question answered No leaves the dialog
// under it with the poll's own event, not with the question's last key.
TEST_F(PollTest, AClosingDeclinedLeavesNoKeyBehind) {
    tk.on_close = [&] { (void)cancel(tk, 10, 10, "Quit ?"); };
    host.close_window().type("c").type("z");
    bool result = true;
    while (host.steps_left() > 1) result = pressed(tk);
    EXPECT_FALSE(result);
    EXPECT_EQ(tk.input.key, Key::None);
    while (!pressed(tk)) {
    }
    EXPECT_EQ(tk.input.key, 'z');
}

TEST_F(PollTest, CtrlQEndsTheProgramFromAnyDialog) {
    tk.exit_options.skip_animation = true;
    host.key(Key::CtrlQ);
    EXPECT_THROW(
        {
            for (;;) pressed(tk);
        },
        ProgramExit);
}

TEST_F(PollTest, TicksNeverRestartAtMidnight) {
    host.start_time = {2026, 3, 5, 4, 23, 59, 59, 500};
    start_clock(tk);
    const auto before = ticks(tk);
    host.click(1, 1).after(1000).click(1, 1);
    const auto presses = codes(4);
    EXPECT_EQ(presses[2], Key::LeftPress);  // no false double click after midnight
    EXPECT_GT(ticks(tk), before + 18);
}

TEST_F(PollTest, StopwatchStartsAtATickEdgeWhileInputWaits) {
    host.after(0).click(5, 5);
    pressed(tk);  // the click's press is taken; its release stays queued
    const std::int64_t t = starttime(tk);
    EXPECT_EQ(-t, ticks(tk));
    EXPECT_NEAR(showtime(tk, t), 0.0, 1e-9);
    EXPECT_TRUE(pressed(tk));
    EXPECT_EQ(tk.input.key, Key::LeftRelease);
}

TEST(Area, EdgesAndWrap) {
    EXPECT_TRUE(areaxy(10, 10, 10, 10, 1, 1));
    EXPECT_FALSE(areaxy(10, 10, 10, 10, 0, 5));  // a width of 0 is never hit
    EXPECT_FALSE(areaxy(20, 10, 10, 10, 10, 5));
    EXPECT_FALSE(areaxy(5, 5, 65530, 0, 20, 10));  // a box whose end wraps at 65536 is never hit
}

TEST_F(PollTest, ScriptThatRunsOutFailsTheTest) {
    EXPECT_THROW(
        {
            for (;;) pressed(tk);
        },
        test::ScriptRanOut);
}

}  // namespace
/// A host whose clock runs with the work: each call of a loop takes the time the test gives.
struct ClockHost : ScriptedHost {
    double us = 0;
    std::int64_t now_ms() override { return std::int64_t(us / 1000); }
};

// A working loop reaches the desktop only now and then: while its clock stands still, once in 4096
// calls; once its clock has moved by itself, once in 40 ms however many calls that takes; asked to
// poll on every call, always.
TEST(WorkPoll, PollsTheDesktopNowAndThenOrOnEveryCall) {
    ScriptedHost host;
    Toolkit tk{host};
    start_clock(tk);
    WorkPoll quick(tk);
    int polls = 0;
    for (int i = 0; i < 10000; ++i) polls += quick.due() ? 1 : 0;
    EXPECT_EQ(polls, 2);
    WorkPoll slow(tk, true);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(slow.due());

    ClockHost timed;
    Toolkit tk2{timed};
    WorkPoll running(tk2);
    polls = 0;
    for (int i = 0; i < 1000000; ++i) {
        timed.us += 0.05;  // a million calls in 50 ms
        polls += running.due() ? 1 : 0;
    }
    // Four in the first millisecond (every 4096 calls, before the clock was seen to move), then one
    // at 40 ms: not one every 4096 calls.
    EXPECT_EQ(polls, 5);
}

// A loop that works in batches: they grow while the calls are short, settle where a call takes some
// tens of microseconds, and fall back when the work gets slow; a clock that only moves when the
// desktop is polled (as in these tests) leaves them as they were.
TEST(WorkPoll, ABatchFollowsTheTimeThatACallTakes) {
    ClockHost host;
    Toolkit tk{host};
    WorkPoll poll(tk);
    poll.batches(16, 4096);
    const auto work = [&](double us_per_unit, int calls) {
        for (int i = 0; i < calls; ++i) {
            host.us += us_per_unit * double(poll.batch());
            (void)poll.due();
        }
    };
    work(0.02, 200000);             // a quick net: 20 ns a unit
    EXPECT_EQ(poll.batch(), 1024);  // 20 us: 48 calls a millisecond
    work(0.5, 20000);               // a call of 32 to 128 units takes 16 to 64 us
    EXPECT_GE(poll.batch(), 32);
    EXPECT_LE(poll.batch(), 128);
    work(100, 200);  // each unit takes 0.1 ms
    EXPECT_EQ(poll.batch(), 16);

    ScriptedHost still;
    Toolkit tk2{still};
    start_clock(tk2);
    WorkPoll polled(tk2);
    polled.batches(16, 4096);
    int polls = 0;
    for (int i = 0; i < 10000; ++i)
        polls += polled.due() && !polled.take_input([](int) { return false; }) ? 1 : 0;
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(polled.batch(), 16);
}

// Work that slows down all at once, after the batches grew on quick work: the desktop is reached
// within a tenth of a second again, and the batches fall back to the first size, also when a call
// takes longer than a frame, so that each reading of the clock is a poll.
TEST(WorkPoll, WorkThatSlowsDownAllAtOnceStillReachesTheDesktopSoon) {
    // The time of a unit after the slowdown; at 1 ms a unit the first call of the grown batch takes
    // a second whatever the poll does.
    const struct {
        double us_per_unit;
        bool soon_from_the_start;
    } cases[] = {{2, true}, {10, true}, {50, true}, {1000, false}};
    for (const auto& [us_per_unit, soon_from_the_start] : cases) {
        ClockHost host;
        Toolkit tk{host};
        WorkPoll poll(tk);
        poll.batches(16, 16384);
        for (int i = 0; i < 200000; ++i) {
            host.us += 0.03 * double(poll.batch());  // a quick net: 30 ns a unit
            (void)poll.due();
        }
        ASSERT_GE(poll.batch(), 512);
        const double slow_from = host.us;
        double last_poll = host.us, longest_at_first = 0, longest_later = 0;
        while (host.us - slow_from < 3e6) {
            host.us += us_per_unit * double(poll.batch());
            if (!poll.due()) continue;
            double& longest = host.us - slow_from < 1.5e6 ? longest_at_first : longest_later;
            longest = std::max(longest, host.us - last_poll);
            last_poll = host.us;
        }
        longest_later = std::max(longest_later, host.us - last_poll);  // none since the last
        if (soon_from_the_start) {
            EXPECT_LE(longest_at_first, 100000) << us_per_unit << " us a unit";
        }
        EXPECT_LE(longest_later, 100000) << us_per_unit << " us a unit";
        EXPECT_EQ(poll.batch(), 16) << us_per_unit << " us a unit";
    }
}

// At a poll every change waiting is handed over, so that a key behind pointer motion stops the
// work; the changes that do not stop it are taken too.
TEST(WorkPoll, AKeyBehindPointerMotionIsTaken) {
    ScriptedHost host(0);
    Toolkit tk{host};
    start_clock(tk);
    host.move(10, 10).move(20, 20).click(30, 30).type("x");
    WorkPoll poll(tk, true);
    std::vector<int> seen;
    ASSERT_TRUE(poll.due());
    EXPECT_TRUE(poll.take_input([&](int k) {
        seen.push_back(k);
        return k == 'x';
    }));
    EXPECT_EQ(seen, (std::vector<int>{Key::LeftPress, Key::LeftRelease, 'x'}));
    EXPECT_TRUE(host.finished());
    EXPECT_FALSE(poll.take_input([](int) { return true; }));  // nothing is left
}

}  // namespace quorla
