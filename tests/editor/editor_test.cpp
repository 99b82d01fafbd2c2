// The editor as a new user meets it: drawing a small queue, setting its properties, moving,
// exchanging, block-moving and deleting elements, running it with each button and saving it.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "editor/editor_fixture.h"
#include "editor/tooltips.h"
#include "net/edits.h"
#include "net/modelreader.h"
#include "platform/files.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// Draws places p1 (2,2) and p2 (6,2), transitions t1 (4,2) and t2 (4,4), arcs p1 -> t1 -> p2 ->
/// t2 -> p1 and one token in p1.
void draw_cycle(EditorTest& t) {
    t.host.type("p");
    t.click_cell(2, 2);
    t.click_cell(6, 2);
    t.host.type("t");
    t.click_cell(4, 2);
    t.click_cell(4, 4);
    t.host.type("a");
    t.drag_cells(2, 2, 4, 2);
    t.drag_cells(4, 2, 6, 2);
    t.drag_cells(6, 2, 4, 4);
    t.drag_cells(4, 4, 2, 2);
    t.host.type("m");
    t.click_cell(2, 2);
}

/// Draws a place at (2, 2) whose one arc leads to a transition at (4, 2).
void draw_sink(EditorTest& t) {
    t.host.type("p");
    t.click_cell(2, 2);
    t.host.type("t");
    t.click_cell(4, 2);
    t.host.type("a");
    t.drag_cells(2, 2, 4, 2);
}

/// The same net made through the structural edits, for comparison.
Net expected_cycle() {
    Net n;
    (void)addpla(n, 2, 2);
    (void)addpla(n, 6, 2);
    (void)addtra(n, 4, 2);
    (void)addtra(n, 4, 4);
    (void)addkan(n, 1, 1, false);
    (void)addkan(n, 2, 1, true);
    (void)addkan(n, 2, 2, false);
    (void)addkan(n, 1, 2, true);
    (void)addmar(n, 1);
    return n;
}

TEST_F(EditorTest, DrawingAQueueMakesTheNetAndTheModelFile) {
    draw_cycle(*this);
    host.type("c");
    click_cell(8, 6);
    host.key(Key::F2);
    run_editor();
    ASSERT_EQ(net.npla(), 2u);
    ASSERT_EQ(net.ntra(), 2u);
    ASSERT_EQ(net.nkan(), 4u);
    ASSERT_EQ(net.ntxt(), 1u);
    EXPECT_EQ(net.txt[1].x, 8);
    EXPECT_EQ(net.txt[1].frametyp, 0);  // a click, not a drawn rectangle
    EXPECT_TRUE(doc.loadflag);
    EXPECT_EQ(services.saves, 1);
    EXPECT_FALSE(doc.modify2);
    Net want = expected_cycle();
    (void)addtxt(want, 8, 6, 1, 1, 0);
    const std::optional<std::string> file = read_file(doc.path + "queue.pel");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, write_model(want));
    EXPECT_EQ(net.pla[1].markierung, 1u);  // the run started from the new token
}

TEST_F(EditorTest, PropertiesAreStoredAsTypedAndOnlyWhenEdited) {
    draw_cycle(*this);
    host.type("e");
    click_cell(4, 2);                 // t1 selected: its window opens at (532, 212)
    host.after(100).click(560, 252);  // the name field, so soon that it makes a double click
    host.type("serve\r");
    host.click(560, 302);  // parameter1
    host.type("2.5\r");
    host.click(560, 327);  // parameter2
    host.type("1e300\r");  // beyond a Single: refused
    click_cell(9, 6);      // outside: the dialog ends
    click_cell(2, 2);      // p1: its window at (532, 262)
    host.click(560, 302);  // the name field
    host.type("p2\r");     // p2 is taken: refused
    host.click(560, 327);  // capacity
    host.type("70000\r");  // beyond the field: refused
    click_cell(9, 6);
    run_editor();
    EXPECT_EQ(net.tra[1].name, "serve");
    EXPECT_FLOAT_EQ(net.tra[1].parameter1, 2.5f);
    EXPECT_EQ(net.tra[1].parameter2, 0.0f);
    EXPECT_EQ(net.pla[1].name, "p1");
    EXPECT_EQ(net.pla[1].kapazitaet, 1u);
    EXPECT_TRUE(doc.modify2);
}

TEST_F(EditorTest, ARefusedEntryLeavesItsFieldShowingWhatIsStored) {
    // Each case: the element clicked, a field (screen pixel of its text) and a text it refuses.
    struct Case {
        int cx, cy, fx, fy;
        const char* typed;
    } cases[] = {
        {4, 2, 541, 297, "-5\r"},   // t1's parameter1: below 0
        {4, 2, 541, 397, "300\r"},  // t1's priority: beyond 255
        {4, 2, 541, 322, "abc\r"},  // t1's parameter2: not a number
        {2, 2, 541, 297, "p2\r"},   // p1's name: taken by p2
        {2, 2, 541, 322, "0\r"},    // p1's capacity: below 1
        {2, 2, 541, 297, "a;b\r"},  // p1's name: a delimiter of the model file
    };
    draw_cycle(*this);
    host.type("e");
    std::vector<std::uint8_t> before;
    for (const Case& k : cases) {
        click_cell(9, 6);  // nothing: the property window closes
        click_cell(k.cx, k.cy);
        host.after(50).then([&] { before = field_pixels(k.fx, k.fy); });
        host.click(k.fx + 20, k.fy + 3);
        host.type(k.typed);
        host.after(50).then([&] { EXPECT_EQ(field_pixels(k.fx, k.fy), before) << k.typed; });
    }
    click_cell(9, 6);
    run_editor();
    EXPECT_EQ(net.pla[1].name, "p1");
    EXPECT_EQ(net.pla[1].kapazitaet, 1u);
    EXPECT_EQ(net.tra[1].parameter1, 0.0f);
    EXPECT_EQ(net.tra[1].priority, 1);
}

