#pragma once

#include "engine/base/Object.hpp"
#include "ui/Subscriptions.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

class PanelActionBtn;
class UiManager;

/// Connects the combat buttons to the world's skills, cooldowns, beans and auto-play. Not a panel but a part of the
/// interface, so it keeps its subscriptions itself, for the buttons as well as for its own.
class ActionButtonManager : public Object {
public:
    /// Subscribes and has the world publish its state. The buttons must have been built.
    void Init(UiManager& parent);
    /// Ends every subscription of `Init`.
    void Dispose();

    void ReloadBtnNhanThuat(const SkillSlots& slots);

    /// In seconds. A skill that is in no slot is ignored.
    void UpdateCoolDown(float remaining, float total, std::int32_t skillId);

private:
    Ref<PanelActionBtn> panelActionBtn;
    Subscriptions _subscriptions;

    /// The slot of each skill id.
    OrderedMap<std::int32_t, std::int32_t> listIndex;
};

} // namespace solvarin
