#pragma once

#include "tools/pack/Plan.hpp"

namespace solvarin::pack {

/// The blobs of some items, made on all cores. Costly ones are kept by digest in a folder that any number of
/// checkouts and builds may share at once.
class Blobs {
public:
    /// Faults are added to `errors`.
    Blobs(const std::vector<const Item*>& items, const std::filesystem::path& cache, std::set<std::string>& errors);

    const std::string& Of(const Item& item) const { return _byDigest.at(item.digest); }

private:
    std::map<std::string, std::string> _byDigest;
};

} // namespace solvarin::pack
