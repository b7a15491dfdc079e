#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "items/shop/PackBuyItem.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/CountdownLabel.hpp"

#include <array>
#include <span>
#include <vector>

namespace solvarin {

struct PhucLoiDataPB;
struct VipDataPB;

/// A tab of the promotions that lists its catalogue's packs, one cell each, and marks those that the server says the
/// player holds: the daily support, activity, weekly promotion, newbie support, soldier support and disciple packs.
/// One class serves the six; the `kind` of its template, its tab's index, picks its row of `Kinds`.
class TabPackList final : public PopupBase {
public:
    /// Where the ids of the held packs come from.
    enum class Held { HoTro, NangDong, KmTuan, VipTanThu, VipTanBinh, VipDeTu };

    /// What sets one tab apart.
    struct Kind {
        int tab;
        PopupRow row;
        std::string_view catalogue;
        Held held;
        PackBuyItem::Picture picture;
        /// Whether it shows how long its packs are on offer.
        bool counts;
    };

    // clang-format off
    static constexpr std::array Kinds{
        Kind{0, {"TabhoTroNgay", "@PopupSuKien/SieuKhuyenMai/TabhoTroNgay", PopupLayer::Page},
             "nap_khuyen_mai_ngay", Held::HoTro, PackBuyItem::Picture::Icon, true},
        Kind{1, {"TabMuaNangDong", "@PopupSuKien/SieuKhuyenMai/TabMuaNangDong", PopupLayer::Page},
             "goi_nang_dong_info", Held::NangDong, PackBuyItem::Picture::ActivityIcon, true},
        Kind{4, {"TabKhuyenMaiTuan", "@PopupSuKien/SieuKhuyenMai/TabKhuyenMaiTuan", PopupLayer::Page},
             "nap_khuyen_mai_tuan", Held::KmTuan, PackBuyItem::Picture::Background, true},
        Kind{5, {"TabNapTanThu", "@PopupSuKien/SieuKhuyenMai/TabNapTanThu", PopupLayer::Page},
             "nap_ho_tro_tan_thu", Held::VipTanThu, PackBuyItem::Picture::Icon, false},
        Kind{6, {"TabNapTanBinh", "@PopupSuKien/SieuKhuyenMai/TabNapTanBinh", PopupLayer::Page},
             "nap_ho_tro_tan_binh", Held::VipTanBinh, PackBuyItem::Picture::Icon, false},
        Kind{7, {"TabNapDeTu", "@PopupSuKien/SieuKhuyenMai/TabNapDeTu", PopupLayer::Page},
             "nap_de_tu_info", Held::VipDeTu, PackBuyItem::Picture::Icon, false},
    };
    // clang-format on

    /// The row of a tab index; null for an index of no pack list.
    static const Kind* KindOf(int tab);

    void Init(UiManager& ui) override;

    /// Asks the server which packs the player holds.
    void Show() override;

    /// The packs held and the time left of the offer. A list marks the cells it names and leaves the others as they
    /// were; only an empty one unmarks them all, and it leaves the countdown as it was.
    void Refresh(std::span<const std::int32_t> held, std::int64_t timeLeftMs);
    void UpdateHeld(const PhucLoiDataPB& state);
    void UpdateVip(const VipDataPB& vip);

    const Kind& GetKind() const { return *_kind; }
    std::span<PackBuyItem* const> Cells() const { return packBuyItems; }

protected:
    void Configure(const Element& element) override;
    void OnOpen() override;

private:
    Bound<Label> txtTime{this, "txtTime"};
    Bound<CountdownLabel> countdown{this, "txtTime"};
    Bound<Node> timeObj{this, "timeObj"};
    Bound<Node> ContenPack{this, "ContenPack"};
    const Kind* _kind = &Kinds.front();
    std::vector<PackOffer> offers;
    std::vector<PackBuyItem*> packBuyItems;
};

} // namespace solvarin