TEST_F(EditorTest, AWholeNumberFieldShowsTheNumberKeptNotTheFractionTyped) {
    // Each case: the element clicked, a field (screen pixel of its text) holding 1, and a text that
    // keeps 1.
    struct Case {
        int cx, cy, fx, fy;
        const char* typed;
    } cases[] = {
        {2, 2, 541, 322, "1.5\r"},  // p1's capacity
        {4, 2, 541, 397, "1.9\r"},  // t1's priority
        {3, 2, 541, 329, "1.7\r"},  // the weight of the arc p1 -> t1
    };
    draw_cycle(*this);
    host.type("e");
    std::vector<std::uint8_t> before;
    for (const Case& k : cases) {
        click_cell(9, 6);
        click_cell(k.cx, k.cy);
        host.after(50).then([&] { before = field_pixels(k.fx, k.fy); });
        host.click(k.fx + 20, k.fy + 3);
        host.type(k.typed);
        host.after(50).then([&] { EXPECT_EQ(field_pixels(k.fx, k.fy), before) << k.typed; });
    }
    click_cell(9, 6);
    run_editor();
    EXPECT_EQ(net.pla[1].kapazitaet, 1u);
    EXPECT_EQ(net.tra[1].priority, 1);
    EXPECT_EQ(net.kan[1].parameter1, 1.0f);
}

TEST_F(EditorTest, ATypedVariableLetterStaysInItsField) {
    // Each case: the element clicked and a field (screen pixel of its text) that takes "x".
    struct Case {
        int cx, cy, fx, fy;
    } cases[] = {
        {2, 2, 541, 322},  // p1's capacity, a whole number
        {4, 2, 541, 297},  // t1's parameter1
    };
    draw_cycle(*this);
    host.type("e");
    std::vector<std::uint8_t> typed;
    for (const Case& k : cases) {
        click_cell(9, 6);
        click_cell(k.cx, k.cy);
        host.after(50).click(k.fx + 20, k.fy + 3);
        host.type("x\r");
        host.after(50).then([&] { typed = field_pixels(k.fx, k.fy); });
        click_cell(9, 6);
        click_cell(k.cx, k.cy);  // the window anew: the field shows the variable's letter
        host.after(50).then([&] { EXPECT_EQ(field_pixels(k.fx, k.fy), typed) << k.fy; });
    }
    click_cell(9, 6);
    run_editor();
    EXPECT_EQ(net.varx.kind, 3);  // the last declaration: t1's parameter1
}

TEST_F(EditorTest, LookingAtAnArcChangesNothing) {
    draw_cycle(*this);
    host.then([&] { net.kan[1].parameter1 = 0.5f; });
    host.type("e");
    // The input arc p1 -> t1 runs along row 2 between the two; a click on it opens its window.
    host.click(cell(3, 2).x, cell(3, 2).y);
    host.click(560, 230);  // a click inside the window, on a label
    click_cell(9, 6);
    run_editor();
    EXPECT_FLOAT_EQ(net.kan[1].parameter1, 0.5f);
}

TEST_F(EditorTest, MoveSwapBlockMoveAndDelete) {
    draw_cycle(*this);
    host.type("c");
    click_cell(8, 6);
    host.type("e");
    click_cell(6, 2);        // select p2
    drag_cells(6, 2, 7, 3);  // and move it to an empty cell
    click_cell(4, 4);        // select t2
    drag_cells(4, 4, 2, 2);  // onto p1: the two exchange cells
    host.drag(cell(1, 1).x - 25, cell(1, 1).y - 25, cell(4, 4).x + 20, cell(4, 4).y + 20);  // a band
    drag_cells(3, 3, 3, 6);  // the marked block moves three rows down
    click_cell(8, 6);        // the text
    host.key(Key::Del);
    run_editor();
    EXPECT_EQ(net.pla[2].x, 7);
    EXPECT_EQ(net.pla[2].y, 3);
    // t2 took p1's cell and p1 took t2's, then the block around them went down by three rows.
    EXPECT_EQ(net.tra[2].x, 2);
    EXPECT_EQ(net.tra[2].y, 5);
    EXPECT_EQ(net.pla[1].x, 4);
    EXPECT_EQ(net.pla[1].y, 7);
    EXPECT_EQ(net.tra[1].x, 4);
    EXPECT_EQ(net.tra[1].y, 5);
    EXPECT_EQ(net.ntxt(), 0u);
    EXPECT_TRUE(doc.modify3);
    ASSERT_FALSE(services.deleted.empty());
    EXPECT_EQ(services.deleted.back().kind, ElementKind::Text);
}

TEST_F(EditorTest, ABlockMoveThatWouldTakeAnElementOffTheGridIsNotMade) {
    // Two places at the bottom-right corner of the grid, marked as a block.
    (void)addpla(net, 98, 98);
    (void)addpla(net, 99, 99);
    view.dfx = kGridCells - view.scrfx, view.dfy = kGridCells - view.scrfy;
    xscroll(c);
    host.type("e");
    host.drag(cell(98, 98).x - 25, cell(98, 98).y - 25, cell(99, 99).x + 20, cell(99, 99).y + 20);
    // Two cells down and right: the second place would land on row and column 101.
    drag_cells(98, 98, 100, 100);
    run_editor();
    // Moving only the first would have put it on the second's cell.
    EXPECT_EQ(net.pla[1].x, 98);
    EXPECT_EQ(net.pla[1].y, 98);
    EXPECT_EQ(net.pla[2].x, 99);
    EXPECT_EQ(net.pla[2].y, 99);
    EXPECT_FALSE(doc.modify3);
}

TEST_F(EditorTest, WhatAMovedTextLandsOnTakesTheCellsItLeft) {
    // A block of a text at (5, 2) and a transition at (4, 3), beside a place at (6, 2); a text
    // at (3, 6) beside a place at (6, 6), and a place at (4, 7).
    (void)addtxt(net, 5, 2, 1, 1, 0);
    (void)addtra(net, 4, 3);
    (void)addpla(net, 6, 2);
    (void)addtxt(net, 3, 6, 1, 1, 0);
    (void)addpla(net, 6, 6);
    (void)addpla(net, 4, 7);
    xscroll(c);
    host.type("e");
    host.drag(cell(4, 2).x - 25, cell(4, 2).y - 25, cell(5, 3).x + 20, cell(5, 3).y + 20);  // a band
    drag_cells(4, 3, 5, 3);  // the block one column right, onto the place
    click_cell(3, 6);        // the second text alone
    drag_cells(3, 6, 6, 6);  // onto the place at (6, 6): the two exchange cells
    run_editor();
    EXPECT_EQ(net.txt[1].x, 6);
    EXPECT_EQ(net.txt[1].y, 2);
    EXPECT_EQ(net.tra[1].x, 5);
    EXPECT_EQ(net.tra[1].y, 3);
    // The place went into the column the block left, not onto the transition.
    EXPECT_EQ(net.pla[1].x, 4);
    EXPECT_EQ(net.pla[1].y, 3);
    EXPECT_EQ(net.txt[2].x, 6);
    EXPECT_EQ(net.txt[2].y, 6);
    // The place took the text's cell, not the cell of the place at (4, 7).
    EXPECT_EQ(net.pla[2].x, 3);
    EXPECT_EQ(net.pla[2].y, 6);
    EXPECT_EQ(net.pla[3].x, 4);
    EXPECT_EQ(net.pla[3].y, 7);
}

