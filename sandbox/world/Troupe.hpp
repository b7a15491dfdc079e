#pragma once

#include "sandbox/game/Game.hpp"

#include <string_view>

namespace solvarin::sandbox {

/// The scripted player of that name, made on first need as it first enters the game. Null for a name that no
/// scripted player has, or one that a real player has taken.
Character* ScriptedCharacter(Game& game, std::string_view name);

} // namespace solvarin::sandbox
