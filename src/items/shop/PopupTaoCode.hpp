#pragma once

#include "core/items/ItemInfo.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace solvarin {

class PopupTaoCode;

/// The items of a gift code and their counts, in the order they were first chosen.
class GiftCodeSelection {
public:
    static constexpr std::int64_t Most = 1'000'000'000;

    /// The count that a field's text gives: what comes before the first "/", as a whole number kept between 0 and
    /// the most; none for a text that is no number.
    static std::optional<std::int64_t> ReadCount(std::string_view typed);

    /// A count above 0 sets the item's, and 0 takes the item out.
    void Update(std::int64_t count, std::int32_t id);
    std::int64_t CountOf(std::int32_t id) const;
    void Clear() { _chosen.clear(); }

    const std::vector<std::pair<std::int32_t, std::int64_t>>& Chosen() const { return _chosen; }

    /// "id-count" for each item, joined by ";".
    std::string Text() const;

private:
    std::vector<std::pair<std::int32_t, std::int64_t>> _chosen;
};

/// One item of the builder with the count typed for it.
class ItemTaoCode final : public UiComponent {
public:
    void Setup(const ItemInfo& record, PopupTaoCode& popup);
    void ChangeValue(const std::string& typed);
    void Refresh();

    std::int64_t numberSelect = 0;
    std::int32_t id = 0;

private:
    Ref<PopupTaoCode> popupMoRuong;
    Bound<InputField> inputField{this, "inputField"};
    Bound<Widget> bgChonVp{this, "bgChonVp"};
    Bound<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> txtName{this, "txtName"};
};

/// A developer's tool: composes the item list of a gift code and copies it. Nothing is sent.
class PopupTaoCode final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupTaoCode", "UI/Popup/PopupTaoCode"};

    void Init(UiManager& ui) override;
    void Show() override;

    /// Every count back to 0, then shown.
    void ShowTrade();
    void ShowConfirm();
    void ShowChoosing();

    GiftCodeSelection mapSend;

private:
    Bound<Widget> popupChonItem{this, "popupChonItem"};
    Bound<ListView> contentScroll{this, "contentScroll"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Button> btnDoi{this, "btnDoi"};
    Bound<Widget> popupShowConfirm{this, "popupShowConfirm"};
    Bound<RewardStrip> contentShow{this, "contentShow"};
    Bound<Label> txtCode{this, "txtCode"};
    Bound<Button> btnCloseShow{this, "btnCloseShow"};
    Bound<Button> btnSend{this, "btnSend"};
    std::vector<ItemInfo> mapVP;
};

} // namespace solvarin