TEST_F(EditorTest, AnElementReadWithOneCoordinateIsPlacedByAClickLikeOneWithNone) {
    // A model file that gives place A only its column and place B only its row.
    const auto error = read_model("p A 1 f x3\np B 1 f y4\nt T k(1) x5 y5\n", net,
                                  [](std::string_view) { return std::nullopt; });
    ASSERT_FALSE(error);
    EXPECT_EQ(net.netnpla, 0u);
    host.type("e");    // the editor switches to Place mode for the places without a cell
    click_cell(2, 2);  // the first goes here
    click_cell(6, 6);  // the second here
    click_cell(8, 8);  // back in Edit mode: this click makes nothing
    run_editor();
    EXPECT_EQ(net.npla(), 2u);
    EXPECT_EQ(ed.settyp, ToolMode::Edit);
    EXPECT_EQ(net.pla[1].x, 2);
    EXPECT_EQ(net.pla[1].y, 2);
    EXPECT_EQ(net.pla[2].x, 6);
    EXPECT_EQ(net.pla[2].y, 6);
    EXPECT_EQ(net.netnpla, 2u);
}

TEST_F(EditorTest, ADragBeyondTheNetAreaEndsInTheLastCellShown) {
    // The view shows columns 1 to 10; the pointer goes on past the right edge of the net area.
    host.type("p");
    host.drag(cell(9, 5).x, cell(9, 5).y, view.xpix2 + 30, cell(9, 5).y);
    run_editor();
    // The place stands where it can be seen, not in column 11.
    ASSERT_EQ(net.npla(), 1u);
    EXPECT_EQ(net.pla[1].x, 10);
    EXPECT_EQ(net.pla[1].y, 5);
}

TEST_F(EditorTest, ThePointerBelowTheLastRowLeavesNoRowNumberBehind) {
    // Scrolled to the bottom, the view shows rows 94 to 100 and a part of the row after them.
    view.dfy = kGridCells - view.scrfy;
    xscroll(c);
    const int y = Screen::max_y - 13;
    const auto digits = [&] {
        int n = 0;
        for (int j = y; j < y + 8; ++j)
            for (int i = 592; i < 608; ++i) n += at(i, j) == tk.colours.cscomand;
        return n;
    };
    host.move(cell(5, 99).x, cell(5, 99).y);
    host.after(50).then([&] { EXPECT_GT(digits(), 0); });  // "98"
    host.move(cell(5, 99).x, view.ypix2 - 2);
    host.after(50).then([&] { EXPECT_EQ(digits(), 0); });
    run_editor();
}

TEST_F(EditorTest, ATooltipNamesTheButtonOrTitleDrawnUnderThePointer) {
    // Mode buttons and toggles are drawn 29 pixels high from 17 + 30k, the simulation buttons 19
    // high from 364 + 19k; the rows between two buttons name none.
    settings.infoc = true;
    const char* const names[] = {"",          "Edit",     "set Place", "set Transition", "set Arc",
                                 "set Token", "set Text", "Scope",     "Calendar",       "Queue",
                                 "Reset",     "Event",    "Step",      "Run slow",       "Run fast"};
    const std::pair<int, const char*> rows[] = {
        {16, ""},          {17, "Edit"},      {45, "Edit"},      {46, ""},       {47, "set Place"},
        {48, "set Place"}, {196, ""},         {197, ""},         {226, ""},      {227, "Scope"},
        {255, "Scope"},    {257, "Calendar"}, {287, "Queue"},    {315, "Queue"}, {316, ""},
        {363, ""},         {364, "Reset"},    {381, "Reset"},    {382, "Reset"}, {383, "Event"},
        {439, "Run slow"}, {440, "Run fast"}, {458, "Run fast"}, {459, ""}};
    for (const auto& [y, name] : rows) EXPECT_STREQ(names[tooltip_for(c, 14, y, 0)], name) << "y " << y;
    // On the menu bar the line of the title whose highlight bar lies under the pointer (numbered
    // from 15 for File); the bars are File 16..63, Test 64..111, Solve 112..167, Options 168..239
    // and Help 240..287.
    const std::pair<int, int> columns[] = {{63, 15},  {64, 16},  {111, 16}, {112, 17}, {167, 17}, {168, 18},
                                           {239, 18}, {240, 19}, {287, 19}, {288, 0},  {490, 20}};
    for (const auto& [x, line] : columns) EXPECT_EQ(tooltip_for(c, x, 5, 0), line) << "x " << x;
}

TEST_F(EditorTest, ASingleElementDroppedOnTheLastColumnShownStaysInIt) {
    (void)addpla(net, 5, 3);
    xscroll(c);
    host.type("e");
    click_cell(5, 3);
    // Pressed left of its centre and let go on the last pixel column shown: the mark moves
    // by the rounded distance, which is one cell more than the view has to the right.
    const int from = cell(5, 3).x - int(view.fxpix * 0.2), to = view.xpix1 + view.shown_width() - 1;
    host.drag(from, cell(5, 3).y, to, cell(5, 3).y);
    run_editor();
    EXPECT_EQ(net.pla[1].x, 10);
    EXPECT_EQ(net.pla[1].y, 3);
}

TEST_F(EditorTest, TheGridPositionBoxShowsOnlyCellsThatAreDrawn) {
    const int y = Screen::max_y - 13;
    const auto box = [&](int x0) {
        std::vector<std::uint8_t> shown;
        for (int j = y; j < y + 8; ++j)
            for (int i = x0; i < x0 + 16; ++i) shown.push_back(at(i, j));
        return shown;
    };
    const auto digits = [&](int x0) {
        const auto shown = box(x0);
        return std::count(shown.begin(), shown.end(), tk.colours.cscomand);
    };
    const int strip = view.ypix1 + view.shown_height() + 2;
    ASSERT_LT(strip, view.ypix2);
    host.move(cell(5, view.scrfy).x, cell(5, view.scrfy).y);
    host.after(50).then([&] { EXPECT_GT(digits(592), 0); });  // the last whole row
    host.move(cell(5, view.scrfy).x, strip);
    host.after(50).then([&] {
        EXPECT_EQ(digits(592), 0) << "the row below the last whole one is never drawn";
        EXPECT_GT(digits(616), 0);
    });
    // The status line drawn anew, as after a full-screen picture, shows the pointer's cell again.
    std::vector<std::uint8_t> before;
    host.move(cell(3, 2).x, cell(3, 2).y);
    host.after(50).then([&] {
        before = box(592);
        setstatus(c);
    });
    host.after(50).then([&] { EXPECT_EQ(box(592), before); });
    run_editor();
}

