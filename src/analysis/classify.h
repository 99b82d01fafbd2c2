// The classification of a net by its structure and parameters.
#pragma once

#include <cstdint>

#include "net/records.h"

namespace quorla {

/// The flags of the classification; the combined ones are derived from the others.
struct NetClass {
    bool queueing = false;       // some place has a queue discipline other than random
    bool colored = false;        // some arc has a colour other than the first
    bool timed = false;          // some delay is not the constant 0
    bool stoch_weights = false;  // some weight is not a constant
    bool stoch_times = false;    // some delay is not a constant
    bool capacities = false;     // some place holds more than one token
    bool weights = false;        // some weight is not the constant 1
    bool priorities = false;     // some transition's priority is not 1
    bool probabilities = false;  // some transition's probability is not 1
    bool inhibitor = false;      // a test arc of weight 0 (few tokens)
    bool other_tests = false;    // any other test arc
    bool move = false;           // move arcs
    bool pre_arcless_places = false;
    bool post_arcless_places = false;
    bool pre_arcless_transitions = false;
    bool post_arcless_transitions = false;
    bool parallel = false;      // two input or two output arcs of one transition share a place
    bool antiparallel = false;  // an input and an output arc of one transition share a place
    bool arcless_places = false;
    bool arcless_transitions = false;
    bool zero_standard = false;  // a constant standard arc of weight 0
    bool zero_move = false;      // a constant move arc of weight 0

    [[nodiscard]] bool stochastic() const { return stoch_weights || stoch_times; }
    [[nodiscard]] bool capacity() const { return capacities || weights; }
    [[nodiscard]] bool priority() const { return priorities || probabilities; }
    [[nodiscard]] bool enhanced_arcs() const { return inhibitor || other_tests || move; }
    [[nodiscard]] bool enhanced_structures() const {
        return pre_arcless_places || post_arcless_places || pre_arcless_transitions ||
               post_arcless_transitions || parallel || antiparallel;
    }
    [[nodiscard]] bool dead_structures() const {
        return arcless_places || arcless_transitions || zero_standard || zero_move;
    }
    /// Untimed, non-stochastic, uncoloured and without queue disciplines: the search can run.
    [[nodiscard]] bool searchable() const { return !queueing && !colored && !timed && !stochastic(); }
};

[[nodiscard]] NetClass classify(const Net& net);

}  // namespace quorla
