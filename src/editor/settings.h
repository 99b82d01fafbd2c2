// The settings that the net view and the editor read. The shell's settings file and Options dialog
// hold them and change them.
#pragma once

#include <array>
#include <cstdint>

namespace quorla {

/// Colours of the net area that the toolkit's scheme does not name.
struct NetColours {
    std::uint8_t carea = 15;    // net background and erase colour
    std::uint8_t celement = 7;  // fill of places, transitions and unmarked token marks
    std::uint8_t csdata = 1;    // status values
    std::uint8_t ccal = 11;     // calendar icon lines
    std::uint8_t cqueue = 10;   // queue icon lines
    std::array<std::uint8_t, 10> tokencol{8, 0, 12, 10, 1, 3, 5, 9, 11, 13};  // token and arc colours
};

struct EditorSettings {
    bool rast = true;    // show the grid
    bool tokenc = true;  // draw token marks in their colour
    bool arcc = false;   // draw arcs in their colour
    bool arrc = true;    // draw arrow heads and test circles
    bool arcwc = false;  // draw arc weight labels
    bool markc = false;  // draw the marking as a pie of marking over capacity
    bool infoc = true;   // tooltips on the tool bar
    bool loadc = true;   // place unplaced elements automatically after a load
    bool drwc = true;    // white net area
    bool selc = false;   // white elements
    NetColours colours;

    /// carea and celement follow drwc and selc (white is cedge1, else cwindow).
    void derive_colours(std::uint8_t cedge1, std::uint8_t cwindow) {
        colours.carea = drwc ? cedge1 : cwindow;
        colours.celement = selc ? cedge1 : cwindow;
    }
};

}  // namespace quorla
