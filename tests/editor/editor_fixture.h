// The editor on the scripted host, with a small fake of the services it asks the shell for.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/display.h"
#include "editor/editor.h"
#include "net/modelwriter.h"
#include "platform/files.h"
#include "support/screenshot.h"
#include "support/scripted_host.h"
#include "toolkit/poll.h"
#include "toolkit/toolkit.h"
#include "toolkit/windows.h"

namespace quorla {

/// Records what the editor asked for; saving writes the model text to the document's file.
struct FakeServices : EditorServices {
    explicit FakeServices(const Net& n, const Document& d) : net(n), doc(d) {}
    const Net& net;
    const Document& doc;
    int saves = 0, eos_messages = 0, events = 0, menu_refreshes = 0;
    bool fail_saves = false;
    std::vector<Renumbering> deleted;
    bool save_model() override {
        ++saves;
        return !fail_saves && write_file_safely(doc.model_folder() + doc.filename, write_model(net));
    }
    int edit_line = -1, edit_col = -1;  // where the last textual edit was asked to open
    void textual_edit(int line, int col) override { edit_line = line, edit_col = col; }
    void eosmessage() override { ++eos_messages; }
    void after_event(Index) override { ++events; }
    void setscope() override {}
    void showscope() override {}
    void editscope() override {}
    Toolkit* tk = nullptr;  // when set, the calendar is a real window where the shell opens it
    void setcalendar() override {
        if (tk != nullptr) savewindow(*tk, 420, 140, 205, 303, true);
    }
    void showcalendar() override {}
    void setqueue() override {}
    void showqueue() override {}
    void editqueue() override {}
    void element_deleted(const Renumbering& r) override { deleted.push_back(r); }
    void freshmenu() override { ++menu_refreshes; }
};

struct EditorTest : ::testing::Test {
    test::ScriptedHost host;
    Toolkit tk{host};
    Net net;
    NetDisplay display;
    Engine engine{net, &display};
    View view;
    EditorState ed;
    EditorSettings settings;
    Document doc;
    FakeServices services{net, doc};
    EditorContext c{tk, net, engine, view, ed, settings, doc, services};
    std::filesystem::path dir;

    void SetUp() override {
        start_clock(tk);
        display.attach(&c);
        dir = std::filesystem::temp_directory_path() /
              ("quorla_editor_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        doc.path = dir.string() + "/";
        doc.filename = "queue.pel";
        view.update_scale();
        setstatus(c);
        xscroll(c);
    }
    void TearDown() override {
        EXPECT_TRUE(host.finished()) << host.steps_left() << " steps left";
        std::filesystem::remove_all(dir);
    }
    /// The screen pixel of the centre of cell (x, y) in the current view.
    Point cell(int x, int y) const { return {view.px(x - 0.5), view.py(y - 0.5)}; }
    test::ScriptedHost& click_cell(int x, int y) { return host.click(cell(x, y).x, cell(x, y).y); }
    test::ScriptedHost& drag_cells(int x1, int y1, int x2, int y2) {
        return host.drag(cell(x1, y1).x, cell(x1, y1).y, cell(x2, y2).x, cell(x2, y2).y);
    }
    /// Runs the editor until the script leaves it with Esc.
    void run_editor() {
        host.key(Key::Escape);
        editnet(c);
    }
    /// The colour of screen pixel (x, y), whatever the viewport.
    std::uint8_t at(int x, int y) const {
        return tk.screen.pixels()[std::size_t(y) * Screen::width + std::size_t(x)];
    }
    /// The pixels of a property window's input field whose text starts at (x, y): eight characters
    /// and its edges.
    std::vector<std::uint8_t> field_pixels(int x, int y) const {
        std::vector<std::uint8_t> shown;
        for (int j = y - 4; j <= y + 11; ++j)
            for (int i = x - 3; i <= x + 8 * 8 + 1; ++i) shown.push_back(at(i, j));
        return shown;
    }
    void screenshot(const std::string& name) const { test::save_screenshot(tk.screen, name); }
};

}  // namespace quorla
