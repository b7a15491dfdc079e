#include "progression/ProgressionComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "progression/character/PopupCharacter.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "progression/character/UiCaiDat.hpp"
#include "progression/character/UiHanhTrang.hpp"

namespace solvarin {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<PopupCharacter>("PopupCharacter");
    registry.Add<TabNhanVat>("TabNhanVat");
    registry.Add<TabTinhNang>("TabTinhNang");
    registry.Add<UiCaiDat>("UiCaiDat");
    registry.Add<UiHanhTrang>("UiHanhTrang");
}

} // namespace solvarin
