/*
 * Turns the many spellings of an asset path into one key, and relative references into full paths.
 * Key does the main work: BundleOf reads the bundle's name off its result. Resolve works on the
 * paths of source files instead and leaves their case and extension alone. The functions share no
 * state.
 */
#include "engine/assets/AssetPath.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

namespace solvarin::AssetPath {
namespace {

constexpr std::string_view LowerBundleRoot = "assets/assetbundles/resource/";
constexpr std::string_view LowerBuiltinRoot = "assets/resources/";
constexpr std::string_view BundleSources = "bundles/";
constexpr std::string_view BuiltinSources = "builtin/";
constexpr std::array<std::string_view, 10> Extensions{".prefab", ".asset", ".png", ".spriteatlas", ".json",
                                                      ".mp3",    ".mat",   ".ttf", ".xml",         ".svg"};

char LowerLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Cuts at most one known extension that stops right before `end`; whatever follows `end` moves up.
void EraseExtensionBefore(std::string& key, std::size_t end) {
    const std::string_view file(key.data(), end);
    for (const std::string_view extension : Extensions) {
        if (file.ends_with(extension)) {
            key.erase(end - extension.size(), extension.size());
            return;
        }
    }
}

} // namespace

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

// The prefixes are compared after lowering, so their case does not matter.
// "Assets/AssetBundles/Resource/Enemy/Sheet.png#Idle" becomes "@enemy/sheet.png#idle" and then
// "@enemy/sheet/idle".
void Key(std::string_view path, std::string& key) {
    key.assign(path);
    std::ranges::transform(key, key.begin(), LowerLetter);
    if (key.starts_with(LowerBundleRoot)) {
        key.replace(0, LowerBundleRoot.size(), "@");
    } else if (key.starts_with(LowerBuiltinRoot)) {
        key.erase(0, LowerBuiltinRoot.size());
    }
    EraseExtensionBefore(key, key.size());
    if (const std::size_t member = key.find('#'); member != std::string::npos) {
        // One character replaces one, so `member` still marks the end of the file name for the cut
        // below.
        key[member] = '/';
        EraseExtensionBefore(key, member);
    }
}

std::string Key(std::string_view path) {
    std::string key;
    Key(path, key);
    return key;
}

std::string BundleOf(std::string_view path) {
    const std::string key = Key(path);
    if (!key.starts_with('@')) {
        return {};
    }
    // Without a slash, as in "@enemy", npos - 1 is still past the end and substr takes the rest.
    return key.substr(1, key.find('/') - 1);
}

bool IsBundleName(std::string_view name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == std::string_view::npos;
}

std::string Resolve(std::string_view source, std::string_view reference) {
    if (!reference.starts_with("./") && !reference.starts_with("../")) {
        return std::string(reference);
    }
    // From "bundles/enemy/ui/a.json", "../b.png" leads to "bundles/enemy/b.png", which is then
    // shortened to "@enemy/b.png".
    std::string file = (std::filesystem::path(source).parent_path() / reference).lexically_normal().generic_string();
    if (file.starts_with(BundleSources)) {
        file.replace(0, BundleSources.size(), "@");
    } else if (file.starts_with(BuiltinSources)) {
        file.erase(0, BuiltinSources.size());
    }
    return file;
}

} // namespace solvarin::AssetPath
