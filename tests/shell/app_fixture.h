// The application on the scripted host, with the shell's services attached, in a scratch directory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/files.h"
#include "shell/analysisservices.h"
#include "shell/app.h"
#include "shell/shell_support.h"
#include "shell/shellservices.h"
#include "support/screenshot.h"
#include "support/scripted_host.h"
#include "toolkit/poll.h"

namespace quorla::testing {

struct ShellApp : ::testing::Test {
    test::ScriptedHost host;
    Toolkit tk{host};
    App app{tk};
    ShellServices services{app};
    std::unique_ptr<EditorContext> context;
    std::string dir;

    void SetUp() override {
        start_clock(tk);
        app.services = &services;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = scratch_dir(std::string(info->test_suite_name()) + "." + info->name());
        app.path = dir;
        // The work files of a run (the stage and remarks files) lie in the current directory.
        ASSERT_TRUE(change_directory(dir));
        tk.basedir = dir;
        app.basedir = dir;
        context = std::make_unique<EditorContext>(app.editor_context());
    }
    void TearDown() override {
        app.display.attach(nullptr);
        EXPECT_TRUE(host.finished()) << host.steps_left() << " steps left";
        // Each process has its own folder (checkouts may test side by side); it goes with the test.
        EXPECT_TRUE(change_directory(std::filesystem::temp_directory_path().string()));
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    /// Runs the loaded net step by step to its end (or its break point), each event shown as the
    /// editor shows it. The display is attached only here: the speed benchmark of a load would wait
    /// for the scripted clock, which stands still while nothing waits for input.
    void run_steps() {
        app.display.attach(context.get());
        app.engine.steptyp = StepType::Step;
        for (int steps = 0; app.engine.eos == RunEnd::Running && steps < 100000; ++steps)
            app.engine.timestep(false);
        app.display.attach(nullptr);
    }

    /// The names in the scratch directory, sorted.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    /// Copies a file of the shell's test data into the scratch directory.
    void copy_data(const std::string& name) { put_file(dir + name, shell_data(name)); }

    /// Writes the screen as a PPM picture into QUORLA_SCREENSHOTS (when set) under name.
    void screenshot(const std::string& name) const { test::save_screenshot(tk.screen, name); }
    /// A step of the script that takes a screenshot.
    std::function<void()> shot(const std::string& name) {
        return [this, name] { screenshot(name); };
    }
};

}  // namespace quorla::testing
