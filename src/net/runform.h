// The compact form of a net's structure that the engine walks at every event: each transition's
// arcs as one span, and each place's neighbours that may become suspects when its marking changes.
// It holds the arcs with their places, kinds, colours and constant weights; delays, priorities,
// capacities and queue letters are read from the records as they stand.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/records.h"

namespace quorla {

/// One arc of a transition, in the order of the transition's list.
struct RunArc {
    kan* rec = nullptr;        // the arc record
    pla* at = nullptr;         // its place's record
    std::uint16_t farbe = 0;   // its colour (there are at most a few hundred)
    std::uint16_t weight = 0;  // the weight when it is a whole constant within range
    std::uint8_t kind = 0;     // the arc's kind without the direction (values above 4 pass always)
    bool constant = false;     // the weight is that constant and needs no draw
    bool shared = false;       // an earlier moving arc on the same side of the transition has this place
    bool moving() const { return kind > std::uint8_t(ArcKind::TestGreater); }
};

/// Where a transition's parts lie in the form's flat arrays: its arcs in RunForm::arcs (inputs,
/// then outputs, each in list order), and in RunForm::suspects the transitions that its activation
/// and its completion make suspects, in the order they are listed, each once. The arcs' spans point
/// into their array, which stays as it is until the form is built again.
struct RunTransition {
    const RunArc* inputs = nullptr;    // first input arc
    const RunArc* outputs = nullptr;   // first output arc; the inputs end here
    const RunArc* arcs_end = nullptr;  // the outputs end here
    tra* rec = nullptr;                // the transition's record
    std::uint32_t after_start = 0;     // first suspect after an activation
    std::uint32_t after_end = 0;       // first suspect after a completion (t itself not among them)
    std::uint32_t suspects_end = 0;    // the suspects after a completion end here
    bool own_lists = false;            // the two lists are there; else the places' lists are walked
    bool program = false;              // its name starts an external program at each activation
    bool plain = false;  // every arc is a normal arc of a whole constant weight and colour 0, each
                         // place once on each side: the tests need no draw, no kind and no claims
};

/// Where a place's neighbours lie in RunForm::members, each list in the order of the place's arc
/// list, without repeats.
struct RunPlace {
    std::uint32_t producers = 0;     // transitions of the arcs entering the place
    std::uint32_t few_testers = 0;   // transitions of leaving arcs "test=<" and "test =" (few tokens)
    std::uint32_t room_testers = 0;  // transitions of entering arcs "test=<" and "test =" (little room)
    std::uint32_t consumers = 0;     // transitions of the arcs leaving the place
    std::uint32_t end = 0;           // the consumers end here
};

/// The bytes the elements of an array take.
template <class T>
std::size_t bytes_of(const std::vector<T>& v) {
    return std::size_t(reinterpret_cast<const char*>(std::to_address(v.end())) -
                       reinterpret_cast<const char*>(std::to_address(v.begin())));
}

/// What a form holds: the arrays and what they were built from.
struct RunFormArrays {
    std::vector<RunArc> arcs;                // every transition's inputs, then its outputs
    std::vector<RunTransition> transitions;  // by transition number (0 unused)
    std::vector<RunPlace> places;            // by place number (0 unused)
    std::vector<Index> members;              // the places' neighbour lists
    std::vector<Index> suspects;             // the transitions' suspect lists
    std::uint64_t revision = 0;              // Net::revision it was built at
    std::size_t ntra = 0;                    // sizes of the arrays it was built from
    std::size_t nkan = 0;
    std::size_t npla = 0;
    std::size_t tra_bytes = 0;  // the same sizes in bytes, which the steps compare
    std::size_t kan_bytes = 0;
    std::size_t pla_bytes = 0;
    const tra* tra_data = nullptr;  // where the records lay, which the arcs point into
    const kan* kan_data = nullptr;
    const pla* pla_data = nullptr;
    bool built = false;
};

/// The compact form of one net. Its transitions' arcs point into its own array: a copy points them
/// into its own (the reachability search keeps copies of a run), and a move keeps the arrays.
struct RunForm : RunFormArrays {
    RunForm() = default;
    RunForm(const RunForm& other) : RunFormArrays(other) { rebase(other); }
    RunForm(RunForm&&) noexcept = default;
    RunForm& operator=(const RunForm& other) {
        if (this != &other) {
            RunFormArrays::operator=(other);
            rebase(other);
        }
        return *this;
    }
    RunForm& operator=(RunForm&&) noexcept = default;
    ~RunForm() = default;

    /// Builds the form of net.
    void build(Net& net);
    /// The number of an arc's place.
    [[nodiscard]] Index place_of(const RunArc& arc) const { return Index(arc.at - pla_data); }
    /// Builds the transitions' suspect lists from the place lists, within a budget.
    void add_suspect_lists(std::size_t count);
    /// True when the net may have changed since the form was built.
    [[nodiscard]] bool stale(const Net& net) const {
        // Sizes are compared in bytes, which needs neither a division nor a product.
        return !built || revision != net.revision || bytes_of(net.tra) != tra_bytes ||
               bytes_of(net.kan) != kan_bytes || bytes_of(net.pla) != pla_bytes ||
               net.tra.data() != tra_data || net.kan.data() != kan_data || net.pla.data() != pla_data;
    }

  private:
    /// Moves the spans copied from other's arrays into these.
    void rebase(const RunForm& other);
};

}  // namespace quorla
