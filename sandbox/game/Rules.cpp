/*
 * Finds and runs what the request families registered: item uses by item id, and answers by
 * request pair, where one that throws does not stop the next.
 */
#include "sandbox/game/Rules.hpp"

#include "engine/base/Log.hpp"
#include "sandbox/game/Session.hpp"

namespace solvarin::sandbox {

// Both ends are included. Where ranges overlap, the later call replaces the earlier handler.
void Rules::OnUse(int32_t firstItem, int32_t lastItem, const ItemUse& use) {
    for (int32_t itemId = firstItem; itemId <= lastItem; ++itemId) {
        _uses[itemId] = use;
    }
}

const Rules::ItemUse* Rules::FindUse(int32_t itemId) const {
    const auto found = _uses.find(itemId);
    return found == _uses.end() ? nullptr : &found->second;
}

void Rules::Dispatch(Session& session, RequestPair request, std::string_view body) const {
    const auto [first, last] = _answers.equal_range(request);
    if (first == last) {
        Log::Info("Sandbox: no answer to request ({}, {})", request.code, request.type);
    }
    for (auto entry = first; entry != last; ++entry) {
        const Answer& answer = entry->second;
        try {
            // Tested anew for each handler, so one that brings a character in lets those after it
            // run.
            if (session.character || !answer.needsCharacter) {
                answer.handler(session, body);
            }
        } catch (...) {
            Log::CurrentException(fmt::format("the sandbox's answer to ({}, {})", request.code, request.type));
        }
    }
}

} // namespace solvarin::sandbox
