/*
 * Runs the parts that the analysis dialogs have in common. run_frame keeps the dialog loop going,
 * and in each pass the dialog serves its fields and lists and ends with frame_buttons, which
 * either calls back into the dialog or reports the act that closes it. While a computation runs,
 * SolveFrame brackets it with the progress display and the clock, and SolvePoll lets the user
 * break it. A picture for Photo or Print is drawn only after the dialog loop has ended. Curves and
 * list positions pass between openings through the shared AnalysisState.
 */
#include "analysis/dialogs/frame.h"

#include <cmath>

#include "analysis/estimation.h"
#include "analysis/experiment.h"
#include "base/numtext.h"
#include "net/distributions.h"
#include "net/measures.h"
#include "net/variables.h"
#include "platform/files.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/exit.h"
#include "toolkit/photo.h"
#include "toolkit/plots.h"
#include "toolkit/poll.h"
#include "toolkit/printer.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

namespace {

constexpr int kFieldChars = 17;            // the seed, settle and probe fields
constexpr double kSeedEnd = 4294967296.0;  // seeds lie below 2^32

/// A press of either button or a typed key: what breaks a run in the dialog poll.
bool breaks_run(int k) {
    // Double clicks are listed too, since they arrive as codes of their own.
    const bool button =
        k == Key::LeftPress || k == Key::RightPress || k == Key::LeftDouble || k == Key::RightDouble;
    const bool key = (k > 0 && k != Key::None && k != Key::Consumed) || k < Key::Released;
    return button || key;
}

/// The six buttons at row y; the act of the one pressed.
FrameAct button_row(Toolkit& tk, int y) {
    struct Button {
        int x, w;
        const char* caption;
        FrameAct act;
    };
    static const Button buttons[] = {{25, 50, "saVe", FrameAct::Save},    {84, 50, "pHoto", FrameAct::Photo},
                                     {143, 50, "Print", FrameAct::Print}, {201, 50, "Clear", FrameAct::Clear},
                                     {257, 65, "Solve", FrameAct::Solve}, {333, 65, "Exit", FrameAct::Exit}};
    tk.dialog.act = 0;
    FrameAct result = FrameAct::None;
    // Each button gets its call in every pass, even after one has reported a press; the first in
    // table order wins.
    for (const Button& b : buttons) {
        int act = 0;
        buttonact(tk, b.x, y, b.w, 20, b.caption, act);
        if (act != 0 && result == FrameAct::None) result = b.act;
    }
    return result;
}

}  // namespace

SolvePoll::SolvePoll(Toolkit& tk, AnalysisServices& services, std::string question, int x, int y)
    : tk_(tk), services_(services), question_(std::move(question)), x_(x), y_(y), poll_(tk) {}

/// The window's close button acts as it does in the dialogs: File/Quit once the shell has set it.
void SolvePoll::serve_close() {
    if (!tk_.input.close_requested || !tk_.input.recur) return;
    // Cleared before the handler runs, so that one request is served once even if the handler
    // polls again.
    tk_.input.close_requested = false;
    if (tk_.on_close)
        tk_.on_close();
    else
        bye(tk_);
}

// Cheap while no poll is due. A pending close request is served first, and a hot key is used up by
// its own action, so neither of them raises the question; only other input that breaks_run accepts
// does.
bool SolvePoll::should_break() {
    if (!poll_.due()) return false;
    serve_close();
    const bool asked = poll_.take_input([this](int k) { return !serve_hot_key(tk_) && breaks_run(k); });
    if (!asked) return false;
    return confirm_break();
}

bool SolvePoll::confirm_break() {
    // cancel() returning true means that the user declined the break, so the run goes on. The poll
    // is restarted in both cases, after the wait for the answer.
    const bool broken = !cancel(tk_, x_, y_, question_);
    poll_.restart();
    return broken;
}

void SolvePoll::progress(double fraction) { showprogress(tk_, fraction); }

