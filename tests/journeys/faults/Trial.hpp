#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace solvarin {

/// The size and the dice of a fault test. It is short, and the same each time, unless the environment says otherwise:
///
///     SOLVARIN_FAULTS=long SOLVARIN_SEED=7 build/sanitize/bin/game-tests --gtest_filter='Hostile*'
class Trial {
public:
    Trial();

    std::uint64_t Seed() const { return _seed; }
    int Size(int brief, int full) const { return _isLong ? full : brief; }

    std::uint64_t Bits() { return _dice(); }

    /// Both bounds are included.
    int Between(int lowest, int highest) { return lowest + static_cast<int>(Bits() % (highest - lowest + 1)); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    template <class Range>
    auto OneOf(const Range& choices) {
        return *std::next(std::begin(choices), Bits() % std::size(choices));
    }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Bits() % choices.size()];
    }

private:
    bool _isLong;
    std::uint64_t _seed;
    std::mt19937_64 _dice;
};

} // namespace solvarin
