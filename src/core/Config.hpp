#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

class Json;

/// The record of the catalogue "ConfigJson". The game's rules come from `Config`, not from their namesakes here.
struct ConfigJson {
    void ReadJson(const Json& json);

    int RateTiemNangDame = 0;
    int RateTiemNangGiamSatThuong = 0;
    int RateTiemNe = 0;
    int RateTiemNangHp = 0;
    int RateTiemNangMp = 0;
    int RateTiemNangChiMang = 0;
    int RateTiemNangTLChiMang = 0;
    int maxlevelSkill = 0;
    int maxlevelBiThuat = 0;
    int RateKinhNghiemKhuThuong = 0;
    int RateTileRotItemKhuThuong = 0;
    int RateKinhNghiemKhuVip = 0;
    int RateTileRotItemKhuVip = 0;
    int priceOpenGiaTocCongNghe = 0;
    int RateKimlangHopQuaKKs = 0;
    int MaxStarEquip = 0;
    std::string txtMoTaSk;
    std::string txtMoTaSk2;
    std::vector<int> gia_han_vat_pham_su_dung;
    std::vector<int> TaiCheSkinRate;
    std::vector<int> TaiCheSkinBiThuat;
    std::vector<int> rateDoiQuaTrungThu;
    std::vector<int> rateNangSaoDetu;
    std::vector<int> numberTheUeThoNangSao;
    std::vector<int> numberPhanGiaiDeTuRate;
    std::vector<int> rangeAttackDeTu;
    std::vector<float> timeAnimCreateBulletDeTu;
    std::vector<float> timeBulletDeTuSuccess;
    std::vector<float> timeCooldownSkillTrangPhuc;
    std::vector<std::int64_t> RateDabaoVeLevelCuongHoa;
    std::vector<std::int64_t> RateCoMayManLevelNangCap;
    std::vector<std::int64_t> VeChuyenHoareq;
    std::vector<std::int64_t> KcKhamNgocRate;
    std::vector<std::int64_t> KimlangKhamNgocRate;
    std::vector<std::int64_t> XuKhamNgocRate;
    std::vector<std::string> TaiCheEquipEnchan;
    std::vector<std::string> SmOpenSkillDeTu;
    std::vector<std::string> TiemNangDeTuLenCap;
    std::vector<std::int64_t> skinCoFx;
    std::vector<std::int64_t> haoquangAnim;
    std::vector<std::int64_t> auRaAnim;
    std::vector<std::int64_t> danhhieuvitrithap;
};

/// The client's fixed configuration. Index its tables with `at`: levels and stars come from the server.
namespace Config {

/// What the build decides (the `SOLVARIN_…` cache variables), and the command line or a test may change.
struct BuildSettings {
    BuildSettings();

    /// The account service's whole base, ending with a slash.
    std::string AccountUrl() const { return Address + AddressPORT; }
    void SetAccountUrl(std::string_view base);