TEST_F(EditorTest, TheActivityOfATransitionHalfUnderAWindowShowsOnItsVisiblePart) {
    draw_sink(*this);  // a place at (2, 2), its arc to a transition at (4, 2)
    host.type("m");
    click_cell(2, 2);  // a token: the transition can start
    host.type("e");
    click_cell(8, 6);  // nothing selected: no property window
    // A monitoring window covers the right half of the transition.
    std::vector<std::uint8_t> window;
    const int wx = cell(4, 2).x, wy = view.py(0.5);
    const auto covered = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = wy; y <= wy + 100; ++y)
            for (int x = wx; x <= wx + 100; ++x) shown.push_back(at(x, y));
        return shown;
    };
    host.after(50).then([&] {
        savewindow(tk, wx, wy, 100, 100, true);
        tk.windows.win[std::size_t(nwin(tk))].back = true;
        ed.calflag = nwin(tk);
        activewindow(tk, 0);
        window = covered();
    });
    host.type("v");  // the transition starts
    host.after(50).then([&] {
        ASSERT_TRUE(net.tra[1].aktiv);
        EXPECT_EQ(at(cell(4, 2).x - 4, cell(4, 2).y), tk.colours.cscomand);
        EXPECT_EQ(covered(), window) << "the window keeps its picture";
    });
    run_editor();
}

TEST_F(EditorTest, AnElementDeletedUnderAMonitoringWindowLeavesNoPictureBehindIt) {
    draw_sink(*this);  // a place at (2, 2), its arc to a transition at (4, 2)
    host.type("e");
    click_cell(2, 2);
    // The queue window opens over the selected place, which the Del key then deletes.
    host.after(50).then([&] {
        savewindow(tk, view.px(0.5), view.py(0.5), 90, 120, true);
        tk.windows.win[std::size_t(nwin(tk))].back = true;
        ed.queueflag = nwin(tk);
        activewindow(tk, 0);
    });
    host.key(Key::Del);
    run_editor();  // leaving closes the window
    EXPECT_EQ(net.npla(), 0u);
    // Around the place's centre the net's background, not the place's picture or its handles.
    int drawn = 0;
    for (int y = cell(2, 2).y - 20; y <= cell(2, 2).y + 20; ++y)
        for (int x = cell(2, 2).x - 20; x <= cell(2, 2).x + 20; ++x)
            drawn += at(x, y) != settings.colours.carea;
    EXPECT_EQ(drawn, 0);
}

TEST_F(EditorTest, AnEventDrawsNoSelectedElementOverAMonitoringWindow) {
    draw_cycle(*this);
    host.type("e");
    click_cell(6, 2);  // p2 selected: its property window opens
    // The calendar opens over p2; an event then runs.
    int x0 = 0, y0 = 0;
    host.after(50).then([&] {
        x0 = view.px(4.6), y0 = view.py(0.6);
        savewindow(tk, x0, y0, 100, 100, true);
        tk.windows.win[std::size_t(nwin(tk))].back = true;
        ed.calflag = nwin(tk);
        activewindow(tk, 0);
    });
    std::vector<std::uint8_t> before;
    const auto window = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = y0 + 20; y < y0 + 95; ++y)
            for (int x = x0 + 5; x < x0 + 95; ++x) shown.push_back(at(x, y));
        return shown;
    };
    host.after(50).then([&] { before = window(); });
    host.type("v");
    host.after(50).then([&] { EXPECT_TRUE(window() == before) << "p2 drawn over the window"; });
    run_editor();
}

TEST_F(EditorTest, EachSimulationButtonRuns) {
    draw_cycle(*this);
    host.type("r");
    host.then([&] { EXPECT_EQ(engine.event, 0); });
    host.type("v");
    host.then([&] { EXPECT_EQ(engine.event, 1); });  // one event: t1 started
    host.type("s");                                  // finishes the step that the event began
    host.then([&] { EXPECT_EQ(engine.takt, 1); });
    host.type("s");  // t1 completes, t2 starts
    host.then([&] {
        EXPECT_EQ(engine.takt, 2);
        EXPECT_EQ(engine.event, 3);
    });
    host.type("l");
    host.after(300).type("x");  // a typed character stops Run slow
    host.then([&] { EXPECT_GT(engine.event, 3); });
    host.type("f");
    host.after(300).type("x");  // and Run fast
    // The buttons on the tool bar do the same.
    host.click(10, 370);
    host.then([&] { EXPECT_EQ(engine.event, 0); });
    run_editor();
    EXPECT_EQ(engine.steptyp, StepType::None);
    EXPECT_GT(services.events, 0);
    EXPECT_EQ(services.eos_messages, 0);  // the runs were stopped, none ended by itself
}

TEST_F(EditorTest, EachSimulationButtonAnswersWhereItIsDrawn) {
    draw_cycle(*this);
    // The tool bar's simulation buttons as the screen shows them.
    const auto buttons = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = kSimButtonY - 1; y <= kSimButtonY + 5 * kSimButtonPitch; ++y)
            for (int x = 0; x <= kSimButtonW + 1; ++x) shown.push_back(at(x, y));
        return shown;
    };
    // Each button's top row of pixels; and the bottom row of the three that do not run on.
    const std::pair<int, int> presses[] = {{0, 0},
                                           {1, 0},
                                           {2, 0},
                                           {3, 0},
                                           {4, 0},
                                           {0, kSimButtonH - 1},
                                           {1, kSimButtonH - 1},
                                           {2, kSimButtonH - 1}};
    for (const auto& [k, row] : presses) {
        const int y = kSimButtonY + kSimButtonPitch * k + row;
        host.press(10, y);
        host.after(100).then([&, k = k, y] {
            EXPECT_EQ(int(engine.steptyp), k + 1) << "pixel row " << y;
            // It is drawn pressed, as a fresh drawing of the bar with it pressed shows.
            const std::vector<std::uint8_t> live = buttons();
            showbar(tk, 0, kSimButtonY, kSimButtonW + 1, kSimButtonPitch, k + 1, 5);
            EXPECT_EQ(buttons(), live) << "pixel row " << y;
        });
        host.release(10, y);
        if (k >= 3) host.after(100).type("x");  // a run goes on until a key
    }
    // The row above them and the column beside them answer nothing.
    long events = 0;
    host.after(100).then([&] { events = long(engine.event); });
    host.click(10, kSimButtonY - 1);
    host.click(kSimButtonW, kSimButtonY + kSimButtonPitch + 1);
    host.after(100).then([&] { EXPECT_EQ(long(engine.event), events); });
    run_editor();
}

