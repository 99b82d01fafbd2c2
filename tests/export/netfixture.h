// Builds small nets for the export tests, linking arcs as the model reader does (newest first).
#pragma once

#include <string>

#include "net/records.h"

namespace quorla::testing {

// Each adding method returns the number of the new element, counted from 1, which is also its
// index in the vector of the net. The tests pass these numbers on to `arc` and to the drawing.
class NetFixture {
  public:
    Index place(const std::string& name, int x, int y, int marking = 0, int capacity = 1) {
        quorla::pla p;
        p.name = name;
        // Coordinates are stored in 8 bits, so values above 255 would wrap. Both at 0 mean that
        // the element has no position.
        p.x = std::uint8_t(x);
        p.y = std::uint8_t(y);
        p.markierung = std::uint32_t(marking);
        p.kapazitaet = std::uint32_t(capacity);
        net.pla.push_back(p);
        return net.npla();
    }

    Index transition(const std::string& name, int x, int y, bool aktiv = false, int priority = 1,
                     float delay = 0) {
        quorla::tra t;
        t.name = name;
        t.x = std::uint8_t(x);
        t.y = std::uint8_t(y);
        t.aktiv = aktiv;
        t.priority = std::uint8_t(priority);
        t.parameter1 = delay;
        net.tra.push_back(t);
        return net.ntra();
    }

    /// An arc of kind `richtung` (0..4 input, 16..20 output) with weight distribution `letter`.
    Index arc(Index place, Index transition, std::uint8_t richtung, float weight, char letter = 'k') {
        quorla::kan a;
        a.platzzeiger = place;
        a.transzeiger = transition;
        a.richtung = richtung;
        a.parameter1 = weight;
        a.verteilung = letter;
        net.kan.push_back(a);
        const Index k = net.nkan();
        // Place and transition must have been added before, as their numbers index the vectors.
        // The references stay valid because only `net.kan` has grown.
        quorla::tra& t = net.tra[transition];
        quorla::pla& p = net.pla[place];
        // An arc is in two lists at once: an input arc leaves its place and enters its transition,
        // an output arc the reverse.
        Index& tlist = a.output() ? t.ausgkante : t.eingkante;
        Index& plist = a.output() ? p.eingkante : p.ausgkante;
        // The old heads must be saved in the new arc before they are replaced, or the arc would
        // link to itself and the older ones would be lost. After arcs 1 and 2 of one pair and
        // direction, the head is 2 and its next is 1.
        net.kan[k].tnextkante = tlist;
        net.kan[k].pnextkante = plist;
        tlist = k;
        plist = k;
        return k;
    }

    Index text(const std::string& comment, int x, int y, int size = 20, int frametyp = 0, double framex = 2,
               double framey = 1) {
        quorla::txt t;
        t.comment = comment;
        t.x = std::uint8_t(x);
        t.y = std::uint8_t(y);
        t.size = std::uint8_t(size);
        t.frametyp = std::uint8_t(frametyp);
        t.framex = framex;
        t.framey = framey;
        net.txt.push_back(t);
        return net.ntxt();
    }

    Net net;
};

}  // namespace quorla::testing
