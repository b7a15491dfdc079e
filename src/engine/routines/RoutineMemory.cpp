#include "engine/routines/RoutineMemory.hpp"

#include "engine/Engine.hpp"

#include <new>

namespace solvarin {

RoutineMemory::~RoutineMemory() {
    for (std::size_t kind = 0; kind < Classes; ++kind) {
        for (std::size_t each = 0; each < _keptCount[kind]; ++each) {
            ::operator delete(_kept[kind][each], Alignment);
        }
    }
}

void* RoutineMemory::Take(std::size_t size) {
    const std::size_t kind = ClassOf(size);
    if (kind == 0) {
        return ::operator new(size, Alignment);
    }
    if (Engine::Exists()) {
        RoutineMemory& memory = Service<RoutineMemory>();
        if (std::size_t& count = memory._keptCount[kind - 1]; count > 0) {
            return memory._kept[kind - 1][--count];
        }
        ++memory._heapBlocks;
    }
    // Always the whole class, since the block may be kept for another of its class when it is given back.
    return ::operator new(kind * Granule, Alignment);
}

void RoutineMemory::Release(void* block, std::size_t size) noexcept {
    const std::size_t kind = ClassOf(size);
    // While the engine ends, a service that has been destroyed is no longer found.
    RoutineMemory* memory = kind != 0 && Engine::Exists() ? Engine::Current().FindService<RoutineMemory>() : nullptr;
    if (!memory || memory->_keptCount[kind - 1] >= MostKept) {
        ::operator delete(block, Alignment);
        return;
    }
    memory->_kept[kind - 1][memory->_keptCount[kind - 1]++] = block;
}

} // namespace solvarin