// Solve, Clear and Save are carried out here and keep the dialog open. Photo, Print and Exit
// return true to end the loop and leave the act in ending, which is otherwise untouched.
bool frame_buttons(Toolkit& tk, int y, const FrameButtons& buttons, FrameAct& ending) {
    const FrameAct act = button_row(tk, y);
    if (act == FrameAct::Solve) buttons.solve();
    if (act == FrameAct::Clear) buttons.clear();
    if (act == FrameAct::Save) buttons.save();
    if (act != FrameAct::Photo && act != FrameAct::Print && act != FrameAct::Exit) return false;
    ending = act;
    return true;
}

std::vector<std::string> measure_names() {
    std::vector<std::string> v;
    // The name table counts from 1 and the list from 0, so name i stands in row i - 1.
    for (int i = 1; i <= 21; ++i) v.emplace_back(kMessname[i]);
    return v;
}

std::vector<std::string> value_kind_names() {
    std::vector<std::string> v;
    for (int i = 1; i <= 8; ++i) v.emplace_back(kVmessname[i]);
    return v;
}

void run_frame(AnalysisContext& ctx, SolveDialog d, const std::string& strip, const DialogFrame& window,
               const std::function<bool()>& pass) {
    // All the dialogs draw from one curve store. Curves of another analysis are dropped, while
    // reopening the same dialog finds its curves again.
    if (ctx.state.lastsolve != d) ctx.state.curves.curvenr = 0;
    ctx.state.lastsolve = d;
    // Copied before the loop, because the dialog's field edits the net's settling time in place.
    const Comp settle = ctx.net.settle;
    {
        ProgressStrip progress(ctx.tk, strip);
        run_dialog(ctx.tk, window, pass);
    }
    // A settling time typed into the dialog, or dropped by a broken settling, changes a model whose
    // file holds it (a time bound to a variable is written as its letter).
    if (ctx.net.settle != settle && ctx.net.settle_line && varioold(ctx.net, 13, 0) == nullptr)
        ctx.services.model_changed();
}

// Names keep the order of the records, so row 0 is record 1.
std::vector<std::string> element_names(const Net& net, bool transitions) {
    std::vector<std::string> names;
    if (transitions)
        for (Index t = 1; t <= net.ntra(); ++t) names.push_back(net.tra[t].name);
    else
        for (Index p = 1; p <= net.npla(); ++p) names.push_back(net.pla[p].name);
    return names;
}

// The element list gets only its position here; its entries need the net and are filled by the
// first pass.
MeasureSelector::MeasureSelector(std::vector<std::string> names, int first_place, const DialogMemory& memory)
    : first_place_(first_place) {
    measure_.entries = std::move(names);
    measure_.sel = memory.measure.sel;
    measure_.top = memory.measure.top;
    element_.sel = memory.element.sel;
    element_.top = memory.element.top;
}

void MeasureSelector::rebuild(const Net& net, bool keep_row) {
    element_.entries = element_names(net, transitions(measure()));
    // A remembered row may lie past the end when the net has shrunk: row 7 of a list that now has
    // 5 entries falls back to the first.
    if (!keep_row || element_.chosen() >= element_.n()) {
        element_.sel = 1;
        element_.top = 0;
    }
}

bool MeasureSelector::pass(Toolkit& tk, const Net& net, int x, int ymeasure, int yelement) {
    // Read before the list is served, since selectbox may change the selection.
    const int old = measure();
    selectbox(tk, x, ymeasure, measure_, 15, 4, 13);
    const int now = measure();
    if (!built_) {
        rebuild(net, true);
        built_ = true;
    } else if (transitions(old) != transitions(now)) {
        // A row among the places means nothing among the transitions, so the position is not kept,
        // and the box is redrawn with the new first name, or blank if the net has no such element.
        rebuild(net, false);
        msbox(tk, x - 3, yelement - 4, 15, 13,
              element_.chosen() < 0 ? "" : element_.entries[std::size_t(element_.chosen())]);
    }
    selectbox(tk, x, yelement, element_, 15, 4, 13);
    // Reports a change of measure only; a change of element goes unreported.
    return now != old;
}

