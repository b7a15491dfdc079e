#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files at a time. Safe from any thread.
namespace solvarin::Files {

inline constexpr std::size_t DefaultLimit = std::size_t{256} << 20;

enum class Durability {
    /// What can be made or fetched again: a power cut may lose or damage it.
    Cache,
    /// The player's own: flushed to the disk, and readable by its owner alone.
    Personal,
};

/// None if the file is absent, unreadable or larger than `limit` bytes.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit = DefaultLimit);

/// Replaces the file in one step, making its folders: a reader, or a kill, finds the old content or the new.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes, Durability durability);

/// Renames a file that cannot be understood to "<name>.damaged", out of the way but not lost.
void SetAside(const std::filesystem::path& file);

} // namespace solvarin::Files
