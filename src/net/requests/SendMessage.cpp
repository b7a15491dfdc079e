#include "net/requests/SendMessage.hpp"

namespace solvarin::SendMsgUtils {

void SendMessage(RequestId<NoRecord> request) {
    NetworkManager::SendOut(request.code, request.type);
}

void SendBareInt(RequestPair request, int32_t value) {
    NetworkManager::SendOut(request.code, request.type, Codec::EncodeBareInt(value));
}

void OpenLoadingOverlay() {
    // WIRE(widgets): if the CanvasNotice exists, OpenLoadScene()
}

} // namespace solvarin::SendMsgUtils
