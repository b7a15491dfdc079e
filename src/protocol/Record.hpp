#pragma once

#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvarin {

/// Selects a record's member by its tag. Using a tag twice in one record does not compile.
template <int Number>
struct FieldTag {
    static_assert(Number <= 40, "Raise this limit together with HighestTag in Schema.cpp");
};

} // namespace solvarin

/// Declares a member of a record with its wire tag: `int32_t PB_FIELD(1, Value);`.
/// The record stays a plain aggregate. A nested record is a `std::optional`; lists of integers travel packed.
#define PB_FIELD(tag, name)                                              \
    name{};                                                              \
    template <class Self, class Describer>                               \
    static constexpr auto Describe(FieldTag<tag>, Describer describer) { \
        return describer.template operator()<&Self::name>(tag, #name);   \
    }
