#pragma once

#include <cstdint>
#include <functional>

namespace solvarin {

/// Asks whether to travel to the map of the mission, and asks the server for it on Yes. `answered` runs after either
/// answer. The quest tracker and the missions tab both ask this way.
void ConfirmMissionTravel(std::int32_t idMap, std::function<void()> answered = {});

} // namespace solvarin
