#include "sandbox/store/Catalogues.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/BundleFormat.hpp"

#include <fmt/format.h>
#include <zip.h>

namespace solvarin::sandbox {
namespace {

std::string ReadEntry(zip_t* archive, const std::string& name) {
    zip_stat_t entry;
    if (!archive || zip_stat(archive, name.c_str(), 0, &entry) != 0) {
        return {};
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    return file && zip_fread(file.get(), bytes.data(), bytes.size()) >= 0 ? bytes : std::string();
}

} // namespace

Json Catalogues::Read(std::string_view name) const {
    const auto file = _bundleFolder / fmt::format("{}json", BundleFormat::BundlePrefix);
    const std::unique_ptr<zip_t, void (*)(zip_t*)> bundle(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    const std::string index = ReadEntry(bundle.get(), BundleFormat::IndexEntry);

    const std::string pathColumn = fmt::format("\t{}\t", AssetPath::Key(fmt::format("@Json/{}", name)));
    const std::size_t path = index.find(pathColumn);
    if (path == std::string::npos) {
        return {};
    }
    const std::size_t blob = path + pathColumn.size();
    return Json::Parse(ReadEntry(bundle.get(), index.substr(blob, index.find('\t', blob) - blob)));
}

} // namespace solvarin::sandbox
