// The sessions of a monkey run: each starts the whole application in a fresh folder, as the program
// itself would start, and ends when the program quits or the budget is spent.
#include <filesystem>
#include <memory>

#include "endurance/bignet.h"
#include "monkey/monkey.h"
#include "monkey/watched_services.h"
#include "platform/files.h"
#include "shell/application.h"
#include "shell/install.h"
#include "toolkit/exit.h"
#include "toolkit/poll.h"

namespace fs = std::filesystem;

namespace quorla::monkey {
namespace {

/// A fresh session folder with the examples and the help file, made the current directory.
void prepare(const std::string& dir, const RunConfig& config) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::error_code ec;
    for (fs::directory_iterator it(config.examples, ec), end; !ec && it != end; it.increment(ec))
        fs::copy_file(it->path(), dir + it->path().filename().string(), ec);
    fs::copy_file(config.help, dir + "English.hlp", ec);
    // A model that fills every array of the smaller build: there each new element is refused.
    if (!write_file_safely(dir + kRingModel, testing::ring_model(Capacities::from_count(1000))))
        throw Fault("cannot write " + dir + kRingModel);
    if (!change_directory(dir)) throw Fault("cannot enter " + dir);
}

/// One run of the program on the model (none when empty); returns the events it was fed.
std::int64_t session(const RunConfig& config, const std::string& dir, const std::string& model,
                     std::int64_t budget, std::mt19937_64& rng, Journal& journal, Watchdog& watchdog) {
    const bool pmode = rng() % 2 == 0;
    const BuildConfig build{pmode, pmode ? 16777216 : 441660};
    const std::vector<std::string> args = model.empty() ? std::vector<std::string>{} : std::vector{model};
    FolderWatch files(dir);
    std::unique_ptr<Host> holder;
    std::unique_ptr<Toolkit> tk;
    MonkeyHost* host = nullptr;
    const auto open_host = [&](std::string&) {
        auto h = std::make_unique<MonkeyHost>(budget, config.hang_ms, &watchdog.beats);
        host = h.get();
        return std::unique_ptr<Host>(std::move(h));
    };
    try {
        tk = initwin(build, open_host, holder);
        tk->exit_options.skip_animation = !args.empty();
        App app(*tk);
        ShellParts parts(app);
        install_shell(app, parts);
        Monkey monkey(rng, *tk, app, journal, files);
        // What the session wrote is counted however it ends.
        struct Finish {
            Monkey& m;
            ~Finish() { m.finish(); }
        } finish{monkey};
        host->set_source(&monkey);
        WatchedServices watched(*app.services, [&] { monkey.after_event(); });
        app.services = &watched;
        EditorContext context = app.editor_context();
        app.display.attach(&context);
        app.basedir = tk->basedir = dir;
        start_application(app, args, build);
        mouse_cursor(*tk, true);
        show_frame(*tk, true);
        main_loop(app);
    } catch (const ProgramExit& exit) {
        ++journal.quits;
        (void)finish_exit(tk.get(), exit.code);
    } catch (const BudgetSpent&) {
        (void)finish_exit(tk.get(), 0);
    } catch (const Fault& fault) {
        throw Fault(fault.what() + journal.report());
    }
    return host ? host->events_fed() : 0;
}

}  // namespace

void run_monkey(const RunConfig& config, Watchdog& watchdog, Journal& journal) {
    journal.seed = config.seed;
    std::mt19937_64 rng(config.seed);
    const std::string home = current_directory();
    std::int64_t fed = 0;
    for (std::size_t s = 0; fed < config.events; ++s) {
        const std::string& model = config.models[s % config.models.size()];
        const std::string dir = config.scratch + "s" + std::to_string(s % 4) + "/";
        journal.session = model.empty() ? "empty model" : model;
        prepare(dir, config);
        fed += session(config, dir, model, config.events - fed, rng, journal, watchdog);
        ++journal.sessions;
    }
    (void)change_directory(home);
}

}  // namespace quorla::monkey
