#include "social/SocialComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "social/missions/TabNhiemVu.hpp"
#include "social/npc/PopupNpcChat1.hpp"

namespace solvarin {

void RegisterSocialComponents(ComponentRegistry& registry) {
    registry.Add<PopupNpcChat1>("PopupNpcChat1");
    registry.Add<TabNhiemVu>("TabNhiemVu");
}

} // namespace solvarin
