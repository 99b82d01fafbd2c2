// Solve > Reachability: classifies the net, searches its markings when it is searchable, writes
// the report "noname.ana" into the model directory and shows it in the editor window.
#include <optional>

#include "analysis/analysis.h"
#include "analysis/classify.h"
#include "analysis/dialogs/frame.h"
#include "analysis/reachability.h"
#include "analysis/report.h"
#include "platform/files.h"
#include "toolkit/dialog.h"
#include "toolkit/editor.h"
#include "toolkit/poll.h"
#include "toolkit/progress.h"

namespace quorla {

namespace {

const char* const kReport = "noname.ana";

/// The run goes back to the initial marking: the search has fired the net's records past the
/// state the engine holds. The settling time stays as it is and is not run.
void reset_run(Engine& engine, Net& net) {
    const Comp settle = net.settle;
    net.settle = 0;
    initrnd(engine.rng);
    engine.initsim(false);
    net.settle = settle;
}

/// The report in the editor window, at the line and column where the last one was left.
void show_report(AnalysisContext& ctx, const std::string& dir) {
    EditRequest req;
    req.x = 65;
    req.y = 125;
    req.rows = maxedit;
    req.editable = true;
    req.title = "Petri Net Analysis";
    req.dir = dir;
    req.name = kReport;
    req.line = ctx.state.report_line;
    req.col = ctx.state.report_col;
    const EditResult res = editfile(ctx.tk, req);
    ctx.state.report_line = res.line;
    ctx.state.report_col = res.col;
}

}  // namespace

void solveanalyze(AnalysisContext ctx) {
    Toolkit& tk = ctx.tk;
    const std::string dir = ctx.services.model_directory();
    ProgressStrip strip(tk, "Solving Analysis ...");
    tk.input.sleepenable = false;
    const std::int64_t dauer = -ticks(tk);
    const NetClass cls = classify(ctx.net);
    std::optional<SearchResult> found;
    if (cls.searchable()) {
        SolvePoll poll(tk, ctx.services, "Break Analysis", 225, 200);
        const SearchLimits limits{ctx.net.capacity.maxnod, ctx.net.capacity.maxgra};
        const SearchResult r = search(ctx.engine, ctx.net, limits, poll);
        reset_run(ctx.engine, ctx.net);
        if (r.end == SearchEnd::Broken) {
            tk.input.sleepenable = true;
            if (!write_file_safely(dir + kReport, "")) ok(tk, 215, 200, "Can`t create file");
            return;
        }
        found = r;
    }
    tk.input.sleepenable = true;
    const std::vector<std::string> lines = analysis_report(ctx.net, cls, found);
    if (!write_file_safely(dir + kReport, text_file(lines))) {
        ok(tk, 215, 200, "Can`t create file");
        return;
    }
    timeprogress(tk, showtime(tk, dauer));
    show_report(ctx, dir);
}

}  // namespace quorla
