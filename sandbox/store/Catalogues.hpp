#pragma once

#include "engine/assets/Json.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace solvarin::sandbox {

/// The catalogues that the client is served, read from the packed bundle so that both sides see the same rows.
class Catalogues {
public:
    explicit Catalogues(std::filesystem::path bundleFolder) : _bundleFolder(std::move(bundleFolder)) {}

    /// The rows of a catalogue as records with `JSON_FIELDS`, read on first use; empty if there is no such catalogue.
    template <class Row>
    const std::vector<Row>& Rows(const std::string& name) {
        std::shared_ptr<void>& rows = _tables[{name, typeid(Row)}];
        if (!rows) {
            rows = std::make_shared<std::vector<Row>>(Read(name).As<std::vector<Row>>());
        }
        return *static_cast<const std::vector<Row>*>(rows.get());
    }

    /// The first row whose `key` member equals `value`, or null: `Find("item_info", &ItemInfo::id, 40)`.
    template <class Row, class Key, class Value>
    const Row* Find(const std::string& name, Key Row::* key, const Value& value) {
        for (const Row& row : Rows<Row>(name)) {
            if (row.*key == value) {
                return &row;
            }
        }
        return nullptr;
    }

    /// Null if there is no such catalogue.
    Json Read(std::string_view name) const;

private:
    std::filesystem::path _bundleFolder;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> _tables;
};

} // namespace solvarin::sandbox
