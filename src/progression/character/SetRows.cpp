/*
 * Recolours label pairs by position; a `lit` of zero or less dims them all, and one past the end
 * lights them all.
 */
#include "progression/character/SetRows.hpp"

namespace solvarin {
namespace {

constexpr Color Dim{0.2196078f, 0.1058824f, 0.09411765f, 1};
constexpr Color Lit{1, 0, 1, 1};

} // namespace

void SetRows::Paint(std::span<const Row> rows, int lit) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The comparison is signed because a negative `lit`, taken as unsigned, would light the
        // rows.
        const Color color = static_cast<int>(i) < lit ? Lit : Dim;
        rows[i].first->SetColor(color);
        rows[i].second->SetColor(color);
    }
}

} // namespace solvarin
