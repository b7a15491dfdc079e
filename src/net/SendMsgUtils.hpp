#pragma once

#include "net/ToTarget.hpp"
#include "protocol/OrderedMap.hpp"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

/// The request catalogue. A request checks nothing, waits for nothing, and is dropped while the connection is down.
/// Positions are world units x 100.
namespace solvarin::SendMsgUtils {

/// An argument that may be given as a number or as a member of one of the game's enumerations.
struct EnumValue {
    constexpr EnumValue(int32_t number) : value(number) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    constexpr EnumValue(Enum member) : value(static_cast<int32_t>(member)) {}

    constexpr operator int32_t() const { return value; }

    int32_t value;
};

/// One function for each row of the request table, `protocol/RequestTable.inc`, where each is described: it fills
/// the row's record from its parameters and sends it.
#define REQUEST(name, record, family, number, parameters, ...) void name parameters;
#define REQUEST_LOADING REQUEST
#define REQUEST_AS(function, name, record, family, number, parameters, ...) void function parameters;
#define REQUEST_BY_HAND REQUEST
#include "protocol/RequestTable.inc"
#undef REQUEST_BY_HAND
#undef REQUEST_AS
#undef REQUEST_LOADING
#undef REQUEST

} // namespace solvarin::SendMsgUtils
