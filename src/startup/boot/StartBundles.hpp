#pragma once

#include <array>
#include <string_view>

namespace solvarin {

/// The bundles that must be on the device before the start menu opens, in download order.
inline constexpr std::array<std::string_view, 98> listBundle{
    "Aura",     "BangTen", "DanhHieu",    "Effect",      "Enemy",       "IconBuff",   "IconItem",  "ItemUIframe",
    "Json",     "Map0",    "Map1",        "Map2",        "Map3",        "Map4",       "Map5",      "Map6",
    "Map7",     "Map8",    "Map9",        "Map10",       "Map11",       "Map100",     "Map101",    "Map102",
    "Map103",   "Map104",  "Map105",      "Map106",      "Map107",      "Map200",     "Map201",    "Map202",
    "Map203",   "Map204",  "Map205",      "Map206",      "Map207",      "Map300",     "Map301",    "Map302",
    "Map303",   "Map304",  "Map305",      "Map306",      "Map307",      "Map400",     "Map401",    "Map402",
    "Map403",   "Map404",  "Map405",      "Map406",      "Map407",      "Map1001",    "Map1002",   "Map1003",
    "Map1004",  "Map1005", "Map1006",     "Map1007",     "Map1008",     "Map1009",    "Map1010",   "Map2000",
    "Map3000",  "Map3001", "Map3002",     "Map3003",     "Map3004",     "Map3005",    "Map3006",   "Map3007",
    "Map3008",  "Map3009", "Map3010",     "Map3011",     "Map3012",     "Map3013",    "Map3014",   "Map4000",
    "Map5000",  "Map6000", "Map7000",     "Map8000",     "Map8001",     "Map9000",    "Map999999", "Npc",
    "Player",   "Popup_",  "Popup_Asset", "PopupBattle", "PopupSuKien", "Projectile", "RongThan",  "Sounds",
    "MountFly", "Pet"};

/// The catalogues of the bundle "json" that the client reads. A bundle that lacks one fails the boot as a failed
/// download does: the client could only stop later, on a blank screen.
inline constexpr std::array<std::string_view, 30> neededCatalogues{"ConfigJson",         "dc_morvath_infobuff",
                                                                   "doi_haoquang_info",  "doi_item_info",
                                                                   "enemy_info",         "equip_info",
                                                                   "equip_kich_bo",      "equip_kich_he",
                                                                   "huongdan_info",      "item_info",
                                                                   "levelup_info",       "MapInfo_Client",
                                                                   "MapLayout",          "MapShape",
                                                                   "MapTheme",           "message_info",
                                                                   "mission_daily_info", "mission_hidden_info",
                                                                   "mission_info",       "motakinang_json",
                                                                   "motatuyetki_json",   "NpcChat",
                                                                   "skill_de_tu_info",   "skill_DeTu_description_info",
                                                                   "skill_info",         "SkillPropertiesEnemy",
                                                                   "tay_chi_so",         "tutorial_info",
                                                                   "tuyet_ki",           "unlock_bi_thuat_info"};

/// The nominal megabytes that the progress text shows, by the number of bundles started.
inline constexpr std::array<float, 80> listBundleMb{
    1.687f, 27.851f, 3.284f, 0.47f,  2.773f, 3.897f, 3.178f, 2.93f,  2.675f, 1.704f, 1.423f, 1.946f, 3.517f, 1.193f,
    1.993f, 2.132f,  0.679f, 1.893f, 1.778f, 3.177f, 2.093f, 1.873f, 1.445f, 2.06f,  3.339f, 2.288f, 1.547f, 2.198f,
    1.659f, 0.72f,   0.883f, 0.742f, 0.688f, 0.72f,  0.783f, 0.856f, 0.97f,  0.785f, 0.783f, 1.954f, 0.311f, 0.255f,
    0.287f, 0.281f,  0.31f,  1.65f,  2.083f, 2.027f, 2.087f, 1.866f, 2.046f, 3.152f, 0.962f, 0.175f, 1.068f, 1.702f,
    1.878f, 1.139f,  1.479f, 1.429f, 1.212f, 0.918f, 4.812f, 1.527f, 1.703f, 3.468f, 0.537f, 0.334f, 1.138f, 42.974f,
    0.17f,  2,       9.882f, 8,      5.953f, 17,     50,     25,     13,     25};

} // namespace solvarin