void MeasureSelector::remember(DialogMemory& memory) const {
    memory.measure = {measure_.sel, measure_.top};
    memory.element = {element_.sel, element_.top};
}

ListState exactness_rows(const ListPosition& pos) {
    ListState l;
    for (int i = 1; i <= 6; ++i) l.entries.emplace_back(kExactness[i].label);
    l.sel = pos.sel;
    l.top = pos.top;
    return l;
}

void exactness_list(Toolkit& tk, int x, int y, ListState& list, float& exactw) {
    selectbox(tk, x, y, list, 15, 4, 13);
    // Row 0 belongs to table entry 1, matching the way exactness_rows fills the list.
    exactw = kExactness[list.chosen() + 1].factor;
}

// The field edits the generator's start seed in place. nextafter gives the greatest double below
// 2^32, so the end itself stays outside the range.
void seed_field(Toolkit& tk, int x, int y, Random& rng) {
    (void)whole_number_field(tk, x, y, rng.startseed, kFieldChars, 0, 1, std::nextafter(kSeedEnd, 0.0));
}

void settle_field(Toolkit& tk, int x, int y, Comp& settle) {
    (void)whole_number_field(tk, x, y, settle, kFieldChars, 0, 0, std::nextafter(kSettleEnd, 0.0));
}

void settled_time(Toolkit& tk, int x, int y, Comp maxauto, std::uint8_t bg) {
    default_font(tk);
    value(tk, x, y, double(maxauto), kFieldChars, 0, bg);
}

void probe_field(Toolkit& tk, int x, int y, std::int64_t& stepevents) {
    (void)whole_number_field(tk, x, y, stepevents, kFieldChars, 10, 0, std::nextafter(kMaxTime, 0.0));
}

// The radio buttons work on an int, so the enumerators of Probe must keep the order of the
// buttons. The captions are blanks.
void estimation_choices(Toolkit& tk, int xonce, int yonce, int yradio, EstimationSettings& s) {
    buttoncheck(tk, xonce, yonce, "", s.settlingf);
    buttoncheck(tk, xonce + 52, yonce, "", s.settlingc);
    static const std::vector<std::string> labels{"   ", "   "};
    int sel = int(s.prober);
    buttonradio(tk, xonce, yradio, labels, sel, false);
    s.prober = Probe(sel);
}

// Returns true when the run must not start: a sum measure together with a probe counted in
// observations. The message is shown here, so the caller only has to give up.
bool refuse_sum_measure(Toolkit& tk, int fxy, const EstimationSettings& s) {
    if (!is_sum_measure(fxy) || s.prober != Probe::Observations) return false;
    DrawStateGuard guard(tk.screen);
    savewindow(tk, 125, 85, 170, 100, true);
    default_font(tk);
    winframe(tk, "Sum-Value", 3);
    outstr(tk, 20, 30, "declare in PROBE", tk.colours.cframe, no_bar);
    outstr(tk, 20, 40, "observation time", tk.colours.cframe, no_bar);
    getescape2(tk, 45, 60);
    restorewindow(tk);
    return true;
}

namespace {

/// The Save Results dialog: the name to write, or nothing when cancelled.
std::optional<std::string> resultname(Toolkit& tk, const std::string& fallback, const std::string& ext) {
    const FileNameRule rule{fallback, "." + ext, "", 12};
    std::string name = fallback;
    bool confirmed = false;
    // The window that was active is noted, because the nested dialog activates its own; later
    // output must go to the caller's window again.
    const int dialog = tk.windows.pwin;
    run_dialog(tk, {100, 100, 220, 95, "Save Results", false}, [&] {
        if (tk.dialog.first) outstr(tk, 15, 43, "filename", tk.colours.cframe, no_bar);
        file_name_field(tk, 15, 61, name, rule);
        buttonact(tk, 120, 30, 80, 20, "Ok");
        buttonact(tk, 120, 55, 80, 20, "Cancel");
        const int act = tk.dialog.act;
        confirmed = act == Act::Ok;
        return confirmed || act == Act::Cancel || tk.input.key == Key::Escape;
    });
    activewindow(tk, dialog);
    if (!confirmed) return std::nullopt;
    // Applied once more to the name as it stood when Ok was pressed, so the returned name has been
    // through the rule.
    return apply_name_rule(name, rule);
}

}  // namespace

