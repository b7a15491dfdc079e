/*
 * Keeps a chain of handlers for each message id and runs them in the order they were added. The
 * typed forms in the header wrap their handler to take an untyped record pointer and end up in
 * AddHandler, whose token later removes that one entry.
 */
#include "net/HandlerTable.hpp"

#include <utility>

namespace solvarin {

void HandlerTable::Ignore(int32_t id) {
    // The empty handler makes Handles report the id as known.
    OnAny(id, [] {});
}

HandlerTable::Token HandlerTable::AddHandler(int32_t id, std::function<void(const void*)> handler) {
    _netMessage_EventList[id].push_back({++_lastToken, std::move(handler)});
    return _lastToken;
}

void HandlerTable::RemoveHandler(int32_t id, Token token) {
    // Indexing creates an empty chain for an unknown id; the erase below removes it again, so
    // Handles stays true only for ids that have a handler.
    auto& chain = _netMessage_EventList[id];
    std::erase_if(chain, [token](const Entry& entry) { return entry.token == token; });
    if (chain.empty()) {
        _netMessage_EventList.erase(id);
    }
}

void HandlerTable::Clear() {
    _netMessage_EventList.clear();
}

bool HandlerTable::Handles(int32_t id) const {
    return _netMessage_EventList.contains(id);
}

void HandlerTable::Dispatch(int32_t id, const void* record) const {
    // A handler may change the table, so each is looked up afresh and run from a copy.
    for (std::size_t next = 0;; ++next) {
        const auto chain = _netMessage_EventList.find(id);
        if (chain == _netMessage_EventList.end() || next >= chain->second.size()) {
            return;
        }
        // The copy keeps the running handler alive even if it removes itself or clears the table.
        const auto handler = chain->second[next].handler;
        handler(record);
    }
}

} // namespace solvarin
