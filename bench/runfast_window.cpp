// Measures Run fast in the real window: events per second against the bare engine on the same net,
// and the moment the run stopped (the script that types the stopping key compares it with its own).
// Usage: runfast_window NET.pel [bare-seconds] (five rounds); runfast_window NET.pel place times automatic
// placing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "editor/display.h"
#include "editor/editor.h"
#include "net/edits.h"
#include "net/modelreader.h"
#include "platform/files.h"
#include "platform/sdl/sdl_host.h"
#include "toolkit/exit.h"
#include "toolkit/poll.h"

using namespace quorla;

namespace {

struct NoServices : EditorServices {
    bool save_model() override { return true; }
    void textual_edit(int, int) override {}
    void eosmessage() override {}
    void after_event(Index) override {}
    void setscope() override {}
    void showscope() override {}
    void editscope() override {}
    void setcalendar() override {}
    void showcalendar() override {}
    void setqueue() override {}
    void showqueue() override {}
    void editqueue() override {}
    void element_deleted(const Renumbering&) override {}
    void freshmenu() override {}
};

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double realtime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool read(const std::string& file, Net& net) {
    const auto text = read_file(file);
    if (!text) return false;
    const auto error = read_model(*text, net, [](std::string_view) { return std::nullopt; });
    recount_placed(net);
    return !error;
}

/// Events per second of the engine without a front end, over about the given seconds: stepped as
/// a fast run steps between two calls of its poll, as the benchmark of the bare engine steps it.
double bare_rate(const std::string& file, double seconds) {
    Net net;
    if (!read(file, net)) return 0;
    Engine engine(net);
    initrnd(engine.rng);
    engine.initsim(false);
    engine.timestep(false);  // the first step, which tests every transition
    const std::int64_t first = engine.event;
    const auto t0 = std::chrono::steady_clock::now();
    while (engine.eos == RunEnd::Running) {
        for (int i = 0; i < 64 && engine.eos == RunEnd::Running; ++i) engine.timesteps(kFastRunEvents);
        if (seconds_since(t0) > seconds) break;
    }
    return double(engine.event - first) / seconds_since(t0);
}

}  // namespace

/// Places the net's unplaced elements in the window and prints how long it took.
int place_in_window(Toolkit& tk, const std::string& file) {
    Net net;
    if (!read(file, net)) return 2;
    NetDisplay display;
    Engine engine(net, &display);
    View view;
    EditorState ed;
    EditorSettings settings;
    Document doc;
    NoServices services;
    EditorContext c{tk, net, engine, view, ed, settings, doc, services};
    display.attach(&c);
    view.update_scale();
    setstatus(c);
    xscroll(c);
    const auto t0 = std::chrono::steady_clock::now();
    autoplace(c, false);
    xscroll(c);
    show_frame(tk, true);
    std::printf("placing %u places and %u transitions took %.3f s\n", net.npla(), net.ntra(),
                seconds_since(t0));
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (argc > 2 && std::string(argv[2]) == "place") {
        std::unique_ptr<Host> host;
        std::unique_ptr<Toolkit> tk = initwin(BuildConfig{}, open_sdl_host, host);
        return place_in_window(*tk, argv[1]);
    }
    const double bare_seconds = argc > 2 ? std::stod(argv[2]) : 3.0;
    const int rounds = 5;
    std::unique_ptr<Host> host;
    std::unique_ptr<Toolkit> tk;
    try {
        tk = initwin(BuildConfig{}, open_sdl_host, host);
        Net net;
        if (!read(argv[1], net)) return 2;
        NetDisplay display;
        Engine engine(net, &display);
        View view;
        EditorState ed;
        EditorSettings settings;
        Document doc;
        NoServices services;
        EditorContext c{*tk, net, engine, view, ed, settings, doc, services};
        display.attach(&c);
        doc.loadflag = true;
        view.update_scale();
        setstatus(c);
        xscroll(c);
        initrnd(engine.rng);
        engine.initsim(false);
        engine.timestep(false);
        show_frame(*tk, true);
        // Rounds of the bare engine and of Run fast in turn, so that both meet the same load of a
        // shared machine; the script types the stopping key of each run.
        std::vector<double> ratios;
        for (int round = 1; round <= rounds; ++round) {
            const double bare = bare_rate(argv[1], bare_seconds);
            std::printf("ready %d %.3f\n", round, realtime());
            std::fflush(stdout);
            const std::int64_t first = engine.event;
            engine.steptyp = StepType::RunFast;
            const auto t0 = std::chrono::steady_clock::now();
            runfast(c);
            const double elapsed = seconds_since(t0);
            std::printf("stopped %d %.3f\n", round, realtime());
            engine.steptyp = StepType::None;
            const double rate = double(engine.event - first) / elapsed;
            ratios.push_back(rate / bare);
            std::printf("round %d: bare %.0f events/s, runfast %.0f events/s, ratio %.3f\n", round, bare,
                        rate, rate / bare);
            std::fflush(stdout);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf("median ratio %.3f\n", ratios[ratios.size() / 2]);
    } catch (const ProgramExit& exit) {
        return finish_exit(tk.get(), exit.code);
    }
    return 0;
}