    /// When false, developer servers and the gift-code builder are offered.
    bool BuildRelese;
    /// The store build, which asks for the status of its version at boot.
    bool GooglePlay;
    /// Scheme and host of the account service.
    std::string Address;
    std::string AddressPORT = ":8001/";
    /// The data server's bundle folder, ending with a slash.
    std::string UrlBundle;
    /// The servers that a build that is no release offers besides the listed ones, as a JSON list of server entries.
    std::string DeveloperServers;
};

BuildSettings& Build();

inline constexpr int ClientVersion = 60;

// Entries of the credential store.
inline constexpr std::string_view keyUser = "UsernameSolvarin";
inline constexpr std::string_view keyPass = "PasswordSolvarin";

// What one potential point gives.
inline constexpr int RateTiemNangDame = 2;
inline constexpr int RateTiemNangGiamSatThuong = 1;
inline constexpr int RateTiemNe = 1;
inline constexpr int RateTiemNangHp = 50;
inline constexpr int RateTiemNangMp = 50;
inline constexpr int RateTiemNangChiMang = 1;
inline constexpr int RateTiemNangTLChiMang = 1;

// The highest levels of the basic attack, of other skills and of secret arts.
inline constexpr int maxlevelSkillDamThuong = 40;
inline constexpr int maxlevelSkill = 10;
inline constexpr int maxlevelBiThuat = 10;

// Experience and drop rates of ordinary and VIP areas, in percent.
inline constexpr int RateKinhNghiemKhuThuong = 100;
inline constexpr int RateTileRotItemKhuThuong = 100;
inline constexpr int RateKinhNghiemKhuVip = 100;
inline constexpr int RateTileRotItemKhuVip = 100;

inline constexpr int MaxStarEquip = 8;
/// Diamonds for upgrading a guild technology.
inline constexpr int priceOpenGiaTocCongNghe = 100;
/// The price of continuing a consignment sale, and its duration in milliseconds.
inline constexpr std::int64_t priceSaleMarket = 10'000'000;
inline constexpr std::int64_t timeSaleItemKyGui = 86'400'000;

// An equipment breakthrough: divine stones, rate and gold.
inline constexpr int daThanThanhReq = 20;
inline constexpr int rateDotPha = 10;
inline constexpr int vangDotPhaReq = 500'000'000;

/// By enhancement level: the item id of the protection stone, and of the luck clover, that may be used; 0 for none.
inline constexpr std::array<std::int64_t, 20> RateDabaoVeLevelCuongHoa{67, 67, 67, 0,  67, 67, 67, 0,  68, 68,
                                                                       68, 0,  69, 69, 69, 0,  69, 69, 69, 69};
inline constexpr std::array<std::int64_t, 20> RateCoMayManLevelCuongHoa{70, 70, 70, 0,  70, 70, 70, 0,  70, 70,
                                                                        70, 0,  70, 70, 70, 0,  70, 70, 70, 70};

/// By upgrade level: the clover that may be used.
inline constexpr std::array<std::int64_t, 10> RateCoMayManLevelNangCap{70, 70, 70, 0, 70, 70, 70, 0, 70, 0};

/// By level: the transfer ticket that is required.
inline constexpr std::array<std::int64_t, 15> VeChuyenHoareq{0, 0, 0, 0, 0, 0, 0, 0, 241, 241, 242, 242, 243, 243, 243};

/// By equipment level: the cost of inlaying a gem in diamonds, Kimlang and Xu.
inline constexpr std::array<std::int64_t, 8> KcKhamNgocRate{0, 0, 0, 0, 50, 100, 200, 500};
inline constexpr std::array<std::int64_t, 8> KimlangKhamNgocRate{20'000,  30'000,    50'000,    100'000,
                                                                 500'000, 2'000'000, 5'000'000, 20'000'000};
inline constexpr std::array<std::int64_t, 8> XuKhamNgocRate = KimlangKhamNgocRate;

/// By quality: the price of extending a time-limited equipment.
inline constexpr std::array<int, 6> gia_han_vat_pham_su_dung{100, 150, 200, 300, 400, 500};

/// By quality: the yield of recycling a skin, and a secret art.
inline constexpr std::array<int, 4> TaiCheSkinRate{5, 10, 20, 100};
inline constexpr std::array<int, 4> TaiCheSkinBiThuat{10, 20, 50, 200};

/// The silver from recycling an equipment is the sum of these: by enhancement level minus one, and by star.
inline constexpr std::array<int, 16> bacTaiCheEquip_Lv{
    0,          0,          0,          0,          0,          0,           0,           1'000'000,
    20'000'000, 30'000'000, 40'000'000, 50'000'000, 70'000'000, 150'000'000, 200'000'000, 500'000'000};
inline constexpr std::array<int, 8> bacTaiCheEquip_Star{0,         50'000,     200'000,    1'000'000,
                                                        5'000'000, 20'000'000, 50'000'000, 100'000'000};

/// By disciple star: the chance of the next star in hundredths of a percent, and the cards that it takes.
inline constexpr std::array<int, 10> rateNangSaoDetu{5000, 4000, 1500, 800, 600, 500, 400, 300, 200, 100};
inline constexpr std::array<int, 10> numberTheUeThoNangSao{2, 10, 30, 40, 50, 70, 90, 120, 150, 200};

/// By disciple quality: the yield of dismantling.
inline constexpr std::array<int, 5> numberPhanGiaiDeTuRate{2, 5, 10, 20, 30};

/// The first record of the catalogue, read once. Throws, and tries again next time, when there is none.
const ConfigJson& GetConfigJsonData();

const std::vector<int>& rangeAttackDeTu();
const std::vector<std::int64_t>& skinCoFx();
const std::vector<std::int64_t>& haoQuangAnim();
const std::vector<std::int64_t>& auRaAnim();
const std::vector<std::int64_t>& danhhieuvitrithap();
const std::vector<float>& timeAnimCreateBulletDeTu();
const std::vector<float>& timeBulletDeTuSuccess();
/// The event's description, which is the record's `txtMoTaSk2`.
const std::string& txtMoTaSk();
const std::vector<std::string>& SmOpenSkillDeTu();
const std::vector<std::string>& TiemNangDeTuLenCap();

} // namespace Config
} // namespace solvarin
