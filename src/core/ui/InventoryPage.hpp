#pragma once

#include "engine/scene/Node.hpp"

#include <optional>
#include <vector>

namespace solvarin {

/// One page of a `SwipeScollView`; its children are the slots, and `Slot` is the component that they carry.
class InventoryPage : public Component {
public:
    int GetPageSize() const { return GetNode().ChildCount(); }

    /// Shows the first `item` slots and hides the others.
    void SetSizeHolder(int item) {
        for (int i = 0; i < GetPageSize(); ++i) {
            GetNode().Child(i).SetActive(i < item);
        }
    }

    template <class Slot>
    std::vector<Slot*> GetListItemChild() const {
        return Slots<Slot>(std::nullopt);
    }

    template <class Slot>
    std::vector<Slot*> GetListItemChildActive() const {
        return Slots<Slot>(true);
    }

    template <class Slot>
    std::vector<Slot*> GetListItemChildUnActive() const {
        return Slots<Slot>(false);
    }

private:
    template <class Slot>
    std::vector<Slot*> Slots(std::optional<bool> shown) const {
        std::vector<Slot*> slots;
        for (const auto& child : GetNode().Children()) {
            Slot* slot = child->template GetComponent<Slot>();
            if (slot && (!shown || child->IsActiveSelf() == *shown)) {
                slots.push_back(slot);
            }
        }
        return slots;
    }
};

} // namespace solvarin
