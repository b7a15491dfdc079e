#pragma once

#include "core/items/Struct_InfoItemSlot.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <string>

namespace solvarin {

/// Loops an animated frame behind an item's icon, or hides the widget for null.
void PlayItemFrame(RigWidget& widget, Asset<RigData> frame);

/// Shows the item's picture in the large image for a costume, else in the normal one.
void ShowItemIcon(const Struct_InfoItemSlot& item, Image& normal, Image& large);

/// The square cell that shows one item, `<ItemSlot/>`. Its `ItemState` decides what a tap does. A slot whose template
/// names an item (`<ItemSlot item="866" count="3"/>`) shows it from the start, to be looked at.
class ItemSlotUI : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/ItemPrefab/ItemSlot";

    /// `ItemState::None` takes the record's own state.
    void Init(const Struct_InfoItemSlot& slot, ItemState state = ItemState::None);
    void Init(const EquipPB& equipPb, ItemState state = ItemState::None);

    /// Shows a catalogue item that the player need not own.
    void InitShowSmallInfo(std::int32_t id, std::int64_t value, ItemState state = ItemState::JUST_Watch);

    /// The same with an enhancement level and a description for the item's popup.
    void InitShowSmallInfo(std::int32_t id, std::int64_t value, std::int32_t Level, std::string DesCript,
                           ItemState state = ItemState::JUST_Watch);

    /// Leaves the bare socket, which ignores taps.
    void Dispose();

    /// The background and glow of an enhancement level, and of the item's quality; nothing for 0.
    void SetQualityEquip(std::int32_t level);
    void SetQuality();

    void ActiveBgItemNew(bool set) { _bgItemNew->SetActive(set); }
    /// Shows or hides the mark of a prize that has been collected.
    void DeactiveVongQuayDacBiet(bool active) { _collected->SetActive(active); }

    ItemState GetState() const { return itemState; }
    void SetState(ItemState state) { itemState = state; }

    /// The last item shown.
    const Struct_InfoItemSlot& Record() const { return _struct_InfoItemSlot; }
    bool IsEquip() const;
    bool IsNgocKham() const;
    bool IsThanThanh() const;

    void onBtnClick();

    std::int64_t IdItem = 0; ///< Of the very piece, or of a stack's catalogue row; 0 when the slot is empty.
    std::int64_t idInfoItem = 0;
    std::int64_t valueCount = 0;

    /// Every filling replaces its listeners.
    Bound<Button> thisBtn{this, "thisBtn"};

protected:
    void Configure(const Element& element) override;
    void OnCreate() override;

private:
    static constexpr std::int32_t NoLevel = -1;

    void Fill(const Struct_InfoItemSlot& slot, ItemState state);
    std::int32_t Kind() const;

    Bound<Image> BgItem{this, "BgItem"};
    Bound<Image> IconItem{this, "IconItem"};
    Bound<Image> BigIconItem{this, "BigIconItem"};
    Bound<Label> Number{this, "Number"};
    Bound<RigWidget> bgSpine{this, "bgSpine"};
    Bound<Node> _bgItemNew{this, "_bgItemNew"};
    Bound<Node> _collected{this, "_collected"};
    std::int32_t _templateItem = 0;
    std::int32_t _templateCount = 0;
    ItemState itemState = ItemState::None;
    Struct_InfoItemSlot _struct_InfoItemSlot;
    std::int32_t fakeCuongHoa = NoLevel;
    std::string fakeDesScipt;
};

} // namespace solvarin
