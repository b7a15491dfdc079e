#include "engine/platform/Preferences.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace solvarin {
namespace {

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// JSON tells 1 from 1.0, which is all the typing that the store needs.
std::optional<Preferences::Value> FromJson(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
        return value.get<float>();
    }
    return std::nullopt;
}

} // namespace

Preferences::Preferences() : _file(Service<Folders>().Settings() / "preferences.json") {
    Refresh();
    Engine::Current().On(Phase::EndOfFrame).Add(this, &Preferences::Save);
}

Preferences::~Preferences() {
    Guarded("saving the preferences", [this] { Save(); });
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(_values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(_values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    if (const auto known = _values.find(key); known == _values.end() || known->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changedKeys.emplace(key);
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _changedKeys.emplace(key);
    }
}

void Preferences::DeleteAll() {
    Refresh();
    for (const auto& [key, value] : _values) {
        _changedKeys.insert(key);
    }
    _values.clear();
}

void Preferences::Save() {
    if (_changedKeys.empty()) {
        return;
    }
    Refresh();
    _changedKeys.clear();
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& typed) { document[key] = typed; }, value);
    }
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!Files::Write(_file, text, Files::Durability::Personal)) {
        Log::Error("Cannot write {}", _file.string());
    }
}

void Preferences::Refresh() {
    Values merged = ReadFile();
    ApplyChangesTo(merged);
    _values = std::move(merged);
}

/// Without a usable file, what is in memory is all there is.
Preferences::Values Preferences::ReadFile() const {
    const std::optional<std::string> text = Files::Read(_file);
    if (!text) {
        return _values;
    }
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning("{} is damaged and has been set aside", _file.string());
        Files::SetAside(_file);
        return _values;
    }
    Values values;
    for (const auto& item : document.items()) {
        if (std::optional<Value> value = FromJson(item.value())) {
            values.emplace(item.key(), std::move(*value));
        }
    }
    return values;
}

void Preferences::ApplyChangesTo(Values& values) const {
    for (const std::string& key : _changedKeys) {
        if (const auto changed = _values.find(key); changed != _values.end()) {
            values.insert_or_assign(key, changed->second);
        } else {
            values.erase(key);
        }
    }
}

} // namespace solvarin
