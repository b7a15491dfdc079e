#include "combat/skills/SkillCatalogue.hpp"
#include "core/Config.hpp"
#include "core/catalogues/BeanTreeCatalogue.hpp"
#include "core/catalogues/BossInfoUi.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/catalogues/DiscipleTables.hpp"
#include "core/catalogues/DragonWishCatalogue.hpp"
#include "core/catalogues/ForgeTables.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/catalogues/GuildCatalogues.hpp"
#include "core/catalogues/LazyCatalogue.hpp"
#include "core/catalogues/MapInfo.hpp"
#include "core/items/EquipInfo.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemManager.hpp"
#include "core/items/PackCatalogue.hpp"
#include "core/items/ShopCatalogue.hpp"
#include "core/items/WheelCatalogue.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "items/details/PopupShowInfoEquip.hpp"
#include "items/model/KyGuiForms.hpp"
#include "progression/skills/model/SkillTexts.hpp"
#include "tests/engine/LogCapture.hpp"
#include "ui/hud/popups/PopupKhuVucItem.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/map/MapDescription.hpp"
#include "world/model/MissionCatalogues.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <map>

// Every catalogue that ships is read the way the client reads it, into its own records, so that a value that does
// not fit its field fails here and not in front of a player.
namespace solvarin {
namespace {

using testing::IsEmpty;

constexpr std::string_view CatalogueFolder = "@Json/";
constexpr std::string_view RankGiftFolder = "GifPhoBan/";
constexpr std::string_view ShopFolder = "Shop/";

template <class Row>
std::function<void(std::string_view)> Rows() {
    return [](std::string_view name) { EXPECT_FALSE(UtilityCode::GetListDataJson<Row>(name).empty()) << name; };
}

/// The readers of the catalogues, by name. Those that the client reads through a manager are read by it.
std::map<std::string, std::function<void(std::string_view)>, std::less<>> Readers() {
    const auto skills = [](std::string_view) {
        SkillCatalogue catalogue;
        catalogue.InitFullSkill();
        catalogue.InitFullSkillUeTho();
        catalogue.InitFullBiThuat();
    };
    const auto equipment = [](std::string_view) { EXPECT_FALSE(ItemManager().ListEquipInfo().empty()); };
    return {
        {"BossInfo", Rows<BossInfoUi>()},
        {"BossInfo_lackhe", Rows<BossInfoUi>()},
        {"BossInfo_hacma", Rows<BossInfoUi>()},
        {"ConfigJson", [](std::string_view) { Config::GetConfigJsonData(); }},
        {"MapInfo_Client", Rows<MapInfo>()},
        {"MapLayout", Rows<MapLayout>()},
        {"MapShape", Rows<MapShape>()},
        {"MapTheme", Rows<MapTheme>()},
        {"NpcChat", Rows<NpcChatDataJson>()},
        {"SkillPropertiesEnemy", skills},
        {"chi_so_len_sao", Rows<ChiSoLenSao>()},
        {"dc_morvath_infobuff", Rows<khuVucDaiChienBuff>()},
        {"de_tu_chi_so_thuc_tinh", Rows<ThucTinhChiSo>()},
        {"de_tu_thuc_tinh", Rows<ThucTinhReqData>()},
        {"doi_haoquang_info", Rows<jsonDoiHaoQuang>()},
        {"doi_item_info", Rows<jsonDoiVp>()},
        {"enemy_info", [](std::string_view) { EXPECT_FALSE(UtilityCode::EnemyInfos().empty()); }},
        {"equip_info", equipment},
        {"gift_rong_than", Rows<ListDieuUoc>()},
        {"guild_flag_info", Rows<JsonGuildFlagInfo>()},
        {"guild_info", Rows<JsonGuidInfo>()},
        {"guild_tech_info", Rows<GuildTechInfo>()},
        {"equip_kich_bo", Rows<TypeSpecialEquip>()},
        {"equip_upStar", Rows<DUC_LO_INFO_JSON>()},
        {"equip_dot_pha_info", Rows<DotPhaJson>()},
        {"equip_kich_he", equipment},
        {"huongdan_info", Rows<HuongDanJson>()},
        {"Ky_Gui_Sort_Data", Rows<Ky_Gui_Sort_Data>()},
        {"item_info", Rows<ItemInfo>()},
        {"iteminfo_giftcode", Rows<ItemInfo>()},
        {"level_info_de_tu", Rows<PlayerLevelUpInfo>()},
        {"levelup_info", [](std::string_view) { EXPECT_FALSE(UtilityCode::LevelUpInfos().empty()); }},
        {"list_tay_noi_tai_de_tu", Rows<TayNoiTai>()},
        {"message_info", Rows<Data_MessageInfo>()},
        {"nangcapngockham_info", Rows<NangCapNgocKhamUiDataJson>()},
        {"mission_daily_info", Rows<MissionDailyInfo>()},
        {"mission_hidden_info", Rows<MissionHiddenInfo>()},
        {"mission_info", Rows<MissionInfo>()},
        {"motakinang_json", Rows<MotaSkillJson>()},
        {"motatuyetki_json", Rows<BiThuatInfoJson>()},
        {"nap_tan_thu_gift_info", Rows<QuaTanThuJson>()},
        {"nap_khuyen_mai_ngay", Rows<GoiSieuKmJson>()},
        {"nap_khuyen_mai_tuan", Rows<GoiSieuKmJson>()},
        {"nap_ho_tro_tan_thu", Rows<GoiSieuKmJson>()},
        {"nap_ho_tro_tan_binh", Rows<GoiSieuKmJson>()},
        {"nap_de_tu_info", Rows<GoiSieuKmJson>()},
        {"goi_nang_dong_info", Rows<GoiNangDongNgayJson>()},
        {"nap_hoan_tra_info", Rows<HoanTraJson>()},
        {"nap_tuan_info", Rows<NapTuanJson>()},
        {"goi_nap_info", Rows<PackNapJson>()},
        {"vip_info", Rows<QuaVipJson>()},
        {"nap_goi_qua_tet_info", Rows<GoiNapTetJson>()},
        {"PhucLoi/diem_danh", Rows<DiemDanhJson>()},
        {"VongQuay/vongquay_info", Rows<GiffVongQuay>()},
        {"VongQuay/vongquay_gift_by_number", Rows<GiffNumberVongQuay>()},
        {"VongQuay/vq_dac_biet", Rows<GiftsVongQuay>()},
        {"VongQuay/KhoBauBiThuat", Rows<KhoBauBiThuatInfoJson>()},
        {"VongQuay/CuaHangKhoBau", Rows<CuaHangKhoBauInfoJson>()},
        {"PhucLoi/PhucLoiOnl_Data", Rows<PhucLoiOnl_Json>()},
        {"PhucLoi/thanh_tuu_info", Rows<ThanhTuuItem_Json>()},
        {"nang_cap_cay_dau_than", Rows<DauThanReqData>()},
        {"skill_DeTu_description_info", Rows<MotaSkillJson>()},
        {"skill_dac_Biet_info", Rows<SkillDacBiet_Json>()},
        {"skill_de_tu_info", skills},
        {"skill_info", skills},
        {"tai_che_info", Rows<TaiCheInfoJson>()},
        {"tay_chi_so", Rows<PopupShowInfoEquip::Json_PriceResetSkin>()},
        {"tuyet_ki", skills},
        {"tutorial_info", Rows<TutorialStep>()},
        {"unlock_bi_thuat_info", Rows<UnlockBiThuatJson>()},
        {"upgrade_ao_choang_info", Rows<NangCapUiDataJson>()},
        {"upgrade_BST", Rows<CUONG_HOA_BST>()},
        {"upgrade_bangten_info", Rows<NangCapUiDataJson>()},
        {"upgrade_equip_info", Rows<CUONG_HOA_INFO_JSON>()},
        {"upgrade_pet_info", Rows<NangCapUiDataJson>()},
        {"upgrade_thu_cuoi_info", Rows<NangCapUiDataJson>()},
    };
}

TEST(Catalogues, EveryOneReadsIntoTheRecordsOfItsReader) {
    Engine engine;
    Assets::MountPacked();
    LogCapture log;
    const auto readers = Readers();
    const std::vector<std::string> paths = Assets::List(CatalogueFolder, AssetKind::Json);
    ASSERT_GE(paths.size(), readers.size());
    for (const std::string& path : paths) {
        std::string_view name = path;
        name.remove_prefix(CatalogueFolder.size());
        SCOPED_TRACE(name);
        const auto reader = readers.find(name);
        if (name.starts_with(RankGiftFolder)) {
            Rows<ListPhoBanGif>()(name);
        } else if (name.starts_with(ShopFolder)) {
            Rows<ItemShopJson>()(name);
        } else if (reader == readers.end()) {
            ADD_FAILURE() << "a catalogue that nothing here reads: give it its reader";
        } else {
            EXPECT_NO_THROW(reader->second(name));
        }
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(Catalogues, AKeyedOneFindsItsRowsOnceReadAndStandsInForOneItLacks) {
    Engine engine;
    Assets::MountPacked();
    LogCapture log;
    LazyCatalogue<MapInfo> maps{"MapInfo_Client", &MapInfo::IdMap};
    const MapInfo* fields = maps.Find(1);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->NameMap, "Đồng Lúa Vàng");
    EXPECT_EQ(maps.Find(1), fields);
    EXPECT_EQ(&maps.Get(1), fields);
    EXPECT_EQ(maps.Find(-99), nullptr);
    EXPECT_THAT(log.lines, IsEmpty());

    // A stand-in has the key asked for, and is told of once.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(maps.Get(-99).IdMap, -99);
        EXPECT_EQ(maps.Get(-99).NameMap, "");
    }
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("MapInfo_Client has no row -99")));
}

} // namespace
} // namespace solvarin
