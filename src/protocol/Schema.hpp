#pragma once

#include "protocol/RecordsFwd.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace solvarin {

/// One member of a record.
struct FieldSchema {
    uint32_t tag;
    std::string_view name;
    const Schema* type;
    void* (*locate)(void* record);

    void* In(void* record) const { return locate(record); }
    const void* In(const void* record) const { return locate(const_cast<void*>(record)); }
};

/// Describes a record, or the type of one of its members, at run time. One codec walks these tables for all records.
struct Schema {
    enum class Kind { Int32, Int64, Bool, Float, String, Record, Optional, List, Map };

    Kind kind;
    /// The size of one value, not counting what it points to.
    std::size_t bytes = 0;

    // Record
    std::string_view name;
    std::span<const FieldSchema> fields; ///< by ascending tag
    std::shared_ptr<void> (*create)();

    // Optional, List and Map
    const Schema* element;
    std::size_t (*size)(const void* container);
    const void* (*at)(const void* container, std::size_t index);
    /// Returns the element to fill: a new one in a list, the one under `key` in a map, the only one in an optional.
    void* (*add)(void* container, int64_t key);

    // Map
    const Schema* key;
    int64_t (*keyAt)(const void* container, std::size_t index);
};

/// The schema of every record.
std::span<const Schema* const> AllRecords();

} // namespace solvarin
