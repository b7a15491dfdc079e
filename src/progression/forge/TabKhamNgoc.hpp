#pragma once

#include "progression/forge/ForgeTab.hpp"
#include "progression/forge/SocketStrip.hpp"

#include <array>

namespace solvarin {

/// Gems: one piece and one gem go in; the gem is set into the piece's next free socket for money and, from the fifth
/// socket, diamonds. Every gem can be taken out at once.
class TabKhamNgoc : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabKhamNgoc", "UI/Popup/CuongHoa/TabKhamNgoc", PopupLayer::Page};

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;

    std::int64_t GetNgocSlotId() const { return ngocKhamSlot->IdItem; }

protected:
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void Release(ItemSlotUI& slot) override;
    void Lost(ItemSlotUI& slot) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnKham; }

private:
    void Onclick_Thao();

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> ngocKhamSlot{this, "ngocKhamSlot"};
    Bound<SocketStrip> NgocKhamSlots{this, "NgocKhamSlots"};
    Bound<Label> kimlangReq{this, "kimlangReq"};
    Bound<Label> kcReq{this, "kcReq"};
    Bound<Button> btnKham{this, "btnKham"};
    Bound<Button> btnThao{this, "btnThao"};

    std::array<ItemSlotUI*, 2> _holders{};
};

} // namespace solvarin
