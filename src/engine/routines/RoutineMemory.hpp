#pragma once

#include <array>
#include <cstddef>
#include <new>

namespace solvarin {

/// Keeps the memory of routines that have ended for the next ones of about the same size: a crowd starts and ends
/// hundreds of routines a second, each with its frame and its record in the scheduler, which would otherwise all come
/// from the heap and be read cold. A service, so that what it keeps ends with the engine; without an engine, or once
/// it keeps enough, memory goes back to the heap.
class RoutineMemory {
public:
    RoutineMemory() = default;
    RoutineMemory(const RoutineMemory&) = delete;
    RoutineMemory& operator=(const RoutineMemory&) = delete;
    ~RoutineMemory();

    /// Room for `size` bytes, beginning a cache line; given back with `Release` and the same size.
    static void* Take(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;

    /// How many blocks have been taken from the heap for routines, for counting the work of a frame.
    std::size_t HeapBlocks() const { return _heapBlocks; }

private:
    /// Sizes are rounded up to a multiple of this; a larger block than the largest class goes straight to the heap.
    static constexpr std::size_t Granule = 64;
    /// What every block is aligned to, so that what a record keeps on its first line lies on one line.
    static constexpr std::align_val_t Alignment{64};
    static constexpr std::size_t Classes = 16;
    /// Of each size, so that a burst of routines does not keep its memory for good.
    static constexpr std::size_t MostKept = 256;

    /// One more than the index of the class, or 0 for none.
    static std::size_t ClassOf(std::size_t size) {
        return size <= Granule * Classes ? (size + Granule - 1) / Granule : 0;
    }

    /// Of each class, the block given back last on top. The blocks themselves are not read for it: they are cold
    /// by the time they are taken again.
    std::array<std::array<void*, MostKept>, Classes> _kept{};
    std::array<std::size_t, Classes> _keptCount{};
    std::size_t _heapBlocks = 0;
};

/// Lets the scheduler keep its records of routines in that memory too.
template <class T>
struct RoutineAllocator {
    using value_type = T;

    RoutineAllocator() = default;
    template <class U>
    RoutineAllocator(const RoutineAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(RoutineMemory::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { RoutineMemory::Release(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RoutineAllocator<U>&) const {
        return true;
    }
};

} // namespace solvarin
