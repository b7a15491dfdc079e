#include "sandbox/store/Catalogues.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/Bundle.hpp"
#include "engine/assets/BundleFormat.hpp"

#include <fmt/format.h>

namespace solvarin::sandbox {

Json Catalogues::Read(std::string_view name) const {
    const std::string path = fmt::format("@Json/{}", name);
    const Bundle bundle(_bundleFolder / fmt::format("{}{}", BundleFormat::BundlePrefix, AssetPath::BundleOf(path)));
    const Bundle::Entries& catalogues = bundle.EntriesOf(AssetKind::Json);
    const auto found = catalogues.find(AssetPath::Key(path));
    return found == catalogues.end() ? Json() : Json::Parse(bundle.Read(found->second).bytes);
}

} // namespace solvarin::sandbox
