#pragma once

#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "items/model/TradeBasket.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/state/TradeState.hpp"

#include <array>
#include <string>

namespace solvarin {

class ItemSlotTable;
struct PlayerProperties;

/// A trade between two players: each one's offer, the bag to offer from, the locks and the accept. The server
/// makes the exchange; the window shows its news.
class PopupTrade final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupTrade", "UI/Popup/PopupTrade"};

    /// The time to trade, and after both have locked, the pause before the accept.
    static constexpr std::int64_t TradeSeconds = 180;
    static constexpr std::int64_t LockedSeconds = 5;

    void Init(UiManager& ui) override;
    /// Sends the cancel: the server ends the trade, after a success too.
    void Dispose() override;

    using PopupBase::Show;
    /// The local player first.
    void Show(const PlayerProperties& me, const PlayerProperties& partner);

    void SetupPlayertrade(const PlayerProperties& me, const PlayerProperties& partner);
    void HuyTrade();
    void OpenTabTrade();
    void OpenTabHanhTrang();
    void ActionTrade(TradeStep Step);
    void ActionItemInTrade(bool toBag, std::int64_t id, std::int64_t value);
    void UpdateListInBag(const ItemSlotTable& data);
    void UpdateList(const TradeOffer& me, const TradeOffer& target);
    void OnClick_LockTrade();
    void SendVang(const std::string& txt);
    void Onclick_Trade();
    void TargetLock();

    std::int64_t VangsValue = 0;
    std::int64_t myId = 0;
    std::int64_t targetId = 0;

protected:
    void OnOpen() override;

private:
    /// The offer's slots and the bag list as the basket holds them.
    void Redraw();
    /// The accept is offered once the pause after both locks is over.
    void OfferAccept();
    bool BothLocked() const { return lockIcons[0].IsActiveSelf() && lockIcons[1].IsActiveSelf(); }

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnLockTrade{this, "btnLockTrade"};
    Bound<Button> btnAccecpTrade{this, "btnAccecpTrade"};
    Bound<Button> btnsendVang{this, "btnsendVang"};
    Bound<Button> btnActiveTrade{this, "btnActiveTrade"};
    Bound<Button> btnActiveHanhTrang{this, "btnActiveHanhTrang"};
    BoundList<Image> avatars{this, "avatars"};
    BoundList<Label> names{this, "names"};
    BoundList<Label> Levels{this, "Levels"};
    BoundList<Label> Vangs{this, "Vangs"};
    BoundList<Node> lockIcons{this, "lockIcons"};
    BoundList<ItemSlotUI> myInv{this, "myInv"};
    BoundList<ItemSlotUI> targetInv{this, "targetInv"};
    Bound<CountdownLabel> timeTrade{this, "timeTrade"}; ///< counts in whole seconds, rounded to the nearest
    Bound<Node> TabTrade{this, "TabTrade"};
    Bound<Node> TabHanhTrang{this, "TabHanhTrang"};
    Bound<Node> tabButtons{this, "tabButtons"};
    Bound<ListView> contentBag{this, "contentBag"};
    TradeBasket _basket{0};
    bool _isLocked = false;
};

} // namespace solvarin
