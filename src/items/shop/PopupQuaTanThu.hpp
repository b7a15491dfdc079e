#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

#include <vector>

namespace solvarin {

struct VipDataPB;

/// Five packs for newcomers, each for money or for gems; those bought are marked.
class PopupQuaTanThu final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupQuaTanThu", "UI/Popup/PopupQuaTanThu"};
    static constexpr int PackCount = 5;

    void Init(UiManager& ui) override;

    /// Asks the server which packs are bought.
    void Show() override;
    /// Marks those that the record names at once.
    void Show(const VipDataPB& vip);

    /// Marks every pack that the record names as bought; nothing is ever unmarked.
    void HandleVip(const VipDataPB& vip);

    /// The pack, 0 to 4, that a bought id names; -1 for an id of no newbie pack.
    static int PackOf(std::int32_t id);

protected:
    void OnOpen() override;

private:
    void FillPack(int pack, const QuaTanThuJson& record);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    BoundList<Button> btnBuy{this, "btnBuy"};
    BoundList<Button> btnBuyGem{this, "btnBuyGem"};
    BoundList<Widget> colected{this, "colected"};
    BoundList<Label> txtMoney{this, "txtMoney"};
    BoundList<Label> txtGem{this, "txtGem"};
    BoundList<Widget> contentPack{this, "contentPack"};
    std::vector<QuaTanThuJson> quaTanThuJsons;
};

} // namespace solvarin
