#pragma once

#include "core/catalogues/Catalogues.hpp"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace solvarin {

/// Reads a catalogue into a map by one field of its rows. A key that occurs twice throws.
template <class Map, class Row = typename Map::mapped_type>
Map ReadKeyedCatalogue(std::string_view name, typename Map::key_type Row::* field) {
    Map rows;
    for (Row& row : UtilityCode::GetListDataJson<Row>(name)) {
        const auto key = row.*field;
        if (rows.contains(key)) {
            throw std::runtime_error(fmt::format("The catalogue \"{}\" has the key {} twice", name, key));
        }
        rows[key] = std::move(row);
    }
    return rows;
}

} // namespace solvarin
