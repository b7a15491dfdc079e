#pragma once

#include "progression/forge/ForgeTab.hpp"
#include "progression/forge/SocketStrip.hpp"

#include <array>

namespace solvarin {

struct GalleryPB;
enum class TypeBST : std::int32_t;

/// The gems of a costume collection: one gem put in is set into the next socket that the collection's level has
/// opened, for silver or gold and, from the fifth socket, diamonds; every gem can be taken out at once.
class TabKhamNgocBST : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabKhamNgocBST", "UI/Popup/BST/TabKhamNgocBST", PopupLayer::Page};

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;

    /// The collection listener: the sockets and the price of the next gem, from the record.
    void SetUpInfo(const GalleryPB& pb);

    std::int64_t GetNgocSlotId() const { return ngocKhamSlot->IdItem; }

protected:
    void OnOpen() override;
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnKham; }

private:
    /// The collection whose sockets this tab shows.
    const GalleryPB& Gallery() const;
    void OnClick_Thao();

    TypeBST _typeBST{1};
    std::int32_t curentStar = 0;

    Bound<SocketStrip> NgocKhamSlots{this, "NgocKhamSlots"};
    Bound<ItemSlotUI> ngocKhamSlot{this, "ngocKhamSlot"};
    Bound<Label> kimlangReq{this, "kimlangReq"};
    Bound<Label> kcReq{this, "kcReq"};
    Bound<Button> btnKham{this, "btnKham"};
    Bound<Button> btnThao{this, "btnThao"};

    std::array<ItemSlotUI*, 1> _holders{};
};

} // namespace solvarin
