#pragma once

#include "engine/assets/Json.hpp"

#include <string>
#include <string_view>
#include <vector>

// The readers of the JSON catalogues in the bundle "json". A name may hold a folder: "Shop/shop_vat_pham_info".
// Nothing is cached. A catalogue that is missing or does not parse is logged by name, and throws a `JsonError`.
namespace solvarin::UtilityCode {

std::string GetTextJson(std::string_view name);

/// Whether a mounted bundle serves the catalogue; nothing is read or logged.
bool HasCatalogue(std::string_view name);

[[noreturn]] void FailCatalogue(std::string_view name, const JsonError& error);

template <class T>
T GetDataJson(std::string_view name) {
    const std::string text = GetTextJson(name);
    try {
        return Json::Parse(text).As<T>();
    } catch (const JsonError& error) {
        FailCatalogue(name, error);
    }
}

template <class T>
std::vector<T> GetListDataJson(std::string_view name) {
    return GetDataJson<std::vector<T>>(name);
}

/// A catalogue of the lucky wheels.
template <class T>
std::vector<T> GetListDataVongQuayJson(std::string_view name) {
    return GetListDataJson<T>("VongQuay/" + std::string(name));
}

} // namespace solvarin::UtilityCode