TEST_F(EditorTest, TheStatusLineShowsTheRunThatAnEditStartedAnew) {
    // The time, event and step boxes as they show a run that has not begun.
    const int y1 = Screen::max_y - 16, y2 = Screen::max_y - 4;
    const auto counts = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = y1; y <= y2; ++y)
            for (int x = 277; x <= 568; ++x) shown.push_back(at(x, y));
        return shown;
    };
    const std::vector<std::uint8_t> fresh = counts();
    draw_cycle(*this);
    host.type("vvv");  // three events: t1 has fired and t2 has started
    host.then([&] { ASSERT_NE(counts(), fresh); });
    host.type("e");
    click_cell(4, 4);
    host.key(Key::Del);  // deleting t2 starts the run anew
    host.then([&] {
        EXPECT_EQ(engine.event, 0);
        EXPECT_EQ(counts(), fresh);
    });
    host.type("vv");
    host.type("m");
    click_cell(6, 2);  // a token in p2 starts it anew too
    host.after(50).then([&] {
        EXPECT_EQ(engine.event, 0);
        EXPECT_EQ(counts(), fresh);
    });
    run_editor();
}

TEST_F(EditorTest, TheNetShowsTheRunThatAnEditStartedAnew) {
    draw_cycle(*this);
    const Point t1 = cell(4, 2);
    std::uint8_t idle = 0;
    host.after(50).then([&] { idle = at(t1.x, t1.y); });
    host.type("v");  // t1 starts: it shows its activity
    host.then([&] { ASSERT_NE(at(t1.x, t1.y), idle); });
    host.type("p");
    click_cell(8, 2);  // a new place starts the run anew: t1 is idle again
    host.after(50).then([&] {
        EXPECT_FALSE(net.tra[1].aktiv);
        EXPECT_EQ(at(t1.x, t1.y), idle);
    });
    run_editor();
}

TEST_F(EditorTest, ClosingAWindowShowsTheRunAsItStandsUnderIt) {
    services.tk = &tk;
    host.type("p");
    click_cell(2, 5);
    host.type("t");
    click_cell(8, 5);  // under the calendar window
    host.type("a");
    drag_cells(2, 5, 8, 5);
    host.type("m");
    click_cell(2, 5);
    const Point t1 = cell(8, 5);
    std::uint8_t idle = 0;
    host.after(50).then([&] { idle = at(t1.x, t1.y); });
    host.click(14, 270);  // the calendar opens over t1
    host.after(500).type("v");
    host.after(500).click(14, 270);  // t1 fired meanwhile; the calendar closes
    host.after(50).then([&] {
        ASSERT_EQ(ed.calflag, 0);
        ASSERT_TRUE(net.tra[1].aktiv);
        EXPECT_NE(at(t1.x, t1.y), idle);
    });
    host.after(500).click(14, 270);
    host.after(500).type("r");  // t1 is idle again under the window
    run_editor();               // leaving the editor closes the window too
    ASSERT_FALSE(net.tra[1].aktiv);
    EXPECT_EQ(at(t1.x, t1.y), idle);
}

TEST_F(EditorTest, DeletingUnderAMonitoringWindowKeepsTheWindowAndLeavesNoPictureOfTheElement) {
    services.tk = &tk;
    const auto calendar = [&] {  // the calendar window's own pixels, without its shadow
        std::vector<std::uint8_t> shown;
        for (int y = 140; y < 140 + 303 - 8; ++y)
            for (int x = 420; x < 420 + 205 - 8; ++x) shown.push_back(at(x, y));
        return shown;
    };
    const Point t1 = cell(8, 5);
    std::uint8_t empty = 0;
    std::vector<std::uint8_t> window;
    host.after(50).then([&] { empty = at(t1.x, t1.y); });
    host.type("t");
    click_cell(8, 5);
    host.type("e");
    host.after(500);
    click_cell(8, 5);                // selected
    host.after(500).click(14, 270);  // the calendar opens over it
    host.after(50).then([&] { window = calendar(); });
    host.key(Key::Del);
    host.after(50).then([&] {
        ASSERT_EQ(net.ntra(), 0u);
        ASSERT_NE(ed.calflag, 0);
        EXPECT_EQ(calendar(), window);  // nothing of the net was drawn over it
    });
    host.after(500).click(14, 270);
    host.after(50).then([&] { EXPECT_EQ(at(t1.x, t1.y), empty); });
    run_editor();
}

TEST_F(EditorTest, EditingAnElementInTheLastRowShownLeavesTheStatusLineAlone) {
    const auto below_net = [&] {  // the scroll bar and the status line
        std::vector<std::uint8_t> shown;
        for (int y = view.ypix2 + 1; y <= Screen::max_y; ++y)
            for (int x = 0; x < 588; ++x) shown.push_back(at(x, y));
        return shown;
    };
    std::vector<std::uint8_t> before;
    host.click(300, 100);  // the pointer leaves the menu bar, whose tooltips cover the status line
    host.after(500).then([&] { before = below_net(); });
    host.type("p");
    host.click(300, view.py(view.scrfy) - 4);  // at the foot of the last whole row
    host.after(300).then([&] {
        ASSERT_EQ(net.npla(), 1u);
        EXPECT_EQ(net.pla[1].y, view.scrfy);
    });
    host.after(200).click(560, 302);  // its window's name field
    host.type("q\r");
    host.click(300, 100);  // outside: the dialog ends
    host.after(50).then([&] { EXPECT_EQ(below_net(), before); });
    run_editor();
    EXPECT_EQ(net.pla[1].name, "q");
}

