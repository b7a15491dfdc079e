#pragma once

#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <functional>

namespace solvarin {

/// What the detail popups of equipment and of stacks share: the head with the item's picture and name, the hint
/// where to obtain it, and action buttons that close the popup.
class ItemDetailPopup : public PopupBase {
public:
    void Init(UiManager& ui) override;
    void Dispose() override;

protected:
    using Action = std::function<void()>;

    static constexpr std::string_view CollectQuestion =
        "Vật phẩm sẽ được đưa vào sổ sưu tầm và biến mất khỏi hành trang, bạn có đồng ý không ?";

    /// Opens the popup in front of all others, with the item's picture, name and trade lock.
    void ShowHead(const Struct_InfoItemSlot& item, std::string_view name, bool canTrade);

    /// The animated frame of an enhancement level.
    void SetBgFrame(std::int32_t level);

    /// Shows the button. A tap closes the popup and then runs the action, in place of any earlier one.
    void Offer(Button& button, std::string_view caption, Action action = {});

    Bound<Image> iconBgItem{this, "iconBgItem"};
    Bound<Label> nameItem{this, "nameItem"};
    Bound<Label> levelRq{this, "levelRq"};
    Bound<Button> btnUse{this, "btnUse"};

private:
    void OpenGuide();

    Bound<RigWidget> iconBgFrame{this, "iconBgFrame"};
    Bound<Image> iconItem{this, "iconItem"};
    Bound<Image> bigIconItem{this, "bigIconItem"};
    Bound<Node> lockIcon{this, "lockIcon"};
    Bound<Node> lockTxt{this, "lockTxt"};
    Bound<Node> notLockTxt{this, "notLockTxt"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnBigClose{this, "btnBigClose"};
    Bound<Button> btnHuongDan{this, "btnHuongDan"};
    std::int32_t _infoId = 0;
};

} // namespace solvarin
