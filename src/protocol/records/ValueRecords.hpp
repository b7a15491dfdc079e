#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

// Tuples and lists that many messages share; what their values mean depends on the message.

struct PBInt {
    int32_t PB_FIELD(1, Value);
};

struct PBLong {
    int64_t PB_FIELD(1, Value);
};

struct PBString {
    std::string PB_FIELD(1, Value);
};

struct PBFloat {
    float PB_FIELD(1, Value);
};

struct PBBool {
    bool PB_FIELD(1, Value);
};

struct PBIntInt {
    int32_t PB_FIELD(1, Key);
    int32_t PB_FIELD(2, Value);
};

struct PBIntLong {
    int32_t PB_FIELD(1, Key);
    int64_t PB_FIELD(2, Value);
};

struct PBIntString {
    int32_t PB_FIELD(1, Key);
    std::string PB_FIELD(2, Value);
};

struct PBIntBool {
    int32_t PB_FIELD(1, Value1);
    bool PB_FIELD(2, Value2);
};

struct PBLongLong {
    int64_t PB_FIELD(1, Key);
    int64_t PB_FIELD(2, Value);
};

struct PBLongString {
    int64_t PB_FIELD(1, Key);
    std::string PB_FIELD(2, Value);
};

struct PBLongBool {
    int64_t PB_FIELD(1, Value1);
    bool PB_FIELD(2, Value2);
};

struct PBBoolBool {
    bool PB_FIELD(1, Value1);
    bool PB_FIELD(2, Value2);
};

struct PBStringString {
    std::string PB_FIELD(1, Value1);
    std::string PB_FIELD(2, Value2);
};

struct PBIntIntInt {
    int32_t PB_FIELD(1, Value1);
    int32_t PB_FIELD(2, Value2);
    int32_t PB_FIELD(3, Value3);
};

struct PBIntIntLong {
    int32_t PB_FIELD(1, Value1);
    int32_t PB_FIELD(2, Value2);
    int64_t PB_FIELD(3, Value3);
};

struct PBIntLongInt {
    int32_t PB_FIELD(1, Value1);
    int64_t PB_FIELD(2, Value2);
    int32_t PB_FIELD(3, Value3);
};

struct PBIntLongLong {
    int32_t PB_FIELD(1, Value1);
    int64_t PB_FIELD(2, Value2);
    int64_t PB_FIELD(3, Value3);
};

struct PBIntIntBool {
    int32_t PB_FIELD(1, Value1);
    int32_t PB_FIELD(2, Value2);
    bool PB_FIELD(3, Value3);
};

struct PBLongBoolInt {
    int64_t PB_FIELD(1, Value1);
    bool PB_FIELD(2, Value2);
    int32_t PB_FIELD(3, Value3);
};

struct PBBoolIntLong {
    bool PB_FIELD(1, State);
    int32_t PB_FIELD(2, Point);
    int64_t PB_FIELD(3, Time);
};

struct PBStringStringString {
    std::string PB_FIELD(1, Value1);
    std::string PB_FIELD(2, Value2);
    std::string PB_FIELD(3, Value3);
};

struct PBIntIntIntInt {
    int32_t PB_FIELD(1, Value1);
    int32_t PB_FIELD(2, Value2);
    int32_t PB_FIELD(3, Value3);
    int32_t PB_FIELD(4, Value4);
};

struct PBIntIntIntIntInt {
    int32_t PB_FIELD(1, Value1);
    int32_t PB_FIELD(2, Value2);
    int32_t PB_FIELD(3, Value3);
    int32_t PB_FIELD(4, Value4);
    int32_t PB_FIELD(5, Value5);
};

struct PBListInt {
    std::vector<int32_t> PB_FIELD(1, Lists);
};

struct PBListLong {
    std::vector<int64_t> PB_FIELD(1, Lists);
};

struct ListLongPB {
    std::vector<int64_t> PB_FIELD(1, Lists);
};

struct PBListIntById {
    std::vector<int32_t> PB_FIELD(1, Lists);
    int64_t PB_FIELD(2, Id);
};

struct PBListIntInt {
    std::vector<PBIntInt> PB_FIELD(1, Lists);
};

struct PBListIntLong {
    std::vector<PBIntLong> PB_FIELD(1, Lists);
};

struct PBListIntString {
    std::vector<PBIntString> PB_FIELD(1, Lists);
};

struct ListPBLongString {
    std::vector<PBLongString> PB_FIELD(1, Lists);
};

/// Item id to item state.
struct MapLongIntPB {
    OrderedMap<int64_t, int32_t> PB_FIELD(1, Maps); ///< item id to its new `ItemState`
};

/// Item type to time.
struct MapIntLongPB {
    OrderedMap<int32_t, int64_t> PB_FIELD(1, Maps); ///< item type to its time value
};

/// Int to int.
struct MapIntIntPB {
    /// Skill id to cooldown (331); slot index to skill id (2, 18), (2, 20).
    OrderedMap<int32_t, int32_t> PB_FIELD(1, Maps);
};

} // namespace solvarin
