// Structural edits of a net: adding and deleting elements, moving them on the grid and adding start
// tokens. The arrays stay dense: a deleted element's number goes to the last element of its array,
// and everything that referred to that element follows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/engine.h"
#include "net/records.h"

namespace quorla {

/// The kinds of element an edit renumbers.
enum class ElementKind : std::uint8_t { Place = 1, Transition = 2, Arc = 3, Text = 5 };

/// What one deletion did to the numbers of one array.
struct Renumbering {
    ElementKind kind = ElementKind::Place;
    Index removed = 0;     // the deleted element
    Index moved_from = 0;  // the last element, which now has the number `removed`; 0 when none moved

    /// The number element e of this kind has now; 0 when e was the deleted one.
    [[nodiscard]] Index follow(Index e) const {
        if (e == removed) return 0;
        if (moved_from != 0 && e == moved_from) return removed;
        return e;
    }
};

/// Why an addition was refused.
enum class AddRefusal : std::uint8_t {
    None = 0,
    Elements = 1,  // the element array is full
    Colours = 2,   // no room for the colour name "1"
    Clusters = 3,  // no room for another start cluster
    Capacity = 4,  // the place already holds its capacity at the start
};

/// The result of an addition: the new element's number, or why there is none.
struct Added {
    Index element = 0;
    AddRefusal refusal = AddRefusal::None;
    [[nodiscard]] bool ok() const { return refusal == AddRefusal::None; }
};

/// A name of letter + number not used by any element of the kind: the largest number after the
/// letter among the existing names, plus one, skipping names already taken.
[[nodiscard]] std::string new_name(const Net& net, ElementKind kind);

/// The colour number of the colour named "1", appending the name when it is missing.
[[nodiscard]] std::optional<Index> colour_one(Net& net);

/// Appends a place or transition at cell (x, y) with the editor's defaults.
[[nodiscard]] Added addpla(Net& net, std::uint8_t x, std::uint8_t y);
[[nodiscard]] Added addtra(Net& net, std::uint8_t x, std::uint8_t y);
/// Appends an arc between place p and transition t, input (place to transition) unless output is
/// set, at the head of both lists it belongs to.
[[nodiscard]] Added addkan(Net& net, Index p, Index t, bool output);
/// Appends a text at (x, y) with a frame area of framex by framey cells.
[[nodiscard]] Added addtxt(Net& net, std::uint8_t x, std::uint8_t y, double framex, double framey,
                           std::uint8_t frametyp);
/// Adds one token to the start marking of place p; refused when the start marking holds the capacity.
[[nodiscard]] Added addmar(Net& net, Index p);
/// The start marking of place p: the sum of its start clusters.
[[nodiscard]] std::uint64_t start_marking(const Net& net, Index p);

/// Deletions. Experiment bindings and what the run watches follow; a running engine keeps sound
/// state (a deleted place's tokens go, a deleted output arc of a firing transition gives its
/// reservation back). Each returns every renumbering it made, in order, so that callers can make
/// their own references follow.
std::vector<Renumbering> delkan(Net& net, Engine& engine, Index e);
std::vector<Renumbering> delete_place(Net& net, Engine& engine, Index p);
std::vector<Renumbering> delete_transition(Net& net, Engine& engine, Index t);
std::vector<Renumbering> delete_text(Net& net, Index c);

/// Moves an element to cell (x, y); a cell off the grid (outside 1..100) leaves it where it is.
[[nodiscard]] bool move_element(Net& net, ElementKind kind, Index e, int x, int y);
/// Counts the places and transitions that have a position, both column and row, into netnpla and
/// netntra.
void recount_placed(Net& net);

}  // namespace quorla