TEST_F(EditorTest, APressInTheStripBelowTheLastWholeRowActsOnNothing) {
    // Row 8 is never drawn; a place stands there, read from a model.
    (void)addpla(net, 5, view.scrfy + 1);
    net.pla[1].name = "hidden";
    const int strip = view.ypix2 - 4;
    ASSERT_GT(strip, view.ypix1 + view.shown_height());
    struct Case {
        const char* mode;
        int x;
    } cases[] = {{"p", 300}, {"t", 400}, {"c", 200}, {"m", cell(5, 1).x}, {"e", cell(5, 1).x}};
    std::vector<std::uint8_t> before;  // lives while the script runs
    for (const Case& k : cases) {
        host.type(k.mode);
        host.move(k.x, strip);  // the status line shows the pointer's cell before the press
        host.after(200).then([&] { before = tk.screen.pixels(); });
        host.click(k.x, strip);
        host.after(200).then([&] {
            SCOPED_TRACE(k.mode);
            EXPECT_EQ(net.npla(), 1u);
            EXPECT_EQ(net.ntra(), 0u);
            EXPECT_EQ(net.ntxt(), 0u);
            EXPECT_EQ(net.pla[1].markierung, 0);
            EXPECT_EQ(ed.paramflag, 0);  // no window opened on the hidden place
            EXPECT_TRUE(tk.screen.pixels() == before) << "the picture changed";
        });
    }
    // Enter with the pointer on the status line makes the place in the last row shown.
    host.type("p");
    host.move(cell(3, 1).x, Screen::max_y - 5);
    host.after(100).key(Key::Enter);
    run_editor();
    ASSERT_EQ(net.npla(), 2u);
    EXPECT_EQ(net.pla[2].x, 3);
    EXPECT_EQ(net.pla[2].y, view.scrfy);
}

TEST_F(EditorTest, DeletingAnElementLeavesNoHandleBehindUnderItsWindow) {
    // The net area without anything on it.
    const auto net_area = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = view.ypix1; y <= view.ypix2; ++y)
            for (int x = view.xpix1; x <= view.xpix2; ++x) shown.push_back(at(x, y));
        return shown;
    };
    std::vector<std::uint8_t> empty;
    host.after(50).then([&] { empty = net_area(); });
    host.type("p");
    click_cell(9, 5);  // the right half of its mark lies under the place window
    host.key(Key::Del);
    host.after(50).then([&] { EXPECT_EQ(net_area(), empty); });
    run_editor();
    EXPECT_EQ(net.npla(), 0u);
}

TEST_F(EditorTest, AnOpenPropertyWindowShowsTheMarkingThatARunLeft) {
    draw_sink(*this);
    host.type("m");
    click_cell(2, 2);
    host.type("e");
    click_cell(2, 2);  // p1's window: marking 1, at (532, 262)
    host.type("v");    // t1 starts and takes the token
    // The box of a value of the window, from y in the window.
    const auto box = [&](int y) {
        std::vector<std::uint8_t> shown;
        for (int j = 262 + y; j <= 262 + y + 13; ++j)
            for (int i = 532 + 6; i <= 532 + 6 + 66; ++i) shown.push_back(at(i, j));
        return shown;
    };
    host.after(50).then([&] {
        ASSERT_EQ(net.pla[1].markierung, 0u);
        EXPECT_EQ(box(156), box(106));  // "marking" shows 0, as "reserved" does
    });
    run_editor();
}

TEST_F(EditorTest, APlaceHoldingMoreThanItsCapacityShowsNoFreeRoom) {
    draw_sink(*this);
    host.type("e");
    const auto capacity = [&](const char* typed) {
        click_cell(2, 2);  // p1's window at (532, 262); its capacity field at (541, 322)
        host.click(561, 325);
        host.type(typed);
    };
    capacity("5\r");
    click_cell(9, 6);
    host.type("m");
    for (int i = 0; i < 3; ++i) click_cell(2, 2);
    host.type("e");
    capacity("1\r");  // below the three tokens
    const auto box = [&](int y) {
        std::vector<std::uint8_t> shown;
        for (int j = 262 + y; j <= 262 + y + 13; ++j)
            for (int i = 532 + 6; i <= 532 + 6 + 66; ++i) shown.push_back(at(i, j));
        return shown;
    };
    host.after(50).then([&] {
        ASSERT_EQ(net.pla[1].kapazitaet, 1u);
        ASSERT_EQ(net.pla[1].markierung, 3u);
        EXPECT_EQ(box(131), box(106));  // "free" shows 0, as "reserved" does
    });
    click_cell(9, 6);
    run_editor();
}

TEST_F(EditorTest, EnterActsWhereThePointerIsNotWhereTheLastClickWas) {
    draw_cycle(*this);
    host.type("p");
    host.click(10, 390);  // the Event button, with the mouse: one event
    host.after(300).move(cell(8, 5).x, cell(8, 5).y);
    host.after(300).key(Key::Enter);  // on an empty cell in Place mode: a new place there
    host.after(300).move(cell(8, 7).x, cell(8, 7).y);
    host.after(300).key(Key::Enter);
    run_editor();
    EXPECT_EQ(engine.event, 0);  // the new places started the run anew; no further event ran
    ASSERT_EQ(net.npla(), 4u);
    EXPECT_EQ(net.pla[3].x, 8);
    EXPECT_EQ(net.pla[3].y, 5);
    EXPECT_EQ(net.pla[4].x, 8);
    EXPECT_EQ(net.pla[4].y, 7);
}

TEST_F(EditorTest, KeysTypedRightAfterEnterAreNotLost) {
    // A keyboard user types ahead: the keys after Enter are already waiting when the click is made,
    // the next one pressed before Enter is let go.
    host.type("p");
    host.after(300).move(cell(3, 3).x, cell(3, 3).y);
    host.after(300).key_down(Key::Enter);
    host.after(0).type("t");
    host.after(0).key_up();
    host.after(0).key(Key::Right);
    host.after(0).key(Key::Enter);
    run_editor();
    ASSERT_EQ(net.npla(), 1u);
    ASSERT_EQ(net.ntra(), 1u);
    EXPECT_EQ(net.tra[1].x, 4);
    EXPECT_EQ(net.tra[1].y, 3);
}

TEST_F(EditorTest, EnterOnAFieldOfThePropertyWindowEditsIt) {
    // Without the mouse: Enter selects the place under the pointer, and Enter on a field of its
    // window edits that field; the list of the queue's select box opens the same way.
    draw_cycle(*this);
    host.type("e");
    host.move(cell(2, 2).x, cell(2, 2).y);
    host.key(Key::Enter);  // p1 selected: its window opens at (532, 262)
    host.move(560, 302);   // over the name field
    host.key(Key::Enter);
    host.type("src\r");
    host.key(Key::Escape);  // the dialog ends, and its window closes
    host.move(cell(2, 2).x, cell(2, 2).y);
    host.key(Key::Enter);
    host.move(600, 352);  // over the queue's arrow button
    host.key(Key::Enter);
    host.key(Key::Up);  // RANDOM -> LIFO
    host.key(Key::Enter);
    host.key(Key::Escape);
    run_editor();
    EXPECT_EQ(net.pla[1].name, "src");
    EXPECT_EQ(net.pla[1].queuetyp, QueueType::Lifo);
}

