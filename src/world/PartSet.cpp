/*
 * Keeps two lists of the same parts: one owns them and fixes the order of destruction, the other
 * finds them by their class's index.
 */
#include "world/PartSet.hpp"

#include <algorithm>

namespace solvarin {

PartSet::PartSet() = default;

PartSet::~PartSet() {
    while (!_byAge.empty()) {
        // The lookup entry is cleared before the part is destroyed, so Find returns null instead
        // of a pointer to a dying object.
        std::ranges::replace(_byClass, _byAge.back().get(), nullptr);
        _byAge.pop_back();
    }
}

std::size_t PartSet::NextIndex() {
    static std::size_t next = 0;
    return next++;
}

Object& PartSet::Adopt(std::size_t index, Object* part) {
    _byAge.emplace_back(part);
    // Grows but never shrinks. With 3 entries, index 5 makes 6, and entries 3 and 4 stay null
    // until their classes are made.
    _byClass.resize(std::max(_byClass.size(), index + 1));
    _byClass[index] = part;
    return *part;
}

} // namespace solvarin
