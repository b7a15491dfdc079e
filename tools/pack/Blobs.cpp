/*
 * Makes the blobs of a list of items on several threads and keeps them by digest. The constructor
 * reserves a slot for each distinct digest, then lets the workers draw jobs from a shared counter,
 * and returns when all have finished.
 */
#include "tools/pack/Blobs.hpp"

#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"

#include <atomic>
#include <mutex>
#include <thread>

namespace solvarin::pack {
namespace {

/// A cache entry begins with the digest of the rest, so a damaged one is made again.
std::string MakeOrRecall(const Item& item, const std::filesystem::path& cache) {
    if (!item.IsCostly()) {
        return item.make();
    }
    const std::filesystem::path file = cache / item.digest.substr(0, 2) / item.digest;
    const std::string entry = Files::Read(file).value_or("");
    // Cuts off as many characters as the item's digest has, so both digests must be of one length.
    // The minimum keeps `substr` from throwing on a short or missing entry.
    std::string blob = entry.substr(std::min(item.digest.size(), entry.size()));
    if (!entry.starts_with(BundleFormat::Digest(blob))) {
        blob = item.make();
        // A cache that cannot be written only costs time.
        std::ignore = Files::Write(file, BundleFormat::Digest(blob) + blob, Files::Durability::Cache);
    }
    return blob;
}

} // namespace

Blobs::Blobs(const std::vector<const Item*>& items, const std::filesystem::path& cache, std::set<std::string>& errors) {
    std::vector<const Item*> jobs;
    for (const Item* item : items) {
        // All slots exist before a thread starts. The map's shape then stays fixed, and each
        // worker fills its own slot without a lock.
        if (_byDigest.try_emplace(item->digest).second) {
            jobs.push_back(item);
        }
    }

    std::atomic<std::size_t> next = 0;
    std::mutex errorLock;
    const auto report = [&](const SourceError& error) {
        const std::lock_guard lock(errorLock);
        errors.insert(error.what());
    };
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            const Item& item = *jobs[job];
            try {
                _byDigest.at(item.digest) = MakeOrRecall(item, cache);
            } catch (const SourceError& error) {
                // A fault leaves this slot empty and the worker goes on, so one run gathers the
                // faults of all items.
                report(error);
            } catch (const std::exception& error) {
                report(SourceError(item.location, error.what()));
            }
        }
    };
    // Declared last, so the threads are joined before the counter, the lock and the jobs they use
    // are destroyed.
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(std::thread::hardware_concurrency(), 1u)) {
        workers.emplace_back(work);
    }
}

} // namespace solvarin::pack
