#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace solvarin {

/// The protected store of secrets: `Service<Credentials>()`. It uses the desktop's Secret Service. Where there is
/// none, or `Folders` is self-contained, it uses a file encrypted under a random key that only its owner can read;
/// that keeps secrets from a glance or a search, not from anyone who can read both files.
class Credentials {
public:
    Credentials();

    /// Empty when absent. A value that an earlier installation left in the preferences under this name moves here.
    std::string Get(std::string_view name);

    /// An empty value erases the entry. Returns whether it has been stored.
    bool Set(std::string_view name, std::string_view value);

    void DeleteAll();

private:
    using Secrets = std::map<std::string, std::string, std::less<>>;

    Secrets ReadFile() const;
    bool WriteFile(const Secrets& secrets) const;

    std::filesystem::path _file;
    std::filesystem::path _keyFile;
    bool _usesKeyring;
};

} // namespace solvarin