// The Step button held for five seconds: the step's counters are shown while it is held, and the
// wait for its release sleeps instead of asking for input thousands of times a second.
TEST_F(EditorTest, AHeldSimulationButtonShowsItsResultAndItsWaitSleeps) {
    const int y1 = Screen::max_y - 16, y2 = Screen::max_y - 4;
    const auto counters = [&](const std::vector<std::uint8_t>& frame) {
        std::vector<std::uint8_t> shown;
        for (int y = y1; y <= y2; ++y)
            for (int x = 277; x <= 568; ++x) shown.push_back(frame[std::size_t(y) * Screen::width + x]);
        return shown;
    };
    draw_cycle(*this);
    long polls = 0;
    std::vector<std::uint8_t> shown;
    host.press(10, 410).then([&] { polls = host.polls(); });  // on the Step button
    host.after(1000).then([&] { shown = host.last_frame(); });
    host.after(4000).release(10, 410);
    host.then([&] {
        EXPECT_EQ(engine.takt, 1);
        EXPECT_LT(host.polls() - polls, 400);
        EXPECT_TRUE(counters(shown) == counters(tk.screen.pixels()));
    });
    run_editor();
}

TEST_F(EditorTest, APropertyEditThatMayEnableATransitionHasItTestedAtTheNextStep) {
    // Each net is dead: t cannot start. One edit in a property window lets it, and the next Step
    // must find that out, for nothing else in the run would test t again.
    struct Case {
        const char* model;
        const char* edit;
        std::function<void()> script;
    };
    const Case cases[] = {
        {"p P 5 f x2 y2\nm 0 1\np Q 1 f x6 y2\nm 0 1\nt t k(1) x4 y2\nv P k(1) 0\nz Q k(1) 0\n",
         "Q's capacity raised",
         [&] {
             click_cell(6, 2);  // Q's window at (532, 262): its capacity field
             host.click(561, 325);
             host.type("2\r");
         }},
        {"p P 5 f x2 y2\nm blue 1 red 1\np Q 5 f x6 y2\nt t k(1) x4 y2\nv P k(1) blue\nz Q k(1) blue\n",
         "P's queue RANDOM, which offers the blue token under the red one",
         [&] {
             click_cell(2, 2);
             host.move(600, 352);  // the queue's arrow button
             host.key(Key::Enter).key(Key::Down).key(Key::Down).key(Key::Enter);
         }},
        {"p P 5 f x2 y2\nm 0 1\np Q 5 f x6 y2\nt t k(1) x4 y2\nv P k(2) 0\nz Q k(1) 0\n",
         "the weight of P -> t lowered",
         [&] {
             click_cell(3, 2);  // the arc's window at (532, 194): its first parameter
             host.click(561, 332);
             host.type("1\r");
         }},
    };
    for (const Case& k : cases) {
        ASSERT_FALSE(read_model(k.model, net, [](std::string_view) { return std::nullopt; }));
        recount_placed(net);
        doc.loadflag = true;
        initrnd(engine.rng);
        engine.initsim(false);
        engine.timestep(false);
        engine.timestep(false);
        ASSERT_EQ(engine.eos, RunEnd::Dead) << k.edit;
        xscroll(c);
        host.type("e");
        k.script();
        host.key(Key::Escape);  // the dialog ends
        host.type("s");
        run_editor();
        EXPECT_EQ(engine.eos, RunEnd::Running) << k.edit;
        EXPECT_TRUE(net.tra[1].aktiv) << k.edit;
    }
}

TEST_F(EditorTest, ANumberTypedAnewInAnotherFormLeavesTheRunsSuspectsAsTheyWere) {
    // A dead net, where nothing is listed to be tested: the weight 2 and the capacity 5 typed again
    // as 2.0 and 5.0 change nothing that t is tested on, so t stays unlisted and the draws to come
    // stay as they were.
    ASSERT_FALSE(read_model("p P 5 f x2 y2\nm 0 1\np Q 5 f x6 y2\nt t k(1) x4 y2\nv P k(2) 0\nz Q k(1) 0\n",
                            net, [](std::string_view) { return std::nullopt; }));
    recount_placed(net);
    doc.loadflag = true;
    initrnd(engine.rng);
    engine.initsim(false);
    engine.timestep(false);
    ASSERT_EQ(engine.eos, RunEnd::Dead);
    ASSERT_FALSE(net.tra[1].test);
    xscroll(c);
    host.type("e");
    click_cell(3, 2);  // the arc's window at (532, 194): its first parameter
    host.click(561, 332);
    host.type("2.0\r");
    host.key(Key::Escape);
    click_cell(6, 2);  // Q's window at (532, 262): its capacity field
    host.click(561, 325);
    host.type("5.0\r");
    host.key(Key::Escape);
    run_editor();
    EXPECT_TRUE(doc.modify2);  // the dialogs were used
    EXPECT_FALSE(net.tra[1].test);
}

TEST_F(EditorTest, AKeyCutsTheDisplayDelaysOfAStepShort) {
    draw_cycle(*this);
    engine.display.viewspeed = 1e6;  // a delay typed far too long: eleven days an event
    host.type("s");
    host.after(1000).type("x");
    run_editor();
    EXPECT_EQ(engine.takt, 1);
    EXPECT_GT(engine.event, 0);
    EXPECT_LT(host.now_ms(), 60000);
}

TEST_F(EditorTest, ADeadNetEndsItsRunWithTheEndMessage) {
    draw_sink(*this);
    host.type("f");
    run_editor();
    EXPECT_EQ(services.eos_messages, 1);
    EXPECT_EQ(engine.eos, RunEnd::Dead);
}

TEST_F(EditorTest, ARunEndedAtTheTimeRangeStaysEndedUntilAReset) {
    host.type("p");
    click_cell(2, 2);
    host.type("t");
    click_cell(4, 2);
    host.type("a");
    drag_cells(2, 2, 4, 2);
    drag_cells(4, 2, 2, 2);
    host.type("m");
    click_cell(2, 2);
    host.then([&] {
        net.tra[1].parameter1 = 5e18f;  // a second firing would end past the clock
        net.pla[1].kapazitaet = 2;      // room for the token that comes back
    });
    host.type("rss");
    std::int64_t events = 0;
    host.then([&] {
        ASSERT_EQ(engine.eos, RunEnd::TimeRange);
        ASSERT_EQ(services.eos_messages, 1);
        events = engine.event;
    });
    for (const char* k : {"s", "v", "l", "f"}) {
        host.type(k);
        host.then([&, k] {
            EXPECT_EQ(engine.eos, RunEnd::TimeRange) << k;  // not a dead net: the transition is enabled
            EXPECT_EQ(engine.event, events) << k;
        });
    }
    host.type("r");
    host.then([&] { EXPECT_EQ(engine.eos, RunEnd::Running); });
    run_editor();
    EXPECT_EQ(services.eos_messages, 5);  // each button says again how the run ended
}

