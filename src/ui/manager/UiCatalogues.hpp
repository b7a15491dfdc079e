#pragma once

#include "core/catalogues/LazyCatalogue.hpp"
#include "core/items/EquipInfo.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/PackCatalogue.hpp"
#include "core/items/ShopCatalogue.hpp"
#include "core/items/WheelCatalogue.hpp"
#include "engine/base/Object.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

enum class RankingState : std::int32_t;

struct RigData;

/// The description of a skill.
struct MotaSkillJson {
    std::int32_t id = 0;
    std::int32_t index = 0;
    std::int32_t idCharacter = 0;
    std::string name;
    std::string MoTa;
    std::vector<std::string> LineMoTa;

    JSON_FIELDS(id, index, idCharacter, name, MoTa, LineMoTa)
};

/// The description of a secret art.
struct BiThuatInfoJson {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string name;
    std::string MoTa;
    std::vector<std::string> LineMoTa;
    std::vector<std::int32_t> TypeData;

    JSON_FIELDS(id, type, name, MoTa, LineMoTa, TypeData)
};

/// The book that unlocks a secret art, and the pieces that it is merged from.
struct UnlockBiThuatJson {
    std::int32_t biThuatId = 0;
    std::int32_t sachMoId = 0;
    std::int32_t manhSachMoId = 0;
    std::int32_t quality = 0;
    std::int32_t typeMerge = 0;
    std::int32_t priceMerge = 0;

    JSON_FIELDS(biThuatId, sachMoId, manhSachMoId, quality, typeMerge, priceMerge)
};

/// An exchange: `numberRequire` of the item `itemSub` for `numberReceive` of the item `itemType`.
struct jsonDoiVp {
    std::int32_t itemSub = 0;
    std::int32_t itemType = 0;
    std::int32_t numberRequire = 0;
    std::int32_t numberReceive = 0;

    JSON_FIELDS(itemSub, itemType, numberRequire, numberReceive)
};

using jsonDoiHaoQuang = jsonDoiVp;

enum class Enum_TypeSortHuongDan : std::int32_t { All, TrangBi, SuKien, Thuoc };

/// The item guide's entry for one item: what it does and where it comes from.
struct HuongDanJson {
    std::string effects;
    std::string description;
    Enum_TypeSortHuongDan type = Enum_TypeSortHuongDan::All;
    std::int32_t itemInfo = 0;

    JSON_FIELDS(effects, description, type, itemInfo)
};

struct PhoBanGif {
    std::int32_t infoId = 0;
    std::int32_t number = 0;

    JSON_FIELDS(infoId, number)
};

/// The rewards for one rank of a leaderboard.
struct ListPhoBanGif {
    std::int32_t rank = 0;
    std::vector<PhoBanGif> listGiftDay;
    std::vector<PhoBanGif> listGiftWeek;
    std::vector<PhoBanGif> listGiftMonth;

    JSON_FIELDS(rank, listGiftDay, listGiftWeek, listGiftMonth)
};

/// The catalogues and item frames that several screens share, each read on first use; reached as `Ui().Catalogues()`.
class UiCatalogues : public Object {
public:
    using Frame = std::shared_ptr<const RigData>;

    const std::vector<TypeSpecialEquip>& LoadDataTypeSpecialEquipJson();
    const std::vector<MotaSkillJson>& LoadDataSkillFromJson();
    const std::vector<MotaSkillJson>& LoadDataSkillDeTuFromJson();
    const std::vector<BiThuatInfoJson>& biThuatInfoJson();
    const std::vector<UnlockBiThuatJson>& unlockBiThuatJson();
    const std::vector<jsonDoiVp>& jsonDoiVps();
    const std::vector<jsonDoiHaoQuang>& jsonDoiHQs();
    const std::vector<HuongDanJson>& LoadDataHuongDanJson();
    const std::vector<ListPhoBanGif>& GetListGifRank(RankingState state);
    /// The offers of a shop; none for a value that names no shop.
    const std::vector<ItemShopJson>& ShopOffers(TypeShop shop);
    const std::vector<QuaTanThuJson>& NewbiePacks() { return _newbiePacks.Rows(); }
    /// The days of the check-in's cycle, in order.
    const std::vector<DiemDanhJson>& CheckInDays() { return _checkInDays.Rows(); }
    /// The online-time gifts, in the order of the page's cells.
    const std::vector<PhucLoiOnl_Json>& OnlineGifts() { return _onlineGifts.Rows(); }
    /// The achievements, in the catalogue's order.
    const std::vector<ThanhTuuItem_Json>& Achievements() { return _achievements.Rows(); }
    /// The packs of a promotion catalogue (its name as literal), in its order.
    const std::vector<GoiSieuKmJson>& PromotionPacks(std::string_view catalogue);
    const std::vector<GoiNangDongNgayJson>& ActivityPacks() { return _activityPacks.Rows(); }
    /// The 7-day and the 30-day cashback packs.
    const std::vector<HoanTraJson>& CashbackPacks() { return _cashbackPacks.Rows(); }
    const std::vector<NapTuanJson>& WeeklyTopUpPacks() { return _weeklyTopUpPacks.Rows(); }
    const std::vector<PackNapJson>& TopUpPacks() { return _topUpPacks.Rows(); }
    /// In level order: the entry at index i is the level after i.
    const std::vector<QuaVipJson>& VipLevels() { return _vipLevels.Rows(); }
    const std::vector<GoiNapTetJson>& NewYearPacks() { return _newYearPacks.Rows(); }
    /// The items that a gift code may give.
    const std::vector<ItemInfo>& GiftCodeItems() { return _giftCodeItems.Rows(); }
    /// The prizes of each lucky wheel, its milestone gifts, and the monster wheels.
    const std::vector<GiffVongQuay>& WheelPrizes() { return _wheelPrizes.Rows(); }
    const std::vector<GiffNumberVongQuay>& WheelMilestoneGifts() { return _wheelMilestoneGifts.Rows(); }
    const std::vector<GiftsVongQuay>& MonsterWheels() { return _monsterWheels.Rows(); }
    /// The treasures of the two treasure-roll pages.
    const std::vector<KhoBauBiThuatInfoJson>& SecretArtTreasures() { return _secretArtTreasures.Rows(); }
    const std::vector<CuaHangKhoBauInfoJson>& ShopTreasures() { return _shopTreasures.Rows(); }

