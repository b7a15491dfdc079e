/*
 * Expands the message list into a table built once, and searches it by id.
 */
#include "protocol/CMDClient.hpp"

#include <algorithm>
#include <type_traits>

namespace solvarin {
namespace {

template <class Record>
const Schema* BodySchema() {
    return std::is_same_v<Record, NoRecord> ? nullptr : &SchemaOf(static_cast<const Record*>(nullptr));
}

} // namespace

std::span<const MessageInfo> AllMessages() {
#define SOLVARIN_LIST_MESSAGE(id, name, Record) {id, #name, BodySchema<Record>()},
    static const MessageInfo Messages[] = {SOLVARIN_MESSAGES(SOLVARIN_LIST_MESSAGE)};
    return Messages;
}

const MessageInfo* FindMessage(int32_t id) {
    const auto messages = AllMessages();
    // A binary search, so the list must stay in ascending order. Id 8 lands on the row of 10, and
    // the check below turns that into null.
    const auto found = std::ranges::lower_bound(messages, id, {}, &MessageInfo::id);
    return found != messages.end() && found->id == id ? &*found : nullptr;
}

} // namespace solvarin
