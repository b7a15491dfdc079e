/*
 * Waits before each ping, so the first comes one interval after the start.
 */
#include "net/idle/KeepAlive.hpp"

#include "net/SendMsgUtils.hpp"

namespace solvarin::legacy {

void SendKeepingAlive() {
    SendMsgUtils::Ping();
}

Routine KeepConnected(float interval) {
    while (true) {
        co_await WaitSeconds(interval);
        SendKeepingAlive();
    }
}

} // namespace solvarin::legacy
