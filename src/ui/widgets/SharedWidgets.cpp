/*
 * Fills the component registry with the shared widgets, cells and item views, pairing each type
 * with a name. Code elsewhere finds a type by that string, as TabHost does when it asks the
 * registry for a page's component before making it. Nothing is created here, so the call only has
 * to come before the first lookup or template that needs one of these names.
 */
#include "ui/widgets/SharedWidgets.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "ui/widgets/BtnAttackSkill.hpp"
#include "ui/widgets/ButtonExten.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/ClickAction.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/RedDotNotice.hpp"
#include "ui/widgets/SelectPage.hpp"
#include "ui/widgets/TabHost.hpp"
#include "ui/widgets/cells/EventCells.hpp"
#include "ui/widgets/cells/PartyCells.hpp"
#include "ui/widgets/cells/SkillIcons.hpp"
#include "ui/widgets/items/ItemGrid.hpp"
#include "ui/widgets/items/PopupReward.hpp"

namespace solvarin {

void RegisterSharedWidgets(ComponentRegistry& registry) {
    registry.Add<BtnAttackSkill>("BtnAttackSkill");
    registry.Add<ButtonExten>("ButtonExten");
    registry.Add<ClaimRow>("ClaimRow");
    registry.Add<ClickAction>("ClickAction");
    registry.Add<CountdownLabel>("CountdownLabel");
    registry.Add<ItemPageSelect>("ItemPageSelect");
    registry.Add<RedDotNotice>("RedDotNotice");
    registry.Add<SelectPage>("SelectPage");
    registry.Add<TabHost>("TabHost");

    registry.Add<ItemGrid>("ItemGrid");
    registry.Add<ItemSlotUI>("ItemSlotUI");
    // The popup goes through RegisterScreen instead of Add and passes no name here, since it is
    // registered as a screen rather than as a plain component.
    RegisterScreen<PopupReward>(registry);
    registry.Add<RewardStrip>("RewardStrip");

    registry.Add<ItemGiftCode>("ItemGiftCode");
    registry.Add<ItemHoaHongGioiThieu>("ItemHoaHongGioiThieu");
    registry.Add<ItemIconBiThuatDeTuUI>("ItemIconBiThuatDeTuUI");
    registry.Add<ItemIconBiThuatUi>("ItemIconBiThuatUi");
    registry.Add<ItemIconNhanThuatDeTuUI>("ItemIconNhanThuatDeTuUI");
    registry.Add<ItemIconNhanThuatUI>("ItemIconNhanThuatUI");
    registry.Add<ItemInfoTargetPanelNhiemVuVaToDoi>("ItemInfoTargetPanelNhiemVuVaToDoi");
    registry.Add<ItemToDoi>("ItemToDoi");
    registry.Add<ItemUIInfoSmall>("ItemUIInfoSmall");
    registry.Add<PlayerCard>("PlayerCard");
}

} // namespace solvarin
