#include "toolkit/printer.h"

#include "platform/ports.h"
#include "toolkit/dialog.h"
#include "toolkit/dots.h"
#include "toolkit/photo.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

std::uint8_t pixel(const Screen& s, int x, int y) {
    return s.pixels()[static_cast<std::size_t>(y) * Screen::width + x];
}
/// Epson and PCL print the dark colours, or with invert the light ones.
auto ink_dots(bool invert) {
    return [invert](std::uint8_t c) { return light_colour(c) == invert; };
}

void message(Toolkit& tk, std::string_view msg) {
    screen_message(tk, msg);
    mouse_cursor(tk, true);
}

/// True when a key is waiting: the dot-matrix drivers stop after the band they are on; the key stays.
bool key_waiting(Toolkit& tk) {
    while (auto e = tk.host.next_event()) tk.input.pending.push_back(*e);
    for (const InputEvent& e : tk.input.pending)
        if (e.kind == InputEvent::Kind::Character || e.kind == InputEvent::Kind::ExtendedKey) return true;
    return false;
}

Port port_of(const Toolkit& tk) {
    const int p = tk.printer.printerport;
    return static_cast<Port>(p >= 1 && p <= 5 ? p : 1);
}

}  // namespace

bool printerready(Toolkit& tk) { return port_ready(port_of(tk)); }

void printererror(Toolkit& tk) { message(tk, "Printer not ready"); }

void printertypeerror(Toolkit& tk) { message(tk, "Wrong Printertype"); }

bool print_job(Toolkit& tk, std::string_view bytes) {
    if (port_write(port_of(tk), bytes)) return true;
    printererror(tk);
    return false;
}

std::string epson_stream(const Screen& s, bool invert, const std::function<bool()>& stop) {
    const auto ink = ink_dots(invert);
    std::string out =
        "\x1b"
        "3\x18";
    for (int b = 0; b < 60; ++b) {
        out +=
            "\x1b"
            "L\x80\x02";
        for (int x = 0; x < Screen::width; ++x) out += static_cast<char>(eight_dots(s, x, 8 * b, 0, 1, ink));
        out += '\n';
        if (stop && stop()) return out;
    }
    return out +
           "\x1b"
           "2";
}

std::string nec_stream(const Screen& s, Ink ink, const std::function<bool()>& stop) {
    std::string out =
        "\x1b"
        "3\x18";
    for (int b = 0; b < 80; ++b) {
        out += std::string("\x1b*\x21\xc0\x03", 5);
        for (int y = Screen::max_y; y >= 0; --y) {
            std::uint32_t col = 0;
            for (int m = 0; m < 8; ++m) {
                const std::uint8_t c = pixel(s, 8 * b + m, y);
                if ((c != ink.cwindow) != ink.invert) col |= 7u << (21 - 3 * m);
            }
            for (int twice = 0; twice < 2; ++twice) {
                out += static_cast<char>((col >> 16) & 0xFF);
                out += static_cast<char>((col >> 8) & 0xFF);
                out += static_cast<char>(col & 0xFF);
            }
        }
        out += '\n';
        if (stop && stop()) return out;
    }
    return out +
           "\x1b"
           "2";
}

std::string pcl_stream(const Screen& s, bool invert) {
    const auto ink = ink_dots(invert);
    std::string out =
        "\x1b"
        "E\x1b*t100R\x1b&a5C\x1b*r1A";
    for (int y = 0; y < Screen::height; ++y) {
        std::string row;
        for (int j = 0; j < Screen::width / 8; ++j)
            row += static_cast<char>(eight_dots(s, 8 * j, y, 1, 0, ink));
        for (int twice = 0; twice < 2; ++twice) out += "\x1b*b80W" + row;
    }
    return out +
           "\x1b*rB\x1b"
           "E";
}

void hardcopy(Toolkit& tk, int type, bool invert) {
    const auto stop = [&tk] { return key_waiting(tk); };
    switch (static_cast<PrinterType>(type)) {
        case PrinterType::EpsonFx:
        case PrinterType::Resident:
            (void)print_job(tk, epson_stream(tk.screen, invert, stop));
            break;
        case PrinterType::NecP6:
            (void)print_job(tk, nec_stream(tk.screen, {invert, tk.colours.cwindow}, stop));
            break;
        case PrinterType::HpLaserJet:
        case PrinterType::HpLaserJet3:
        case PrinterType::GenericPcl5:
            (void)print_job(tk, pcl_stream(tk.screen, invert));
            break;
        case PrinterType::GenericHpgl:
        case PrinterType::GenericHpgl2:
        case PrinterType::PostScript:
            printertypeerror(tk);
            break;
        default:
            break;
    }
}

std::string text_job(const std::vector<std::string>& lines) {
    std::string out = "\r\n";
    for (const std::string& l : lines) out += l + "\r\n";
    return out + "\x0c\r\n";
}

void install_hotkeys(Toolkit& tk) {
    tk.on_hotkey = [&tk](int k) {
        if (k == Key::AltC) {
            pcxmenu(tk);
        } else if (k == Key::CtrlP || k == Key::AltP) {
            if (printerready(tk))
                hardcopy(tk, tk.printer.printertype, k == Key::AltP);
            else
                printererror(tk);
        }
    };
}

}  // namespace quorla
