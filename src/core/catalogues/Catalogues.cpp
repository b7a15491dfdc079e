/*
 * Finds catalogues by name among the JSON assets, and turns a missing or malformed one into a
 * JsonError that names it.
 */
#include "core/catalogues/Catalogues.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"

namespace solvarin::UtilityCode {

namespace {

// A folder in the name carries over: "Shop/a" gives Assets/AssetBundles/Resource/Json/Shop/a.json.
std::string PathOf(std::string_view name) {
    return fmt::format("Assets/AssetBundles/Resource/Json/{}.json", name);
}

} // namespace

std::string GetTextJson(std::string_view name) {
    std::optional<AssetData> data = Assets::Read(PathOf(name), AssetKind::Json);
    if (!data) {
        throw JsonError(fmt::format("there is no catalogue {}", name));
    }
    return std::move(data->bytes);
}

bool HasCatalogue(std::string_view name) {
    return Assets::Exists(PathOf(name), AssetKind::Json);
}

void FailCatalogue(std::string_view name, const JsonError& error) {
    const std::string message = fmt::format("The catalogue {} does not parse: {}", name, error.what());
    Log::Write(LogLevel::Error, message);
    // Replaces the parser's error, caught in GetDataJson, with one that carries the catalogue's
    // name.
    throw JsonError(message);
}

} // namespace solvarin::UtilityCode
