#pragma once

#include <cstdint>
#include <string_view>

namespace solvarin::sandbox {

/// A character's side of a duel. Both are character ids, or 0.
struct Duel {
    static constexpr std::string_view Name = "duel";

    int64_t challenger = 0; ///< whose challenge is waiting for an answer
    int64_t opponent = 0;
};

} // namespace solvarin::sandbox
