#pragma once

#include <string>
#include <string_view>

/// The rules of asset paths, shared by the client and the packer (docs/CONTENT.md).
namespace solvarin::AssetPath {

/// What every path into a bundle begins with; "@" is short for it.
inline constexpr std::string_view BundleRoot = "Assets/AssetBundles/Resource/";

/// The one spelling that all spellings of a path share: lower case, short prefix, no extension.
std::string Key(std::string_view path);

/// The same into a buffer that the caller reuses.
void Key(std::string_view path, std::string& key);

/// The lower-case name of the bundle that serves `path`; empty for a built-in path.
std::string BundleOf(std::string_view path);

/// Whether `name` is made of lower-case letters, digits, "_" and "-" only, and so is safe in a file name or an address.
bool IsBundleName(std::string_view name);

/// The path that `reference` means inside `source`, a file under `content/`. Only "./x" and "../x" change.
std::string Resolve(std::string_view source, std::string_view reference);

/// ASCII lower case, as bundle names and keys are written.
std::string Lower(std::string_view text);

} // namespace solvarin::AssetPath
