#pragma once

namespace solvarin {

/// Asks the processor to start fetching `place` into its caches. For walks over objects that lie scattered in memory:
/// fetching the next few while one is handled lets their misses overlap instead of coming one after another.
inline void Prefetch(const void* place) {
    __builtin_prefetch(place);
}

/// The same, for an object that is about to be written.
inline void PrefetchForWriting(const void* place) {
    __builtin_prefetch(place, 1);
}

} // namespace solvarin
