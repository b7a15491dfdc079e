#include "core/catalogues/Catalogues.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"

namespace solvarin::UtilityCode {

std::string GetTextJson(std::string_view name) {
    std::optional<AssetData> data =
        Assets::Read(fmt::format("Assets/AssetBundles/Resource/Json/{}.json", name), AssetKind::Json);
    if (!data) {
        throw JsonError(fmt::format("there is no catalogue {}", name));
    }
    return std::move(data->bytes);
}

void FailCatalogue(std::string_view name, const JsonError& error) {
    const std::string message = fmt::format("The catalogue {} does not parse: {}", name, error.what());
    Log::Write(LogLevel::Error, message);
    throw JsonError(message);
}

} // namespace solvarin::UtilityCode
