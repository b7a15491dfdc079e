#pragma once

#include "engine/routines/Routine.hpp"

/// A keep-alive on the game's clock. The game uses the connection's own thread instead.
namespace solvarin::legacy {

void SendKeepingAlive();

/// Sends a keep-alive every `interval` seconds, for ever.
Routine KeepConnected(float interval);

} // namespace solvarin::legacy
