// What the three curve dialogs of the Solve menu share: the poll of a Solve run, the measure and
// element lists, the validated fields, the button row, the Save Results dialog, and the
// full-screen picture for pHoto and Print.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/runcontrol.h"
#include "toolkit/dialog.h"
#include "toolkit/lists.h"
#include "toolkit/workpoll.h"

namespace quorla {

/// The poll of a Solve run: the working poll of the toolkit, serving the global keys; a press or a
/// key asks whether to break.
class SolvePoll : public RunControl {
  public:
    SolvePoll(Toolkit& tk, AnalysisServices& services, std::string question, int x, int y);
    [[nodiscard]] bool should_break() override;
    [[nodiscard]] bool confirm_break() override;
    void progress(double fraction) override;
    void eosmessage() override { services_.eosmessage(); }

    /// The poll of a simulation run of the curve dialogs: "Break Simulation" in the dialog window.
    [[nodiscard]] static SolvePoll simulation(AnalysisContext& ctx) {
        return SolvePoll(ctx.tk, ctx.services, "Break Simulation", 98, 90);
    }

  private:
    void serve_close();
    Toolkit& tk_;
    AnalysisServices& services_;
    std::string question_;
    int x_, y_;
    WorkPoll poll_;
};

/// The button that ended a pass.
enum class FrameAct { None, Save, Photo, Print, Clear, Solve, Exit };
/// What Solve, Clear and saVe do in a dialog.
struct FrameButtons {
    std::function<void()> solve, clear, save;
};
/// The six buttons at row y. Solve, Clear and saVe act at once; pHoto, Print and Exit end the dialog:
/// true, with that act in `ending`.
[[nodiscard]] bool frame_buttons(Toolkit& tk, int y, const FrameButtons& buttons, FrameAct& ending);

/// The 21 measures, and the value kinds that a distribution observes (Activity is not offered).
[[nodiscard]] std::vector<std::string> measure_names();
[[nodiscard]] std::vector<std::string> value_kind_names();

/// Runs dialog d of the frame: the curves of another analysis are dropped, and the progress strip
/// titled `strip` stays open as long as the window, whose loop calls pass until it returns true.
void run_frame(AnalysisContext& ctx, SolveDialog d, const std::string& strip, const DialogFrame& window,
               const std::function<bool()>& pass);

/// The measure (or value kind) list and the element list, with the element list rebuilt when the
/// measure changes between transition and place measures.
class MeasureSelector {
  public:
    /// names[1..n] are the measures; first_place is the first place measure.
    MeasureSelector(std::vector<std::string> names, int first_place, const DialogMemory& memory);
    /// One pass; true when the measure changed (the dialog then clears its curves).
    bool pass(Toolkit& tk, const Net& net, int x, int ymeasure, int yelement);
    [[nodiscard]] int measure() const { return measure_.chosen() + 1; }
    [[nodiscard]] Index element() const { return Index(element_.chosen() + 1); }
    void remember(DialogMemory& memory) const;

  private:
    void rebuild(const Net& net, bool keep_row);
    [[nodiscard]] bool transitions(int m) const { return m < first_place_; }
    ListState measure_, element_;
    int first_place_;
    bool built_ = false;
};

/// Every transition's or every place's name.
[[nodiscard]] std::vector<std::string> element_names(const Net& net, bool transitions);

/// The exactness list; exactw follows the chosen row.
void exactness_list(Toolkit& tk, int x, int y, ListState& list, float& exactw);
[[nodiscard]] ListState exactness_rows(const ListPosition& pos);

/// The validated seed, settle and probe fields.
void seed_field(Toolkit& tk, int x, int y, Random& rng);
void settle_field(Toolkit& tk, int x, int y, Comp& settle);
/// Writes over the settle field the time at which automatic settling stopped, in the field's
/// default font and width, so that nothing of the field's own number is left beside it.
void settled_time(Toolkit& tk, int x, int y, Comp maxauto, std::uint8_t bg);
void probe_field(Toolkit& tk, int x, int y, std::int64_t& stepevents);
/// "once", "auto" and "mess"/"time" of the estimation.
void estimation_choices(Toolkit& tk, int xonce, int yonce, int yradio, EstimationSettings& s);

/// The sum measures need a probe of model time: shows "Sum-Value" and true when the run is refused.
[[nodiscard]] bool refuse_sum_measure(Toolkit& tk, int fxy, const EstimationSettings& s);

/// The Save Results dialog and the write: the file keeps its old content when the write fails,
/// which "Can`t create file" reports.
void save_results(AnalysisContext& ctx, const std::string& fallback, const std::string& ext,
                  const std::function<std::string()>& bytes);

/// Small-font text in the current window: labels in cframe without a bar, values in cscomand on a bar.
void label(Toolkit& tk, int x, int y, const std::string& s);
void value(Toolkit& tk, int x, int y, double v, int w, int d, std::uint8_t bg);
/// A Single is shown as its shortest decimal, as in the files.
void value(Toolkit& tk, int x, int y, float v, int w, int d, std::uint8_t bg);
void small_font(Toolkit& tk);
void default_font(Toolkit& tk);

/// The whole screen for pHoto or Print: background, border, legend of curves (n > 1), the plots,
/// then the photo dialog or the hardcopy, then the main screen again. Nothing for any other act.
void full_screen_picture(AnalysisContext& ctx, FrameAct act, int legend, const std::function<void()>& plots);

/// A Solve run's frame: no screen saver, the stopwatch, the elapsed time shown afterwards.
class SolveFrame {
  public:
    explicit SolveFrame(Toolkit& tk);
    ~SolveFrame();
    SolveFrame(const SolveFrame&) = delete;
    SolveFrame& operator=(const SolveFrame&) = delete;
    /// The screen saver stays off after the run (a broken experiment).
    void keep_saver_off() { saver_ = false; }

  private:
    Toolkit& tk_;
    std::int64_t dauer_;
    bool saver_ = true;
};

}  // namespace quorla
