#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace solvarin {

class ItemSlotTable;
class ForgeBench;

/// The workbench that every tab of the forge is. Its slots hold ids and counts of what the player put in; the window's
/// grid shows the bag less what they hold. Whenever the inventory changes, each held item is taken again afresh, in
/// the order of the slots, and what has left the bag is let go. A tab adds only its filter, its checks, its prices
/// and its request.
class ForgeTab : public PopupBase {
public:
    ForgeTab() : ForgeTab("ToggleXu", "ToggleKimlang") {}

    /// How long the action button rests after the tab shows and after each use.
    static constexpr float LockSeconds = 1;

    /// Whether the grid offers this item while the tab is shown.
    virtual bool Offers(const Struct_InfoItemSlot& item) const = 0;

    /// How much of this very item the tab holds.
    std::int64_t Holds(const Struct_InfoItemSlot& item) const;

    /// The inventory changed: takes every held item again with its fresh record and at most the count still owned.
    void Retake(const ItemSlotTable& table);

    /// The window is about to show these items in its grid.
    virtual void BeforeGrid(std::span<const Struct_InfoItemSlot>) {}

    /// A cell of the window's grid has been filled with one of them, now or as its page was built.
    virtual void Dress(ItemSlotUI&) {}

    /// The id in the first slot, the tab's main item; 0 when it is empty.
    std::int64_t GetEquipSlotId() const;

    void Dispose() override;

protected:
    /// A tab whose template names its silver and gold toggles otherwise.
    ForgeTab(std::string_view silverToggle, std::string_view goldToggle);

    void OnOpen() override;

    /// The slots that hold what the player put in, in the order they are taken again: the equipment first, so that
    /// what depends on it is checked against its present state.
    virtual std::span<ItemSlotUI* const> Holders() const = 0;

    /// Checks an item that the player puts in and places it, or refuses with a toast and changes nothing.
    virtual void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) = 0;

    /// Takes a held item again after the inventory changed. A tab that asks the player how many puts them back.
    virtual void UpgradeResporn(const Struct_InfoItemSlot& item, std::int64_t count) { InputEquip(item, count); }

    /// Takes the item in the slot out. By default only that slot empties.
    virtual void Release(ItemSlotUI& slot) { slot.Dispose(); }

    /// The item in the slot has left the bag: by default as though the player had taken it out.
    virtual void Lost(ItemSlotUI& slot) { Release(slot); }

    /// Draws the prices, counts and chances from the slots and the inventory.
    virtual void SetupText() = 0;

    /// Sends the request, after the tab's own checks.
    virtual void Onclick_Upgrade() = 0;

    virtual Button& ActionButton() const = 0;

    /// Puts the item in the slot in the held state, with `count` of a stack.
    static void Place(ItemSlotUI& slot, const Struct_InfoItemSlot& item, std::int64_t count);

    /// The same piece with one level or one star more, on a record of its own: the inventory's is shared.
    static Struct_InfoItemSlot Raised(const Struct_InfoItemSlot& item, std::int32_t levels, std::int32_t stars);

    /// Whether a slot holds something.
    static bool Holding(const ItemSlotUI& slot) { return slot.IdItem != 0; }

    /// The line under a slot that takes one piece a try, a protection stone or a clover: what it holds over 1,
    /// shown only while it holds something.
    static void ShowHeld(const ItemSlotUI& slot, Label& line);

    /// A protection stone, of any grade.
    static bool IsProtectionStone(std::int64_t id) { return id >= 67 && id <= 69; }

    /// The count in the bag, 0 included.
    static std::int64_t Owned(std::int32_t itemId);

    static void Refuse(std::string_view toast);

    /// After a change that the tab made by itself: redraws it and the window's grid.
    void Changed();

    /// The currency that the request names; for tabs with the two toggles.
    std::int32_t Currency() const;
    bool IsSilver() const { return _isUseSilver; }
    void ChooseSilver(bool silver);
    void ChangeTypeXu() { ChooseSilver(true); }
    void ChangeTypeKimlang() { ChooseSilver(false); }

    /// The title before the cost, for silver and for gold.
    std::string_view silverTitle = "Tiêu hao Bạc:";
    std::string_view goldTitle = "Tiêu hao Vàng:";

    Bound<Button> ToggleXu;
    Bound<Button> ToggleKimlang;
    Bound<Label> textTitleXuKimlang{this, "textTitleXuKimlang", Presence::Optional};
    Bound<Label> _txtUseSilver{this, "_txtUseSilver", Presence::Optional};
    Bound<Label> _txtUseGold{this, "_txtUseGold", Presence::Optional};

private:
    void InputEquipPb(std::int64_t id, std::int64_t count);
    void PushItemInBag(std::int64_t id, std::int64_t count);
    void OnAction();
    void RealoadBtn();
    Routine Lock();

    bool _isUseSilver = true;
    bool _wired = false;
};

} // namespace solvarin
