/*
 * Serves the data tables and item frames shared between screens. Fixed tables are members whose
 * getters pass on their rows, while rank gifts, promotion packs and frames sit in maps that gain
 * an entry when a key is first asked for. Equipment frames take two steps: a level or quality
 * becomes a frame id, then LoadItemFrameBg fetches or reuses that frame.
 */
#include "ui/manager/UiCatalogues.hpp"

#include "core/catalogues/RankingState.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/assets/Assets.hpp"
#include "ui/manager/UiManager.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace solvarin {
namespace {

/// The lowest enhancement levels of the frames 2 to 5.
constexpr std::int32_t FrameLevels[] = {4, 8, 12, 15};

/// By quality.
constexpr std::int32_t QualityFrames[] = {0, 2, 1, 3, 4, 5};

// Several boards share a catalogue, such as the weekly and monthly boards of one mode, and a board
// not listed gets the default one. The results are literals, so GetListGifRank can use them as map
// keys without copying the text.
std::string_view GiftCatalogueOf(RankingState board) {
    using enum RankingState;
    switch (board) {
        case TOP_DAU_TRUONG_MV_WEEK:
        case TOP_DAU_TRUONG_MV_MONTH:
            return "GifPhoBan/gift_top_dhvt";
        case TOP_DAI_CHIEN_GIA_TOC_WEEK:
            return "GifPhoBan/gift_DaiChienGiaToc_tuan";
        case TOP_DAI_CHIEN_GIA_TOC_MONTH:
            return "GifPhoBan/gift_DaiChienGiaToc_thang";
        case TOP_TIEU_DOI_CHIEN:
            return "GifPhoBan/gift_tieu_doi_chien";
        case SAN_BOSS_OMEGA:
            return "GifPhoBan/gift_top_dame_omega";
        case THAP_SU_KIEN:
            return "GifPhoBan/gift_thap_su_kien";
        case TOP_NHI_DONG_WEEK:
        case TOP_NHI_DONG_MONTH:
        case TOP_NGOAI_HANG_WEEK:
        case TOP_NGOAI_HANG_MONTH:
            return "GifPhoBan/gift_top_nhi_dong";
        case TOP_DAMGE_HAKIEU_1:
        case TOP_DAMGE_HAKIEU_2:
        case TOP_DAMGE_HAKIEU_3:
            return "GifPhoBan/gift_top_dame_hakieu";
        case TOP_DAMGE_COGIAP_19:
        case TOP_DAMGE_COGIAP_20:
            return "GifPhoBan/gift_top_dame_cogiap";
        default:
            return "GifPhoBan/gift_dt_thu_thach";
    }
}

} // namespace

UiCatalogues& UiManager::Catalogues() {
    return Part<UiCatalogues>();
}

const std::vector<TypeSpecialEquip>& UiCatalogues::LoadDataTypeSpecialEquipJson() {
    return _typeSpecialEquip.Rows();
}

const std::vector<MotaSkillJson>& UiCatalogues::LoadDataSkillFromJson() {
    return _listMotaSkill.Rows();
}

const std::vector<MotaSkillJson>& UiCatalogues::LoadDataSkillDeTuFromJson() {
    return _listMotaSkillDeTu.Rows();
}

const std::vector<BiThuatInfoJson>& UiCatalogues::biThuatInfoJson() {
    return _biThuatInfoJson.Rows();
}

const std::vector<UnlockBiThuatJson>& UiCatalogues::unlockBiThuatJson() {
    return _unlockBiThuatJson.Rows();
}

const std::vector<jsonDoiVp>& UiCatalogues::jsonDoiVps() {
    return _jsonDoiVps.Rows();
}

const std::vector<ItemShopJson>& UiCatalogues::ShopOffers(TypeShop shop) {
    // Static, so the reference returned for an unknown shop stays valid after the call.
    static const std::vector<ItemShopJson> none;
    // Shop values start at 1 and array slots at 0, so shop 1 reads slot 0 and shop 7 slot 6. Shop
    // 0 wraps round to a huge unsigned number and fails the range check, just as 8 does. The order
    // of _shops must therefore follow the enum values.
    const auto tab = static_cast<std::size_t>(shop) - 1;
    return tab < _shops.size() ? _shops[tab].Rows() : none;
}

const std::vector<jsonDoiHaoQuang>& UiCatalogues::jsonDoiHQs() {
    return _jsonDoiHQs.Rows();
}

const std::vector<HuongDanJson>& UiCatalogues::LoadDataHuongDanJson() {
    return _huongDanJsonsAll.Rows();
}

const std::vector<ListPhoBanGif>& UiCatalogues::GetListGifRank(RankingState state) {
    const std::string_view name = GiftCatalogueOf(state);
    // The name is passed twice, as the key and as the catalogue's constructor argument. An
    // existing entry is reused, and later insertions do not move it, as map nodes stay in place.
    return _rankGifts.try_emplace(name, name).first->second.Rows();
}

const std::vector<GoiSieuKmJson>& UiCatalogues::PromotionPacks(std::string_view catalogue) {
    return _promotionPacks.try_emplace(catalogue, catalogue).first->second.Rows();
}

const HuongDanJson* UiCatalogues::GetHuongDanJson(std::int32_t infoId) {
    const HuongDanJson* entry = _huongDanJsonsAll.Find(&HuongDanJson::itemInfo, infoId);
    // An entry with an empty description counts as missing.
    return entry && !entry->description.empty() ? entry : nullptr;
}

UiCatalogues::Frame UiCatalogues::LoadItemFrameBg(std::int32_t id) {
    const auto [frame, isNew] = _itemFrames.try_emplace(id);
    // The id is in the map before the load, so a null result is remembered as well and not loaded
    // again. Id 3 gives the path "@ItemUIframe/3/3".
    if (isNew) {
        frame->second = Assets::Load<RigData>(fmt::format("@ItemUIframe/{0}/{0}", id));
    }
    return frame->second;
}

UiCatalogues::Frame UiCatalogues::GetBgEquipFrameName(std::int32_t enhancementLevel) {
    const std::optional<std::int32_t> id = FrameOfLevel(enhancementLevel);
    return id ? LoadItemFrameBg(*id) : nullptr;
}

UiCatalogues::Frame UiCatalogues::GetBgEquipQualityFrameName(std::int32_t quality) {
    // A quality outside the table still reaches the loader, as id 0, whereas level 0 above returns
    // null without a load.
    return LoadItemFrameBg(FrameOfQuality(quality));
}

std::optional<std::int32_t> UiCatalogues::FrameOfLevel(std::int32_t enhancementLevel) {
    if (enhancementLevel == 0) {
        return std::nullopt;
    }
    // Counts the thresholds at or below the level and adds 1, so FrameLevels must stay ascending.
    // Level 3 passes none and gives frame 1, level 8 passes 4 and 8 and gives 3, and 15 or more
    // gives 5.
    return 1 + static_cast<std::int32_t>(std::ranges::upper_bound(FrameLevels, enhancementLevel) - FrameLevels);
}

std::int32_t UiCatalogues::FrameOfQuality(std::int32_t quality) {
    // The table is not in step with quality: 1 gives frame 2 and 2 gives frame 1. Anything outside
    // 0 to 5 gives 0.
    return quality >= 0 && quality < std::ssize(QualityFrames) ? QualityFrames[quality] : 0;
}

} // namespace solvarin