TEST_F(EditorTest, ATextDrawnLeftwardsAndUpwardsTakesTheSameFrame) {
    // Corners a fifth of a cell past the grid lines, so that each rounds to its line either way.
    const int x1 = view.px(1.2), y1 = view.py(1.2), x2 = view.px(4.2), y2 = view.py(3.2);
    txt forwards;
    host.type("c");
    host.drag(x1, y1, x2, y2);
    host.after(50).then([&] { forwards = net.txt[1]; });
    host.key(Key::Del);
    host.drag(x2, y2, x1, y1);  // the same rectangle, drawn the other way
    run_editor();
    ASSERT_EQ(net.ntxt(), 1u);
    EXPECT_EQ(forwards.frametyp, 1);
    EXPECT_EQ(forwards.x, 2);
    EXPECT_EQ(forwards.framex, 3);
    EXPECT_EQ(forwards.framey, 2);
    EXPECT_EQ(net.txt[1].x, forwards.x);
    EXPECT_EQ(net.txt[1].y, forwards.y);
    EXPECT_EQ(net.txt[1].framex, forwards.framex);
    EXPECT_EQ(net.txt[1].framey, forwards.framey);
}

TEST_F(EditorTest, AClickOnATextsHandleLeavesItAndADragResizesIt) {
    (void)addtxt(net, 3, 3, 2, 2, 1);
    xscroll(c);
    const int hx = view.px(4), hy = view.py(4);  // the bottom-right handle of its mark
    host.type("e");
    click_cell(3, 3);
    host.click(hx, hy);
    host.after(50).then([&] {
        EXPECT_EQ(net.txt[1].x, 3);
        EXPECT_EQ(net.txt[1].y, 3);
        EXPECT_EQ(net.txt[1].framex, 2);
        EXPECT_EQ(net.txt[1].framey, 2);
        EXPECT_FALSE(doc.modify3);
    });
    click_cell(3, 3);
    host.drag(hx, hy, view.px(5), view.py(5));  // the handle one cell right and down
    run_editor();
    EXPECT_EQ(net.txt[1].x, 3);
    EXPECT_EQ(net.txt[1].y, 3);
    EXPECT_EQ(net.txt[1].framex, 3);
    EXPECT_EQ(net.txt[1].framey, 3);
    EXPECT_TRUE(doc.modify3);
}

TEST_F(EditorTest, F4OpensTheModelFileAtTheSelectedElementOrWhereTheShellHoldsIt) {
    draw_cycle(*this);
    host.type("e");
    click_cell(4, 4);   // t2
    host.key(Key::F4);  // saves the changed net first, then finds the line of "t t2"
    host.then([&] {
        const std::vector<std::string> lines = split_lines(*read_file(doc.path + doc.filename));
        ASSERT_GE(services.edit_line, 1);
        ASSERT_LE(std::size_t(services.edit_line), lines.size());
        EXPECT_EQ(lines[std::size_t(services.edit_line) - 1].substr(0, 4), "t t2");
        EXPECT_EQ(services.edit_col, 1);
        EXPECT_FALSE(doc.modify2);
    });
    click_cell(9, 6);  // nothing selected: the shell's place, that of a syntax error, is kept
    host.key(Key::F4);
    run_editor();
    EXPECT_EQ(services.edit_line, 0);
    EXPECT_EQ(services.edit_col, 0);
}

TEST_F(EditorTest, F4OpensAtTheElementsOwnLineAndNotAtATextThatNamesIt) {
    draw_cycle(*this);
    host.type("c");
    click_cell(8, 6);
    host.type("e");
    click_cell(4, 4);  // t2
    host.then([&] {
        net.txt[1].comment = "so t2 waits\r";  // written before the places and transitions
        doc.modify2 = true;
    });
    host.key(Key::F4);
    run_editor();
    const std::vector<std::string> lines = split_lines(*read_file(doc.path + doc.filename));
    ASSERT_GE(services.edit_line, 1);
    ASSERT_LE(std::size_t(services.edit_line), lines.size());
    EXPECT_EQ(lines[std::size_t(services.edit_line) - 1].substr(0, 4), "t t2");
}

TEST_F(EditorTest, F4FindsTheElementInTheModelsOwnFolderAfterBrowsing) {
    // A file dialog has shown another folder, which holds a file of the model's name.
    draw_cycle(*this);
    doc.saved_dir = doc.path;
    doc.path += "elsewhere/";
    std::filesystem::create_directories(doc.path);
    ASSERT_TRUE(write_file_safely(doc.path + doc.filename, "p t2 1 f\r\n"));
    host.type("e");
    click_cell(4, 4);   // t2
    host.key(Key::F4);  // saves the changed net into its folder, then finds "t t2" there
    run_editor();
    const std::vector<std::string> lines = split_lines(*read_file(doc.saved_dir + doc.filename));
    ASSERT_GE(services.edit_line, 1);
    ASSERT_LE(std::size_t(services.edit_line), lines.size());
    EXPECT_EQ(lines[std::size_t(services.edit_line) - 1].substr(0, 4), "t t2");
}

TEST_F(EditorTest, ZoomKeysChangeTheViewAndTheGridStaysInside) {
    host.type("-");
    host.then([&] { EXPECT_EQ(view.scrfx, 20); });
    host.type("-");
    host.then([&] { EXPECT_EQ(view.scrfx, 50); });
    host.type("-");
    host.then([&] { EXPECT_EQ(view.scrfx, 50); });
    host.type("3");  // the bottom-right corner
    host.then([&] {
        EXPECT_EQ(view.dfx, 50);
        EXPECT_EQ(view.dfy, 100 - view.scrfy);
    });
    host.type("+");
    run_editor();
    EXPECT_EQ(view.scrfx, 20);
    EXPECT_LE(view.dfx, 100 - view.scrfx);
    EXPECT_LE(view.dfy, 100 - view.scrfy);
}

}  // namespace
}  // namespace quorla
