// The colour scheme: the named colour bytes that all drawing code uses. The settings file holds them.
#pragma once

#include <cstdint>

namespace quorla {

struct ColourScheme {
    std::uint8_t cwindow = 7;     // window body
    std::uint8_t cedge1 = 15;     // light edge
    std::uint8_t cedge2 = 8;      // dark edge
    std::uint8_t cframe = 0;      // outlines and text
    std::uint8_t cshadow = 0;     // window shadow
    std::uint8_t cmenu = 7;       // menu bar and submenu background
    std::uint8_t cmenucur = 0;    // menu highlight bar
    std::uint8_t csmenu = 0;      // enabled menu text, captions
    std::uint8_t csmenup = 8;     // disabled menu text
    std::uint8_t csmenucur = 7;   // highlighted enabled text
    std::uint8_t csmenucurp = 7;  // highlighted disabled text
    std::uint8_t csinfo = 4;      // message texts
    std::uint8_t cscomand = 1;    // command texts, status values, the editor's cursor
    std::uint8_t csheader = 11;   // the bar behind a marked block of text
    std::uint8_t cinp = 15;       // input field background; the light fill of a surface plot
    std::uint8_t cinpcur = 0;     // input cursor; the dark fill of a surface plot
    std::uint8_t csinp = 0;       // input text
    std::uint8_t csdata = 1;      // status values of the net editor
    std::uint8_t ccal = 15;       // bars of the calendar window
    std::uint8_t cscal = 0;       // texts of the calendar window
    std::uint8_t cqueue = 14;     // tokens of the queue window
    std::uint8_t csqueue = 0;     // texts of the queue window
    bool shadowc = true;          // windows cast shadows
};

}  // namespace quorla
