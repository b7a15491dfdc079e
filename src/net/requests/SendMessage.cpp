/*
 * Holds the non-template ways to send: requests without a record, requests with a bare number, and
 * the loading overlay that some of them open.
 */
#include "net/requests/SendMessage.hpp"

#include "core/notices/CanvasNotice.hpp"

namespace solvarin::SendMsgUtils {

void SendMessage(RequestId<NoRecord> request) {
    NetworkManager::SendOut(request.code, request.type);
}

// Lets generated code pass `NoRecord{}` like any other record; being no template, it wins over the
// template on an equal match.
void SendMessage(RequestId<NoRecord> request, NoRecord /*none*/) {
    SendMessage(request);
}

void SendBareInt(RequestPair request, int32_t value) {
    NetworkManager::SendOut(request.code, request.type, Codec::EncodeBareInt(value));
}

void OpenLoadingOverlay() {
    // Without an instance the call does nothing, so callers need no check of their own.
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->OpenLoadScene();
    }
}

} // namespace solvarin::SendMsgUtils
