// What the element selectors of the break point, the scope and the queue window offer: the
// elements an observation is taken of, their names, and a list placed at a chosen element.
#pragma once

#include <string>
#include <vector>

#include "net/records.h"
#include "toolkit/lists.h"

namespace quorla {

/// True for the observations of places (4 to 8 of vmessname); the others are of transitions.
[[nodiscard]] bool is_place_observation(int kind);
/// The number of elements an observation kind is taken of.
[[nodiscard]] Index observed_count(const Net& net, int kind);
/// The names of the elements an observation kind is taken of, every one of them.
[[nodiscard]] std::vector<std::string> observed_names(const Net& net, int kind);
/// The names of the nine observations, for their selector.
[[nodiscard]] std::vector<std::string> observation_names();

/// Places the list at entry e (from 1), with rows rows visible; at the first entry when e lies
/// beyond the list.
void position_list(ListState& list, Index e, int rows);

}  // namespace quorla
