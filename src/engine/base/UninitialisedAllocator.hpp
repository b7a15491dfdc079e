#pragma once

#include <memory>
#include <new>
#include <utility>

namespace solvarin {

/// Makes a vector's new elements without clearing them (`resize` leaves their bytes as they are), for a buffer that
/// is written before it is read. Room that is never written is then never touched, so a large block's pages beyond
/// what was written do not count against the memory.
template <typename T>
class UninitialisedAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }

    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

} // namespace solvarin
