#pragma once

#include <cstddef>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define SOLVARIN_SLOT_POISON(place, size) ASAN_POISON_MEMORY_REGION(place, size)
#define SOLVARIN_SLOT_UNPOISON(place, size) ASAN_UNPOISON_MEMORY_REGION(place, size)
#endif
#endif
#ifndef SOLVARIN_SLOT_POISON
#define SOLVARIN_SLOT_POISON(place, size) ((void)(place), (void)(size))
#define SOLVARIN_SLOT_UNPOISON(place, size) ((void)(place), (void)(size))
#endif

namespace solvarin {

/// The processor's cache line: what a store's slots are aligned to.
constexpr std::size_t CacheLine = 64;

/// Fixed slots, taken in the order asked for and given back to be taken again first, so that what is made one after
/// another lies together. Blocks are never given back, like the objects' slots. A free slot is poisoned for the address
/// sanitizer until it is taken again.
template <std::size_t SlotSize, std::size_t Alignment>
class SlotStore {
public:
    static constexpr std::size_t Stride = (SlotSize + Alignment - 1) / Alignment * Alignment;
    static constexpr std::size_t SlotsPerBlock = 64;

    void* Take() {
        if (Free* slot = _free) {
            SOLVARIN_SLOT_UNPOISON(slot, Stride);
            _free = slot->next;
            --_freeCount;
            return slot;
        }
        if (_used == SlotsPerBlock) {
            _block = static_cast<std::byte*>(::operator new(Stride * SlotsPerBlock, std::align_val_t{Alignment}));
            _blocks.push_back(_block);
            _used = 0;
        }
        return _block + Stride * _used++;
    }

    void Give(void* place) {
        _free = new (place) Free{_free};
        ++_freeCount;
        SOLVARIN_SLOT_POISON(place, Stride);
    }

    /// Slots given back and not taken again: the next takes use these first, the last given first.
    std::size_t FreeCount() const { return _freeCount; }

    /// Slots of the newest block never taken yet, which the takes after the free ones use in their order.
    std::size_t FreshCount() const { return SlotsPerBlock - _used; }

private:
    struct Free {
        Free* next;
    };

    std::vector<std::byte*> _blocks;
    std::byte* _block = nullptr;
    std::size_t _used = SlotsPerBlock;
    Free* _free = nullptr;
    std::size_t _freeCount = 0;
};

} // namespace solvarin
