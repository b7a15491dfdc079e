#include "engine/base/Object.hpp"

#include <deque>
#include <stdexcept>
#include <utility>

namespace solvarin {
namespace {

struct SlotTable {
    std::deque<detail::ObjectSlot> slots;
    detail::ObjectSlot* firstFree = nullptr;
    std::size_t liveCount = 0;
};

SlotTable& Table() {
    // Never destroyed, because a handle may be tested at any time, even while the program exits.
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

void detail::ThrowDeadHandle() {
    throw std::logic_error("used a reference that is empty or whose object is gone");
}

Object::Object() {
    SlotTable& table = Table();
    _slot = table.firstFree ? std::exchange(table.firstFree, table.firstFree->nextFree) : &table.slots.emplace_back();
    ++table.liveCount;
}

Object::~Object() {
    SlotTable& table = Table();
    ++_slot->life;
    ++_slot->lease;
    _slot->nextFree = std::exchange(table.firstFree, _slot);
    --table.liveCount;
}

std::size_t Object::LiveCount() {
    return Table().liveCount;
}

} // namespace solvarin
