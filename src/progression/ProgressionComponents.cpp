#include "progression/ProgressionComponents.hpp"

#include "progression/character/PopupCharacter.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "progression/character/UiCaiDat.hpp"
#include "progression/character/UiHanhTrang.hpp"

namespace solvarin {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupCharacter>(registry);
    RegisterScreen<TabNhanVat>(registry);
    RegisterScreen<TabTinhNang>(registry);
    RegisterScreen<UiCaiDat>(registry);
    RegisterScreen<UiHanhTrang>(registry);
}

} // namespace solvarin
