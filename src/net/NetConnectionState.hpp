/*
 * Names the states shared by SocketManager and the older AsyncConnection.
 */
#pragma once

#include <cstdint>

namespace solvarin {

enum class NetConnectionState : int32_t { NIL, INIT, CONNECTED, DISCONNECTED, CONNECTFAILED, CONNECTING };

} // namespace solvarin
