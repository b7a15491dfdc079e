#pragma once

#include "protocol/RecordsFwd.hpp"

#include <compare>
#include <cstdint>

namespace solvarin {

/// The address of a request: its family and its number within the family.
struct RequestPair {
    int32_t code = 0;
    int32_t type = 0;

    auto operator<=>(const RequestPair&) const = default;
};

/// A pair that remembers the record its request carries.
template <class Record>
struct RequestId : RequestPair {
    constexpr RequestId(int32_t family, int32_t number) : RequestPair{family, number} {}
};

/// The requests, named after the `SendMsgUtils` functions that send them, from the request table.
namespace Request {

#define REQUEST(name, record, family, number, ...) inline constexpr RequestId<record> name{family, number};
#define REQUEST_LOADING REQUEST
#define REQUEST_AS(function, ...) REQUEST(__VA_ARGS__)
#define REQUEST_BY_HAND REQUEST
#include "protocol/RequestTable.inc"
#undef REQUEST_BY_HAND
#undef REQUEST_AS
#undef REQUEST_LOADING
#undef REQUEST

} // namespace Request
} // namespace solvarin
