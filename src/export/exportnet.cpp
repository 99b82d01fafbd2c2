/*
 * Picks the writer for a format and runs it over the net, after computing one box and scale that
 * all formats share. Drawing formats send the element walk to a canvas between its prologue and
 * epilogue. INA and WinPetri write their text directly and run the same walk on a canvas that
 * draws nothing. Refused writes are remembered by the text output and turn into a status at the
 * end.
 */
#include "export/exportnet.h"

#include <memory>

#include "export/canvases.h"
#include "export/inaexport.h"
#include "export/netdrawing.h"
#include "export/winpetri.h"

namespace quorla {
namespace {

void report(const ExportProgress& progress, double fraction) {
    if (progress) progress(fraction);
}

/// The frame, the caption and the elements: comments, places, then transitions with their arcs.
void draw(const Net& net, const DrawingSetup& setup, const ExportSettings& settings, Canvas& canvas,
          const ExportProgress& progress) {
    const BoundingBox& b = setup.box;
    if (settings.framec) canvas.frame({b.minx + 0.1, b.miny + 0.1}, {b.maxx - 0.1, b.maxy - 0.1});
    if (setup.format != ExportFormat::Dxf) {
        const double s = setup.scaling.expscale;
        // Dividing by the scale fixes the caption in output units: at 500 units per cell, 30 / s
        // is 0.06 cells, so the text is 30 units high at any scale.
        canvas.text({b.minx + 0.1 + 100 / s, b.maxy - 0.1 - 100 / s}, 30 / s, 30 / s, "Quorla v1.35");
    }
    NetDrawing drawing(net, canvas, settings.arcwc);
    for (Index i = 1; i <= net.ntxt(); ++i) {
        if (has_position(net.txt[i].x, net.txt[i].y)) drawing.comment(i);
        // Each list accounts for a third of the progress, and skipped elements count too. An empty
        // list never enters its loop, so the division by its count is not reached.
        report(progress, double(i) / net.ntxt() / 3);
    }
    for (Index i = 1; i <= net.npla(); ++i) {
        if (has_position(net.pla[i].x, net.pla[i].y)) drawing.place(i);
        report(progress, double(i) / net.npla() / 3 + 0.33);
    }
    for (Index i = 1; i <= net.ntra(); ++i) {
        if (has_position(net.tra[i].x, net.tra[i].y)) drawing.transition(i);
        report(progress, double(i) / net.ntra() / 3 + 0.66);
    }
}

// `setup` is a copy because the text details are filled in here; both must be set before the
// canvas is made from it.
ExportStatus export_drawing(const Net& net, DrawingSetup setup, const ExportSettings& settings,
                            ExportSink& out, const ExportProgress& progress) {
    if (setup.format == ExportFormat::PostScript || setup.format == ExportFormat::Eps)
        setup.high_text = has_high_bytes_in_texts(net);
    if (setup.format == ExportFormat::Eps) {
        // The box that the EPS declares comes first, so the texts are measured before they are written.
        PostScriptTextInk texts(setup);
        // The measuring pass gets the same settings, so it meets the same texts as the real one;
        // its empty callback keeps the progress from running twice.
        draw(net, setup, settings, texts, {});
        setup.text_ink = texts.ink();
    }
    ExportText text(out);
    const std::unique_ptr<Canvas> canvas = make_canvas(text, setup);
    canvas->prologue();
    draw(net, setup, settings, *canvas, progress);
    canvas->epilogue();
    // The drawing calls return no status, so a refusal shows only here, after the whole walk.
    // `finish` also hands over the last partial block, without which the end of the file would be
    // lost.
    return text.finish() ? ExportStatus::Ok : ExportStatus::OutputFailed;
}

/// INA: the net file, the element walk that draws nothing, then the time file.
ExportStatus export_ina(const Net& net, const DrawingSetup& setup, const ExportSettings& settings,
                        ExportSink& out, ExportSink* times, const ExportProgress& progress) {
    ExportText text(out);
    write_ina_net(net, settings.filename, text);
    // `write_ina_net` takes no progress callback; the reports come from this walk.
    NullCanvas nothing;
    draw(net, setup, settings, nothing, progress);
    if (!text.finish()) return ExportStatus::OutputFailed;
    // A missing time sink is noticed only now, so the net file is already complete when this
    // status is returned.
    if (times == nullptr) return ExportStatus::TimeOutputFailed;
    ExportText time_text(*times);
    write_ina_times(net, time_text);
    return time_text.finish() ? ExportStatus::Ok : ExportStatus::TimeOutputFailed;
}

ExportStatus export_winpetri(const Net& net, const DrawingSetup& setup, const ExportSettings& settings,
                             ExportSink& out, const ExportProgress& progress) {
    ExportText text(out);
    write_winpetri(net, setup.box.maxy, text);
    NullCanvas nothing;
    draw(net, setup, settings, nothing, progress);
    return text.finish() ? ExportStatus::Ok : ExportStatus::OutputFailed;
}

}  // namespace

ExportStatus exportnet(const Net& net, ExportFormat format, const ExportSettings& settings, ExportSink& out,
                       ExportSink* times, const ExportProgress& progress) {
    const BoundingBox box = drawing_box(net);
    // INA and WinPetri need a valid scale too, since `draw` divides by it for the caption.
    const DrawingSetup setup{format, box, fit_scale(box), settings.filename, false, {}};
    if (format == ExportFormat::Ina) return export_ina(net, setup, settings, out, times, progress);
    if (format == ExportFormat::WinPetri) return export_winpetri(net, setup, settings, out, progress);
    return export_drawing(net, setup, settings, out, progress);
}

ExportedFiles export_to_memory(const Net& net, ExportFormat format, const ExportSettings& settings,
                               const ExportProgress& progress) {
    StringSink out;
    StringSink times;
    // The time sink is passed for every format but stays empty unless the format is INA.
    const ExportStatus status = exportnet(net, format, settings, out, &times, progress);
    (void)status;  // a memory sink takes every byte
    return {std::move(out.text), std::move(times.text)};
}

}  // namespace quorla
