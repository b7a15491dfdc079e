/*
 * Generates the request functions by including the request table with macros that turn each row
 * into a function body. A row's parameter list is one parenthesised argument, so its commas do not
 * split it, and the remaining arguments become the record's initialisers. Rows marked as sent by
 * hand expand to nothing here, and their bodies follow the table. Movement paths also need
 * `EncodeWayPoint`, which turns float coordinates into integers.
 */
#include "net/SendMsgUtils.hpp"

#include "core/Config.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "protocol/records/LoginRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solvarin::SendMsgUtils {
namespace {

/// World units x 1000, truncated and saturating. The server expects +infinity as the lowest number.
int32_t EncodeWayPoint(float coordinate) {
    using Limits = std::numeric_limits<int32_t>;
    // 1.0625 gives 1062.5 and is sent as 1062; -1.0625 gives -1062, since the cast truncates
    // towards zero.
    const float scaled = coordinate * 1000.0f;
    // NaN has to leave before the clamp, which would let it through to a cast with undefined
    // behaviour.
    if (std::isnan(scaled)) {
        return 0;
    }
    // Catches both infinities, and also finite coordinates so large that the multiplication
    // overflows a float.
    if (std::isinf(scaled)) {
        return Limits::min();
    }
    // Clamps as double because the largest `int32_t` has no exact float: it would round up to
    // 2147483648 and overflow in the cast. A coordinate of 3000000 scales to 3000000000 and is
    // sent as 2147483647.
    return static_cast<int32_t>(std::clamp<double>(scaled, Limits::min(), Limits::max()));
}

} // namespace

// The bodies of the table's rows: each fills its record from its parameters, in the order of the record's fields.
#define REQUEST(name, record, family, number, parameters, ...) \
    void name parameters {                                     \
        SendMessage(Request::name, record{__VA_ARGS__});       \
    }
// The overlay opens before the request goes out. A row without initialisers yields an empty
// record, which for `NoRecord` selects the overload with an empty payload.
#define REQUEST_LOADING(name, record, family, number, parameters, ...) \
    void name parameters {                                             \
        OpenLoadingOverlay();                                          \
        SendMessage(Request::name, record{__VA_ARGS__});               \
    }
// Keeps the function name apart from the request name, so that overloads of one function can send
// different ids.
#define REQUEST_AS(function, name, record, family, number, parameters, ...) \
    void function parameters {                                              \
        SendMessage(Request::name, record{__VA_ARGS__});                    \
    }
// Must swallow its row entirely; a generated body would clash with the handwritten one below.
#define REQUEST_BY_HAND(...)
#include "protocol/RequestTable.inc"
#undef REQUEST_BY_HAND
#undef REQUEST_AS
#undef REQUEST_LOADING
#undef REQUEST

// The rows that are sent by hand.

void SendDataMove(const std::vector<ToTarget>& listData) {
    // The points keep the order of the list, and their time and type pass through unchanged. An
    // empty list still sends a request, with no points in it.
    DataMovePB path;
    for (const ToTarget& point : listData) {
        path.Datas.push_back({.Cx = EncodeWayPoint(point.LocationX),
                              .Cy = EncodeWayPoint(point.LocationY),
                              .Time = point.ArrivalTime,
                              .Type = point.Type});
    }
    SendMessage(Request::SendDataMove, path);
}

void SendJoinVongQuay(EnumValue type) {
    // The payload is a bare number instead of a record, which the macros above cannot produce.
    SendBareInt(Request::SendJoinVongQuay, type);
}

void ChonPhuSTPK() {
    constexpr int32_t Blessing = 30;
    SendMessage(Request::ChonPhuSTPK, {.Value = Blessing});
}

} // namespace solvarin::SendMsgUtils
