#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace solvarin {

class Bundle;

/// The 128-bit version of a bundle. It can only hold hexadecimal digits, so it is safe in a file name.
class VersionHash {
public:
    /// None unless `text` is exactly 32 hexadecimal digits.
    static std::optional<VersionHash> Parse(std::string_view text);

    /// In lower case.
    const std::string& Digits() const { return _digits; }

private:
    explicit VersionHash(std::string digits) : _digits(std::move(digits)) {}

    std::string _digits;
};

/// The disk would not keep a download: the data folder cannot be written, or is full.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A download that is the very file that the data server lists, and no bundle: its index cannot be read. Fetching
/// it again brings the same file; the server must mend it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Downloaded bundles on disk, one version of each. A version is the digest of its file, which is checked both
/// before a download is kept and whenever it is opened. Names must pass `AssetPath::IsBundleName`.
namespace BundleCache {

inline constexpr std::size_t MaxBundleBytes = std::size_t{256} << 20;

/// Null when this version is not there. A damaged entry is removed and counts as not there.
std::shared_ptr<Bundle> Open(std::string_view name, const VersionHash& version);

/// Keeps a download in place of any other version and opens it. Throws, keeping nothing, unless it is that version;
/// a `StorageError` when it cannot be written.
std::shared_ptr<Bundle> Store(std::string_view name, const VersionHash& version, std::string_view bytes);

/// Removes every bundle. One that is open stays readable.
void Clear();

} // namespace BundleCache
} // namespace solvarin
