#pragma once

#include "engine/base/Object.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace solvarin {

/// The typed key-value store of the player's choices: `Service<Preferences>()`. A key that holds another type reads
/// as absent. Changes reach the disk at the end of their frame, merged with those of other running clients.
class Preferences : public Object {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    Preferences();
    ~Preferences() override;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the changes now.
    void Save();

    /// Takes in what other running clients have saved. Unsaved changes stay.
    void Refresh();

private:
    void Set(std::string_view key, Value value);
    Values ReadFile() const;
    void ApplyChangesTo(Values& values) const;

    std::filesystem::path _file;
    Values _values;
    std::set<std::string, std::less<>> _changedKeys;
};

} // namespace solvarin
