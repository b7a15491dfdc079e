#pragma once

#include "core/catalogues/ForgeTables.hpp"
#include "progression/forge/ForgeTab.hpp"

#include <array>
#include <vector>

namespace solvarin {

/// Gem upgrade: a row of gems of one kind and one level, and a clover if the player likes, make one gem a level
/// higher for money and crystals.
class TabNangCapNgocKham : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabNangCapNgocKham", "UI/Popup/CuongHoa/TabNangCapNgocKham", PopupLayer::Page};

    static constexpr std::size_t GemSlots = 3;
    static constexpr std::int32_t PHA_LE = 9;
    static constexpr std::int64_t NoSurvivor = -1;

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;
    void BeforeGrid(std::span<const Struct_InfoItemSlot> grid) override;
    void Dress(ItemSlotUI& cell) override;

    /// The catalogue's record at this position; none past its end.
    const NangCapNgocKhamUiDataJson* RecordAt(std::size_t position) const;

protected:
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void Release(ItemSlotUI& slot) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *_btnConfirm; }

private:
    bool CoTheThemNgocKhamVaoNangCapKhong(const Struct_InfoItemSlot& gem);
    bool CheckDaDatFullNgocKham() const;
    std::size_t Position() const;

    std::vector<NangCapNgocKhamUiDataJson> _nangCapDataJson;
    std::vector<std::int64_t> _listNgocNangCap; ///< The gems last sent, whose survivor the grid marks as new.
    std::int64_t _survivor = NoSurvivor;        ///< Of the gems last sent, the one that the grid shows last.

    BoundList<ItemSlotUI> _ngocKhamSlot{this, "_ngocKhamSlot"};
    Bound<ItemSlotUI> nextNgocKhamSlot{this, "nextNgocKhamSlot"};
    Bound<ItemSlotUI> _coMayManSlotUi{this, "_coMayManSlotUi"};
    Bound<Label> _txtCoMayManReq{this, "_txtCoMayManReq"};
    Bound<ItemSlotUI> _nguyenLieuSlotUi{this, "_nguyenLieuSlotUi"};
    Bound<Label> _txtNguyenLieuReq{this, "_txtNguyenLieuReq"};
    Bound<Label> _txtValueMoney{this, "_txtValueMoney"};
    Bound<Label> _txtValueRate{this, "_txtValueRate"};
    Bound<Button> _btnConfirm{this, "_btnConfirm"};

    std::array<ItemSlotUI*, GemSlots + 1> _holders{};
};

} // namespace solvarin
