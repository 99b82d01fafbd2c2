// Nets shared by the whole-file tests and the tests with real readers.
#pragma once

#include "export/exportnet.h"
#include "export/netfixture.h"

namespace quorla::testing {

/// Every kind of element on aligned cells: places with and without tokens, an idle and a firing
/// transition, a normal, a move and two test arcs (one pair joined both ways), a framed comment.
inline Net small_net() {
    NetFixture f;
    f.place("P1", 2, 3, 3);
    f.place("P2", 6, 3);
    f.transition("T1", 4, 3);
    f.transition("T2", 6, 5, true);
    f.arc(1, 1, 3, 1);        // P1 -> T1, "arc  -" weight 1: no label
    f.arc(2, 1, 20, 2);       // T1 -> P2, "move *" weight 2
    f.arc(2, 2, 1, 0);        // P2 -> T2, "test =" weight 0
    f.arc(2, 2, 16, 1, 'e');  // T2 -> P2, "test=<" with an exponential weight
    f.text("Net\rof two\r", 1, 7, 20, 1, 3, 2);
    return f.net;
}

inline ExportSettings small_settings() { return {"small.pel", true, true}; }

/// Names and comments that hold the characters each format treats as commands.
inline Net awkward_net() {
    NetFixture f;
    f.place("(a)\\", 2, 2, 1);
    f.place("@#_%", 6, 2);
    f.transition("{b}$&", 4, 2);
    f.transition("#run", 4, 5, true);
    f.arc(1, 1, 3, 2);
    f.arc(2, 1, 19, 1);
    f.arc(2, 2, 2, 1);
    f.arc(1, 2, 19, 1);
    // "@ZZ": were the label to end at the "@", a plotter would read "ZZ" as a command.
    f.text("\\input x %no\r$a_b^2$ {c} & @ZZ #\r(d) \\(e)\r", 1, 7, 30, 2, 5, 2);
    return f.net;
}

inline ExportSettings awkward_settings() { return {"odd(1)_%.pel", true, true}; }

/// Texts at the ends of their range: size 0, and size 255 with a long line at the right edge.
inline Net extreme_net() {
    NetFixture f;
    f.place("P", 1, 1);
    f.transition("T", 100, 100);
    f.arc(1, 1, 3, 1);
    f.text("tiny\r", 50, 50, 0);
    f.text(std::string(200, 'W') + "\r" + std::string(20, '\r'), 100, 100, 255, 1, 30, 20);
    return f.net;
}

/// Names and a comment with letters above 127 of code page 437, the screen's character set: "Müller",
/// "Straße" and "ärger µs".
inline Net letters_net() {
    NetFixture f;
    f.place("M\x81ller", 2, 2);
    f.transition(
        "Stra\xe1"
        "e",
        6, 2);
    f.arc(1, 1, 3, 1);
    f.text("\x84rger \xe6s\r", 2, 4);
    return f.net;
}

/// A comment line of wide capitals that reaches well beyond the box that its length gives it.
inline Net wide_text_net() {
    NetFixture f;
    f.place("P", 2, 2);
    f.transition("T", 6, 2);
    f.text("WHAT MAKES THE QUEUE WAIT? MOSTLY WORK\r", 3, 4, 40);
    return f.net;
}

}  // namespace quorla::testing
