#pragma once

#include "core/catalogues/Catalogues.hpp"

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace solvarin {

/// A catalogue that is read on first use; its rows then stay where they are.
/// One that is missing or damaged is logged once and has no rows.
template <class Row>
class LazyCatalogue {
public:
    /// `name` is a literal.
    explicit LazyCatalogue(std::string_view name) : _name(name) {}

    const std::vector<Row>& Rows() {
        if (!_rows) {
            try {
                _rows = UtilityCode::GetListDataJson<Row>(_name);
            } catch (const JsonError&) {
                _rows.emplace();
            }
        }
        return *_rows;
    }

    /// The first row with that value in the field, or null.
    template <class Field>
    const Row* Find(Field Row::* field, const std::type_identity_t<Field>& value) {
        for (const Row& row : Rows()) {
            if (row.*field == value) {
                return &row;
            }
        }
        return nullptr;
    }

private:
    std::string_view _name;
    std::optional<std::vector<Row>> _rows;
};

} // namespace solvarin
