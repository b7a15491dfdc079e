#pragma once

#include <cstdint>

namespace solvarin {

/// The shops of the NPC shop window, as purchases name them to the server.
enum class TypeShop : std::int32_t {
    VATPHAMMOI = 1,
    TRANGBI = 2,
    BUA = 3,
    SKIN = 4,
    SUKIEN = 5,
    THUOCHA = 6,
    DIEMNANGDONG = 7,
};

} // namespace solvarin