    /// Null unless the guide says where the item comes from.
    const HuongDanJson* GetHuongDanJson(std::int32_t infoId);

    /// The animated frames behind item icons; null for none.
    Frame LoadItemFrameBg(std::int32_t id);
    Frame GetBgEquipFrameName(std::int32_t enhancementLevel);
    Frame GetBgEquipQualityFrameName(std::int32_t quality);

    static std::optional<std::int32_t> FrameOfLevel(std::int32_t enhancementLevel);
    static std::int32_t FrameOfQuality(std::int32_t quality);

private:
    LazyCatalogue<TypeSpecialEquip> _typeSpecialEquip{"equip_kich_bo"};
    LazyCatalogue<MotaSkillJson> _listMotaSkill{"motakinang_json"};
    LazyCatalogue<MotaSkillJson> _listMotaSkillDeTu{"skill_DeTu_description_info"};
    LazyCatalogue<BiThuatInfoJson> _biThuatInfoJson{"motatuyetki_json"};
    LazyCatalogue<UnlockBiThuatJson> _unlockBiThuatJson{"unlock_bi_thuat_info"};
    LazyCatalogue<jsonDoiVp> _jsonDoiVps{"doi_item_info"};
    LazyCatalogue<QuaTanThuJson> _newbiePacks{"nap_tan_thu_gift_info"};
    LazyCatalogue<GiffVongQuay> _wheelPrizes{"VongQuay/vongquay_info"};
    LazyCatalogue<GiffNumberVongQuay> _wheelMilestoneGifts{"VongQuay/vongquay_gift_by_number"};
    LazyCatalogue<GiftsVongQuay> _monsterWheels{"VongQuay/vq_dac_biet"};
    LazyCatalogue<KhoBauBiThuatInfoJson> _secretArtTreasures{"VongQuay/KhoBauBiThuat"};
    LazyCatalogue<CuaHangKhoBauInfoJson> _shopTreasures{"VongQuay/CuaHangKhoBau"};
    LazyCatalogue<DiemDanhJson> _checkInDays{"PhucLoi/diem_danh"};
    LazyCatalogue<ItemInfo> _giftCodeItems{"iteminfo_giftcode"};
    LazyCatalogue<PhucLoiOnl_Json> _onlineGifts{"PhucLoi/PhucLoiOnl_Data"};
    std::map<std::string_view, LazyCatalogue<GoiSieuKmJson>> _promotionPacks;
    LazyCatalogue<GoiNangDongNgayJson> _activityPacks{"goi_nang_dong_info"};
    LazyCatalogue<HoanTraJson> _cashbackPacks{"nap_hoan_tra_info"};
    LazyCatalogue<NapTuanJson> _weeklyTopUpPacks{"nap_tuan_info"};
    LazyCatalogue<PackNapJson> _topUpPacks{"goi_nap_info"};
    LazyCatalogue<QuaVipJson> _vipLevels{"vip_info"};
    LazyCatalogue<GoiNapTetJson> _newYearPacks{"nap_goi_qua_tet_info"};
    LazyCatalogue<ThanhTuuItem_Json> _achievements{"PhucLoi/thanh_tuu_info"};
    std::array<LazyCatalogue<ItemShopJson>, 7> _shops{
        LazyCatalogue<ItemShopJson>{ShopCatalogueName(TypeShop::VATPHAMMOI)},
        LazyCatalogue<ItemShopJson>{ShopCatalogueName(TypeShop::TRANGBI)},
        LazyCatalogue<ItemShopJson>{ShopCatalogueName(TypeShop::BUA)},
        LazyCatalogue<ItemShopJson>{ShopCatalogueName(TypeShop::SKIN)},
        LazyCatalogue<ItemShopJson>{ShopCatalogueName(TypeShop::SUKIEN)},
        LazyCatalogue<ItemShopJson>{ShopCatalogueName(TypeShop::THUOCHA)},
        LazyCatalogue<ItemShopJson>{ShopCatalogueName(TypeShop::DIEMNANGDONG)},
    };
    LazyCatalogue<jsonDoiHaoQuang> _jsonDoiHQs{"doi_haoquang_info"};
    LazyCatalogue<HuongDanJson> _huongDanJsonsAll{"huongdan_info"};
    std::map<std::string_view, LazyCatalogue<ListPhoBanGif>> _rankGifts;
    std::map<std::int32_t, Frame> _itemFrames;
};

} // namespace solvarin