void save_results(AnalysisContext& ctx, const std::string& fallback, const std::string& ext,
                  const std::function<std::string()>& bytes) {
    const std::optional<std::string> name = resultname(ctx.tk, fallback, ext);
    // The contents are produced only after a name is confirmed, so cancelling builds nothing.
    if (!name) return;
    if (!write_file_safely(ctx.services.model_directory() + *name, bytes()))
        ok(ctx.tk, 100, 100, "Can`t create file");
}

void small_font(Toolkit& tk) { tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 0); }
void default_font(Toolkit& tk) { tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 0); }

void label(Toolkit& tk, int x, int y, const std::string& s) {
    outstr(tk, x, y, s, tk.colours.cframe, no_bar);
}

void value(Toolkit& tk, int x, int y, double v, int w, int d, std::uint8_t bg) {
    loutreal(tk, x, y, v, w, d, tk.colours.cscomand, bg);
}

// A float widened directly would show its binary tail, 0.1f becoming 0.10000000149, so it is first
// turned into the decimal it stands for.
void value(Toolkit& tk, int x, int y, float v, int w, int d, std::uint8_t bg) {
    value(tk, x, y, single_as_decimal(v), w, d, bg);
}

// Must be called after the dialog loop, since it paints over the whole screen.
void full_screen_picture(AnalysisContext& ctx, FrameAct act, int legend, const std::function<void()>& plots) {
    if (act != FrameAct::Photo && act != FrameAct::Print) return;
    Toolkit& tk = ctx.tk;
    {
        DrawStateGuard guard(tk.screen);
        activewindow(tk, 0);
        tk.screen.set_fill_style(FillPattern::Solid, tk.colours.cwindow);
        tk.screen.bar(0, 0, Screen::max_x, Screen::max_y);
        tk.screen.set_color(tk.colours.cedge2);
        tk.screen.rectangle(3, 2, Screen::max_x - 3, Screen::max_y - 2);
        // A single curve needs no legend. For curve 2 the number stands at x = 100 and its mark at
        // 122.
        if (legend > 1) {
            for (int i = 1; i <= legend; ++i) {
                outstr(tk, 50 * i, 10, strreal(double(i), 2, 0), tk.colours.cframe, no_bar);
                dot(tk, 50 * i + 22, 14, i, ctx.state.curves.curvecol[std::size_t(i)]);
            }
        }
        plots();
        if (act == FrameAct::Photo) {
            pcxmenu(tk);
        } else if (printerready(tk)) {
            hardcopy(tk, tk.printer.printertype, false);
        } else {
            printererror(tk);
        }
    }
    // Outside the block, so the drawing state is restored before the screen is rebuilt over the
    // picture.
    ctx.services.rebuildscreen();
}

SolveFrame::SolveFrame(Toolkit& tk) : tk_(tk) {
    setprogress(tk);
    tk.input.sleepenable = false;
    // Kept negated, so that adding a later tick count gives the time passed: -100 + 350 = 250.
    dauer_ = -ticks(tk);  // no wait for a tick edge: input that is already queued must not stall it
}

// Runs however the computation ends, so the elapsed time is shown and the sleep setting put back
// after a break as well.
SolveFrame::~SolveFrame() {
    timeprogress(tk_, showtime(tk_, dauer_));
    tk_.input.sleepenable = saver_;
}

}  // namespace quorla
