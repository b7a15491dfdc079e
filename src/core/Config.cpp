/*
 * Provides the settings that the build decides and the record read from the catalogue
 * "ConfigJson". Both are kept as services: Build gives the changeable settings, while
 * GetConfigJsonData loads the record at its first use. The small accessors return references into
 * that record, so whichever is called first does the loading and may throw.
 */
#include "core/Config.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "engine/Engine.hpp"

#include <optional>

namespace solvarin {

// A field added to the record must be listed here as well, or it keeps its default.
void ConfigJson::ReadJson(const Json& json) {
    JSON_READ(json, RateTiemNangDame, RateTiemNangGiamSatThuong, RateTiemNe, RateTiemNangHp, RateTiemNangMp,
              RateTiemNangChiMang, RateTiemNangTLChiMang, maxlevelSkill, maxlevelBiThuat, RateKinhNghiemKhuThuong,
              RateTileRotItemKhuThuong, RateKinhNghiemKhuVip, RateTileRotItemKhuVip, priceOpenGiaTocCongNghe,
              RateKimlangHopQuaKKs, MaxStarEquip, txtMoTaSk, txtMoTaSk2, gia_han_vat_pham_su_dung, TaiCheSkinRate,
              TaiCheSkinBiThuat, rateDoiQuaTrungThu, rateNangSaoDetu, numberTheUeThoNangSao, numberPhanGiaiDeTuRate,
              rangeAttackDeTu, timeAnimCreateBulletDeTu, timeBulletDeTuSuccess, timeCooldownSkillTrangPhuc,
              RateDabaoVeLevelCuongHoa, RateCoMayManLevelNangCap, VeChuyenHoareq, KcKhamNgocRate, KimlangKhamNgocRate,
              XuKhamNgocRate, TaiCheEquipEnchan, SmOpenSkillDeTu, TiemNangDeTuLenCap, skinCoFx, haoquangAnim, auRaAnim,
              danhhieuvitrithap);
}

namespace Config {
namespace {

struct CatalogueRecord {
    std::optional<ConfigJson> configJson;
};

} // namespace

// AddressPORT is not set here and keeps the default from its declaration.
BuildSettings::BuildSettings()
    : BuildRelese(SOLVARIN_RELEASE),
      GooglePlay(SOLVARIN_STORE),
      Address(SOLVARIN_ACCOUNT_HOST),
      UrlBundle(SOLVARIN_BUNDLE_URL),
      DeveloperServers(SOLVARIN_DEVELOPER_SERVERS) {}

void BuildSettings::SetAccountUrl(std::string_view base) {
    const std::size_t scheme = base.find("://");
    // The search starts past "://", so that the scheme's own colon is not taken for the one before
    // a port.
    const std::size_t hostEnd = base.find_first_of(":/", scheme == std::string_view::npos ? 0 : scheme + 3);
    Address = base.substr(0, hostEnd);
    // Address must be set first, as its length marks where the rest begins: "host:9000/" splits
    // into "host" and ":9000/". Without a port or slash the rest is empty, replacing the default
    // port.
    AddressPORT = base.substr(Address.size());
}

BuildSettings& Build() {
    return Service<BuildSettings>();
}

const ConfigJson& GetConfigJsonData() {
    std::optional<ConfigJson>& record = Service<CatalogueRecord>().configJson;
    if (!record) {
        // With an empty list, at(0) throws before the assignment, so the record stays unset and
        // the next call reads again.
        record = UtilityCode::GetListDataJson<ConfigJson>("ConfigJson").at(0);
    }
    return *record;
}

const std::vector<int>& rangeAttackDeTu() {
    return GetConfigJsonData().rangeAttackDeTu;
}

const std::vector<std::int64_t>& skinCoFx() {
    return GetConfigJsonData().skinCoFx;
}

const std::vector<std::int64_t>& haoQuangAnim() {
    return GetConfigJsonData().haoquangAnim;
}

const std::vector<std::int64_t>& auRaAnim() {
    return GetConfigJsonData().auRaAnim;
}

const std::vector<std::int64_t>& danhhieuvitrithap() {
    return GetConfigJsonData().danhhieuvitrithap;
}

const std::vector<float>& timeAnimCreateBulletDeTu() {
    return GetConfigJsonData().timeAnimCreateBulletDeTu;
}

const std::vector<float>& timeBulletDeTuSuccess() {
    return GetConfigJsonData().timeBulletDeTuSuccess;
}

const std::string& txtMoTaSk() {
    return GetConfigJsonData().txtMoTaSk2;
}

const std::vector<std::string>& SmOpenSkillDeTu() {
    return GetConfigJsonData().SmOpenSkillDeTu;
}

const std::vector<std::string>& TiemNangDeTuLenCap() {
    return GetConfigJsonData().TiemNangDeTuLenCap;
}

} // namespace Config
} // namespace solvarin
