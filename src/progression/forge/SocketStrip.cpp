/*
 * Draws a row of gem sockets from the number open and the ids of the gems set, and looks up the
 * price of the next gem. Each call redraws every child, so nothing from the piece shown before
 * remains.
 */
#include "progression/forge/SocketStrip.hpp"

#include "core/Config.hpp"
#include "core/items/Icons.hpp"
#include "core/text/NumberFormat.hpp"
#include "world/GameManager.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {
namespace {

constexpr std::string_view NgocKhamSlotSprite = "UI/Popup/CuongHoa/Socket";

} // namespace

SocketStrip::Price SocketStrip::PriceOf(std::size_t gemsSet, bool silver) {
    const auto& money = silver ? Config::XuKhamNgocRate : Config::KimlangKhamNgocRate;
    // The count of gems set is the index of the next one: with 2 set, entry 2 prices the third.
    // Both tables must reach that far.
    if (gemsSet >= money.size() || gemsSet >= Config::KcKhamNgocRate.size()) {
        return {"?", "?"};
    }
    return {UtilityCode::ParseNumberToString(money[gemsSet]),
            UtilityCode::ParseNumberToString(Config::KcKhamNgocRate[gemsSet])};
}

void SocketStrip::SetupNgocKhamList(std::int32_t sockets, std::span<const std::int64_t> gems) {
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& socket = GetNode().Child(i);
        Image& picture = *socket.GetComponent<Image>();
        const bool set = static_cast<std::size_t>(i) < gems.size();
        // With 2 sockets open and 3 gems, the third stays uncovered and the fourth is covered.
        socket.Child(0).SetActive(i >= sockets && !set);
        // An id that the inventory does not know is drawn as an empty socket without a cover.
        const auto gem = set ? Game().Inventory().GetMyInventory().GetEquipData(gems[i]) : nullptr;
        if (gem) {
            picture.SetSprite(UtilityCode::GetIconItem(gem->infoId));
            socket.SetLocalScale({GemScale, GemScale});
        } else {
            picture.LoadSprite(NgocKhamSlotSprite);
            socket.SetLocalScale({1, 1});
        }
    }
}

void SocketStrip::ClearNgocKhamList() {
    SetupNgocKhamList(0, {});
}

} // namespace solvarin
