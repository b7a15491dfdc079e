#pragma once

#include "core/catalogues/Catalogues.hpp"
#include "engine/base/Log.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace solvarin {

/// A catalogue that is read on first use and kept; its rows then stay where they are, in the catalogue's order.
/// One that is missing or damaged is logged once and has no rows. Given its key field, it finds rows by key:
///
///     LazyCatalogue<MapInfo> maps{"MapInfo_Client", &MapInfo::IdMap};
///     const MapInfo* map = maps.Find(id);     // null when the catalogue lacks it
///     const MapInfo& shown = maps.Get(id);    // a logged stand-in when it lacks it
///
/// Screens read catalogues through one of these, kept by a part of the game or a `Service`, never by parsing.
template <class Row, class Key = std::int32_t>
class LazyCatalogue {
public:
    /// `name` is a literal.
    explicit LazyCatalogue(std::string_view name, Key Row::* key = nullptr) : _name(name), _key(key) {}

    std::string_view Name() const { return _name; }

    const std::vector<Row>& Rows() {
        if (!_rows) {
            Read();
        }
        return *_rows;
    }

    /// The row of that key, or null. The first of two rows with one key wins.
    const Row* Find(const Key& key) {
        Rows();
        const auto index = _index.find(key);
        return index == _index.end() ? nullptr : &(*_rows)[index->second];
    }

    /// The row of that key; for a key that the catalogue lacks, a row of defaults with that key, logged once.
    const Row& Get(const Key& key) {
        if (const Row* row = Find(key)) {
            return *row;
        }
        const auto [standIn, isNew] = _standIns.try_emplace(key);
        if (isNew) {
            if (_key) {
                standIn->second.*_key = key;
            }
            Log::Warning("The catalogue {} has no row {}; a blank one stands in", _name, key);
        }
        return standIn->second;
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
    void Read() {
        try {
            _rows = UtilityCode::GetListDataJson<Row>(_name);
        } catch (const JsonError&) {
            _rows.emplace();
        }
        if (!_key) {
            return;
        }
        for (std::size_t index = 0; index < _rows->size(); ++index) {
            const Key& key = (*_rows)[index].*_key;
            if (!_index.try_emplace(key, index).second) {
                Log::Warning("The catalogue {} has the key {} twice; the first row is kept", _name, key);
            }
        }
    }

    std::string_view _name;
    Key Row::* _key;
    std::optional<std::vector<Row>> _rows;
    std::map<Key, std::size_t> _index;
    std::map<Key, Row> _standIns;
};

} // namespace solvarin
