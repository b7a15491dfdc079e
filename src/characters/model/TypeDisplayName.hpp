#pragma once

#include <cstdint>

namespace solvarin {

/// What the colour of a character's name says of it.
enum class TypeDisplayName : std::int32_t {
    LocalPlayer = 1,
    PartyPlayer = 2,
    NormalPlayer = 3,
    GuildPlayer = 4,
    PlayerKiller = 5,
};

} // namespace solvarin
