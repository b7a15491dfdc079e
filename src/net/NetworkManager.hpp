#pragma once

#include "protocol/Codec.hpp"

#include <cstdint>
#include <string_view>

/// Turns requests into frames and queues them on the connection. Main thread only.
namespace solvarin::NetworkManager {

/// Sends an encoded body, or none.
void SendOut(int32_t target, int32_t type, std::string_view body = {});

template <WireRecord Record>
void SendOut(const Record& record, int32_t target, int32_t type) {
    SendOut(target, type, Codec::Encode(record));
}

} // namespace solvarin::NetworkManager
