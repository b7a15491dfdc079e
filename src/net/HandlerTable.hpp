#pragma once

#include "protocol/CMDClient.hpp"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace solvarin {

/// Says what runs for each server message. Handlers run on the main thread, in the order they were added.
///
///     table.On(CMDClient::LOGIN_FAIL, [](const PBString& reason) { ... });
///
/// A record whose members are all at their defaults travels as no record at all, so choose the form by what that
/// means for the message. A payload that does not decode reaches no handler.
class HandlerTable {
public:
    /// Names one added handler, for `RemoveHandler`.
    using Token = uint32_t;

    /// `handler(const Record&)`; a message without a record is ignored.
    template <class Record, class Handler>
    Token On(MessageId<Record> id, Handler handler) {
        return AddHandler(id, [handler](const void* record) {
            if (record) {
                handler(*static_cast<const Record*>(record));
            }
        });
    }

    /// `handler(const Record&)`; no record reads as the default record.
    template <class Record, class Handler>
    Token OnOrDefault(MessageId<Record> id, Handler handler) {
        return AddHandler(id, [handler](const void* record) {
            const Record defaults{};
            handler(record ? *static_cast<const Record*>(record) : defaults);
        });
    }

    /// `handler(const Record*)`, with null for no record.
    template <class Record, class Handler>
    Token OnOptional(MessageId<Record> id, Handler handler) {
        return AddHandler(id, [handler](const void* record) { handler(static_cast<const Record*>(record)); });
    }

    /// `handler()` for a message that carries no record.
    template <class Handler>
    Token On(MessageId<NoRecord> id, Handler handler) {
        return OnAny(id, handler);
    }

    /// `handler()`, whatever the message carries.
    template <class Handler>
    Token OnAny(int32_t id, Handler handler) {
        return AddHandler(id, [handler](const void*) { handler(); });
    }

    /// Accepts a message and does nothing.
    void Ignore(int32_t id);

    Token AddHandler(int32_t id, std::function<void(const void* record)> handler);
    void RemoveHandler(int32_t id, Token token);
    void Clear();

    bool Handles(int32_t id) const;

    /// Runs the handlers of `id` with its record or null. An id without handlers is dropped.
    void Dispatch(int32_t id, const void* record) const;

private:
    struct Entry {
        Token token;
        std::function<void(const void*)> handler;
    };

    std::unordered_map<int32_t, std::vector<Entry>> _netMessage_EventList;
    Token _lastToken = 0;
};

} // namespace solvarin
