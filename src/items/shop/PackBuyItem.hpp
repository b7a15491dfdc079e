#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "items/shop/PackOffer.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

#include <string>
#include <vector>

namespace solvarin {

/// The cell of one pack offer: its picture, its price buttons, its gifts and its bought mark. A button reads its price
/// and sends its purchase from the same price of the offer. The pictures are lists of sprites on the cell's template,
/// taken by the pack's place in its catalogue:
///
///     <Column component="PackBuyItem" icons="…" activityIcons="…" backgrounds="…">
class PackBuyItem : public Component {
public:
    /// Which of the template's pictures a tab shows.
    enum class Picture { Icon, ActivityIcon, Background };

    /// Shows the offer that stands at `index` in its catalogue, unmarked.
    void Show(int index, const PackOffer& offer, Picture picture);

    void SetupHoTroNgay(int index, const GoiSieuKmJson& record) { Show(index, PackOffer::Of(record), Picture::Icon); }
    void SetupNapTanThu(int index, const GoiSieuKmJson& record) { Show(index, PackOffer::Of(record), Picture::Icon); }
    void SetupNapTanBinh(int index, const GoiSieuKmJson& record) { Show(index, PackOffer::Of(record), Picture::Icon); }
    void SetupNapDeTu(int index, const GoiSieuKmJson& record) { Show(index, PackOffer::Of(record), Picture::Icon); }
    void SetupKmTuan(int index, const GoiSieuKmJson& record) {
        Show(index, PackOffer::Of(record), Picture::Background);
    }
    void Setup(int index, const GoiNangDongNgayJson& record) {
        Show(index, PackOffer::Of(record), Picture::ActivityIcon);
    }

    /// Held: the mark shows and no button does.
    void SetColected();
    /// Not held: the buttons of its prices show again.
    void UnColected();

    /// Fills the gift slots, one for each gift.
    void SetSlotGif(const std::vector<giftJson>& gifts);

    const PackOffer& Offer() const { return _offer; }
    std::int32_t Id() const { return _offer.id; }
    bool IsBought() const { return _offer.bought; }

protected:
    void Configure(const Element& element) override;
    void OnCreate() override;

private:
    void Buy(const std::optional<PackOffer::Price>& price) const;

    Bound<Image> Icon{this, "Icon"};
    Bound<Image> BG{this, "BG"};
    Bound<Label> txtPrice{this, "txtPrice"};
    Bound<Label> txtPrice2{this, "txtPrice2"};
    Bound<Node> vndObj{this, "vndObj"};
    Bound<Node> diamondObj{this, "diamondObj"};
    Bound<RewardStrip> contentPack{this, "contentPack"};
    Bound<Button> btnBuy{this, "btnBuy"};
    Bound<Button> btnBuy2{this, "btnBuy2"};
    Bound<Node> colected{this, "colected"};
    std::vector<std::string> goiHoTroNgayIcon;
    std::vector<std::string> goiNangDongNgayIcon;
    std::vector<std::string> goiKmTuanBG;
    PackOffer _offer;
};

} // namespace solvarin
