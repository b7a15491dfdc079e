#include "engine/routines/RoutineMemory.hpp"

#include "engine/Engine.hpp"

#include <new>
#include <utility>

namespace solvarin {

RoutineMemory::~RoutineMemory() {
    for (Free* first : _free) {
        while (first) {
            ::operator delete(std::exchange(first, first->next));
        }
    }
}

void* RoutineMemory::Take(std::size_t size) {
    const std::size_t kind = ClassOf(size);
    if (kind == 0) {
        return ::operator new(size);
    }
    if (Engine::Exists()) {
        RoutineMemory& memory = Service<RoutineMemory>();
        if (Free* block = memory._free[kind - 1]) {
            memory._free[kind - 1] = block->next;
            --memory._kept[kind - 1];
            return block;
        }
        ++memory._heapBlocks;
    }
    // Always the whole class, since the block may be kept for another of its class when it is given back.
    return ::operator new(kind * Granule);
}

void RoutineMemory::Release(void* block, std::size_t size) noexcept {
    const std::size_t kind = ClassOf(size);
    // While the engine ends, a service that has been destroyed is no longer found.
    RoutineMemory* memory = kind != 0 && Engine::Exists() ? Engine::Current().FindService<RoutineMemory>() : nullptr;
    if (!memory || memory->_kept[kind - 1] >= MostKept) {
        ::operator delete(block);
        return;
    }
    memory->_free[kind - 1] = new (block) Free{memory->_free[kind - 1]};
    ++memory->_kept[kind - 1];
}

} // namespace solvarin
