#pragma once

#include "net/NetworkManager.hpp"
#include "protocol/RequestIds.hpp"

#include <type_traits>

/// What the request functions are made of.
namespace solvarin::SendMsgUtils {

template <class Record>
void SendMessage(RequestId<Record> request, const std::type_identity_t<Record>& body) {
    NetworkManager::SendOut(body, request.code, request.type);
}

void SendMessage(RequestId<NoRecord> request);
/// A request without a record has an empty payload.
void SendMessage(RequestId<NoRecord> request, NoRecord none);

/// Unlike a `PBInt`, writes the number even when it is 0.
void SendBareInt(RequestPair request, int32_t value);

void OpenLoadingOverlay();

} // namespace solvarin::SendMsgUtils
