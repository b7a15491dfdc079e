#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solvarin {

/// A level of the market's filter: `Type` 1 for equipment, 2 for other items.
struct Ky_Gui_Sort_Data {
    std::string Title;
    std::int32_t IdSort = 0;
    std::int32_t Type = 0;

    JSON_FIELDS(Title, IdSort, Type)
};

/// The server answers a list's requests in the order they were asked, and each answer replaces the list. An answer
/// to a request that a later one has superseded is dropped, so that the list and its page count follow the last
/// request.
class LatestAnswer {
public:
    void Asked() { ++_waiting; }

    /// For each answer as it comes: whether it answers the latest request. One that nobody asked for counts as latest.
    bool IsLatest() {
        _waiting = _waiting > 0 ? _waiting - 1 : 0;
        return _waiting == 0;
    }

    /// The answers that are still to come will find the screen closed.
    void Forget() { _waiting = 0; }

private:
    int _waiting = 0;
};

/// A typed asking price: none when it is no number; below 2 it becomes 1.
std::optional<std::int64_t> ReadKyGuiPrice(std::string_view typed);

/// A typed count: none when it is no number; it is held to `most`, and below 2 it becomes 1.
std::optional<std::int32_t> ReadKyGuiCount(std::string_view typed, std::int32_t most);

} // namespace solvarin
