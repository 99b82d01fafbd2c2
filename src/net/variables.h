// Experiment variables: the fields bound to X and Y, how a bound field shows, and storing a value.
#pragma once

#include <string>

#include "net/records.h"

namespace quorla {

/// Kind names of the bindable fields, 1..13 (index 0 is empty).
extern const char* const kVarname[14];

/// "x" or "y" when element e is bound to X or Y in this kind (X tested first), else nothing.
[[nodiscard]] const char* varioold(const Net& net, std::uint8_t kind, Index e);

/// After the field of this kind of element e was edited to s: binds or releases e; s becomes "1"
/// when it declared a binding.
void varionew(Net& net, std::string& s, std::uint8_t kind, Index e);

/// Stores value v into the field of this kind of element e; a value that is not finite is not stored.
void vario(Net& net, std::uint8_t kind, Index e, float v);

}  // namespace quorla
