#pragma once

#include "engine/base/Log.hpp"
#include "net/HandlerTable.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"

#include <string_view>

namespace solvarin {

/// Wraps the handler of news about the map or its units. During a join, such news waits its turn until the map stands.
/// Whatever else writes the same state must wait too, or the older news would win.
///
///     table.On(CMDClient::RENEW_ENEMY, AfterJoin(RenewEnemy));
template <class Handler>
auto AfterJoin(Handler handler) {
    return [handler](const auto& record) {
        if (MapJoin& join = Game().Join(); join.IsJoining()) {
            join.Postpone({&join, [handler, record] { handler(record); }});
        } else {
            handler(record);
        }
    };
}

/// The forms of `HandlerTable` for messages that concern the world: outside the world scene they are dropped.
class WorldHandlerTable {
public:
    explicit WorldHandlerTable(HandlerTable& table) : _table(table) {}

    /// A message without a record is ignored.
    template <class Record, class Handler>
    void On(MessageId<Record> id, Handler handler) {
        _table.On(id, InWorld(handler));
    }

    /// For a record whose default is real news, such as a zero or an empty list.
    template <class Record, class Handler>
    void OnOrDefault(MessageId<Record> id, Handler handler) {
        _table.OnOrDefault(id, InWorld(handler));
    }

    template <class Record, class Handler>
    void OnOptional(MessageId<Record> id, Handler handler) {
        _table.OnOptional(id, InWorld(handler));
    }

    template <class Handler>
    void OnAny(std::int32_t id, Handler handler) {
        _table.OnAny(id, InWorld(handler));
    }

    void Ignore(std::int32_t id) { _table.Ignore(id); }

    /// For a message that is only noted in the log. `note` is a literal.
    void Note(std::int32_t id, std::string_view note) {
        _table.OnAny(id, [note] { Log::Write(LogLevel::Info, note); });
    }

private:
    template <class Handler>
    static auto InWorld(Handler handler) {
        return [handler](const auto&... record) {
            if (GameManager::Instance()) {
                handler(record...);
            }
        };
    }

    HandlerTable& _table;
};

} // namespace solvarin
