#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

// Tuples and lists that many messages share; what their values mean depends on the message.

/// One value.
template <class T>
struct PBValue {
    T PB_FIELD(1, Value);
};

/// A value under a key.
template <class K, class V>
struct PBKeyValue {
    K PB_FIELD(1, Key);
    V PB_FIELD(2, Value);
};

template <class A, class B>
struct PBPair {
    A PB_FIELD(1, Value1);
    B PB_FIELD(2, Value2);
};

template <class A, class B, class C>
struct PBTriple {
    A PB_FIELD(1, Value1);
    B PB_FIELD(2, Value2);
    C PB_FIELD(3, Value3);
};

// `PBInt`, `PBIntInt`, `PBIntLongInt` and the other tuples that RecordsFwd.hpp names are these templates.

struct PBBoolIntLong {
    bool PB_FIELD(1, State);
    int32_t PB_FIELD(2, Point);
    int64_t PB_FIELD(3, Time);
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
