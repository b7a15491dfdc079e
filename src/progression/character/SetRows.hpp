#pragma once

#include "engine/widgets/Label.hpp"

#include <span>
#include <utility>

namespace solvarin {

/// The four bonus rows of an enhanced equipment set (`SetRow`), which the character's and the disciple's sheets share.
namespace SetRows {

/// A row's label and value, from the lowest set.
using Row = std::pair<Label*, Label*>;

/// Lights the first `lit` rows and dims the others.
void Paint(std::span<const Row> rows, int lit);

} // namespace SetRows
} // namespace solvarin
