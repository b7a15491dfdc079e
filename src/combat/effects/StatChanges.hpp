#pragma once

namespace solvarin {

class GameManager;
struct Struct_HandleAddEffect;

/// Gives a unit the new value of one of its stats. Returns false for an event that is about something else.
bool ApplyStatChange(GameManager& game, const Struct_HandleAddEffect& event);

} // namespace solvarin
