/*
 * Shows the auto-play settings and passes each change on at once, mostly through AutoPlayControl,
 * so there is no separate step to apply them. Init fills the lists and then attaches the handlers;
 * each Show copies the current settings into the controls without raising their events. The lists
 * work by index, and the handlers turn an index into an item id, map id or area number. Launch
 * starts auto-play, and Cancel stops it.
 */
#include "combat/autoplay/TabAuto.hpp"

#include "combat/autoplay/AutoPlayControl.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/text/Labels.hpp"
#include "engine/Engine.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>

namespace solvarin {

namespace {

constexpr auto FirstPotion = static_cast<std::int32_t>(Enum_Potions::DAUTHAN_1);
constexpr auto LastPotion = static_cast<std::int32_t>(Enum_Potions::DAUTHAN_9);
constexpr std::int32_t FirstBattleMap = 1000;
constexpr std::int32_t NormalAreas = 100;

std::int32_t PercentOf(float value) {
    // A float can't hold 0.29, which is to be 29 all the same.
    constexpr double Slack = 1e-4;
    // The float nearest to 0.29 gives about 28.9999992 here, which would be cut to 28; with the
    // slack added it becomes 29. Values outside 0 to 1 are clamped first.
    return Truncate(Clamp01(value) * 100.0 + Slack);
}

/// An option's index is the lowest quality to pick up; the last lies above them all.
std::vector<std::string> PickUpOptions() {
    std::vector<std::string> options;
    // EventPick hands the chosen index on as the enum's number, so a name moved to another place
    // would select a different quality.
    for (const char* quality : {"White", "Green", "Blue", "Purple", "Red", "Yellow", "Golden", "NoPick"}) {
        options.push_back(UtilityCode::TextAutoPickup(quality));
    }
    return options;
}

std::vector<std::string> PotionOptions() {
    std::vector<std::string> options;
    for (std::int32_t item = FirstPotion; item <= LastPotion; ++item) {
        // The text keys count from 1 while the list counts from 0: item 284 is "DAUTHAN_3" at
        // index 2.
        options.push_back(UtilityCode::TextAutoPostions(fmt::format("DAUTHAN_{}", item - FirstPotion + 1)));
    }
    return options;
}

std::vector<std::string> AreaOptions() {
    std::vector<std::string> options;
    // VIP areas come first so that index + 1 equals the stored area number. Index 5 shows "Khu 1"
    // and stands for 6, the first normal area.
    for (std::int32_t area = 1; area <= AutoScript::VipAreas; ++area) {
        options.push_back(fmt::format("Khu VIP {}", area));
    }
    for (std::int32_t area = 1; area <= NormalAreas; ++area) {
        options.push_back(fmt::format("Khu {}", area));
    }
    return options;
}

std::vector<const MapInfo*> OpenWorldByLevel() {
    std::vector<const MapInfo*> maps;
    for (const MapInfo& map : Game().Map().GetMapInfo()) {
        // Leaves out negative ids, so no entry can be mistaken for NoHomeMap, and those from 1000
        // on.
        if (map.IdMap >= 0 && map.IdMap < FirstBattleMap) {
            maps.push_back(&map);
        }
    }
    // A stable sort keeps maps of equal level in the order in which they were listed.
    std::ranges::stable_sort(maps, {}, &MapInfo::LevelRequire);
    return maps;
}

} // namespace

void TabAuto::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // Comes before the handlers are attached, so whatever the filling may raise can't reach the
    // settings.
    FillLists();
    btnAuto->Clicked.Add(this, &TabAuto::Launch);
    btnClose->Clicked.Add(this, &TabAuto::Cancel);
    btnClose1->Clicked.Add(this, &TabAuto::Cancel);
    _sliderAutoUse->ValueChanged.Add(this, &TabAuto::SetSliderAutoUse);
    _sliderUeThoAutoUse->ValueChanged.Add(this, &TabAuto::SetSliderUeThoAutoUse);
    _selectMap->ValueChanged.Add(this, &TabAuto::EventChangeMap);
    _selectChannel->ValueChanged.Add(this, &TabAuto::EventChangeChannelMap);
    _toggleHoiSinh->ValueChanged.Add(this, &TabAuto::SetAutoHoiSinh);
    _toggleDanhTra->ValueChanged.Add(this, &TabAuto::SetAutoDanhTra);
    _toggleLogin->ValueChanged.Add(this, &TabAuto::SetAutoLogin);
    _autoPickup->ValueChanged.Add(this, &TabAuto::EventPick);
    _autoPotion->ValueChanged.Add(this, &TabAuto::EventPotions);
    _autoPotionUeTho->ValueChanged.Add(this, &TabAuto::EventPotionsUeTho);
}

void TabAuto::Show() {
    PopupBase::Show();
    // Read anew at each showing, since the settings also change outside this screen, for example
    // when they are loaded for a character.
    ReloadAuto();
}

void TabAuto::Dispose() {
    uiManager->Disciples().CheckUeThoUseHpMp();
}

void TabAuto::FillLists() {
    _autoPickup->SetOptions(PickUpOptions());
    _autoPotion->SetOptions(PotionOptions());
    _autoPotionUeTho->SetOptions(PotionOptions());
    _selectChannel->SetOptions(AreaOptions());

    std::vector<std::string> names{"--- Không chọn ---"};
    // Runs in step with the names: the same index must mean the same map in both. Index 0 is the
    // entry for no home, and EventChangeMap relies on that.
    _listIdSelectMap = {AutoScript::NoHomeMap};
    for (const MapInfo* map : OpenWorldByLevel()) {
        names.push_back(map->NameMap);
        _listIdSelectMap.push_back(map->IdMap);
    }
    _selectMap->SetOptions(std::move(names));
}

void TabAuto::ReloadAuto() {
    const AutoScript& settings = Service<AutoScript>();
    const AutoPlayControl& autoPlay = Game().AutoPlay();
    // Set silently throughout, because an ordinary change would run the handlers and write back,
    // and in part store, what was only being displayed.
    _sliderAutoUse->SetValueSilently(static_cast<float>(settings.ThreshUseHp) / 100);
    _sliderUeThoAutoUse->SetValueSilently(static_cast<float>(settings.ThreshUeThoUseHp) / 100);
    ShowThresholds();
    _toggleHoiSinh->SetOnSilently(settings.AutoHoiSinh);
    _toggleDanhTra->SetOnSilently(settings.FightBack);
    _toggleLogin->SetOnSilently(settings.AutoLogin);
    _autoPickup->SetValueSilently(static_cast<int>(autoPlay.GetAutoPick()));
    _autoPotion->SetValueSilently(autoPlay.GetAutoUsePotion());
    _autoPotionUeTho->SetValueSilently(autoPlay.GetAutoUsePotionde());

    const auto home = std::ranges::find(_listIdSelectMap, settings.AutoLoginIdMap);
    // A home that is not in the list, such as a map that has been filtered out, shows the first
    // entry. The stored home is not changed by that.
    _selectMap->SetValueSilently(home != _listIdSelectMap.end() ? static_cast<int>(home - _listIdSelectMap.begin())
                                                                : 0);
    _selectChannel->SetValueSilently(SaturatingSubtract(settings.AutoLoginChannelMap, 1));
    _objSelectChannel->SetActive(settings.AutoLoginIdMap != AutoScript::NoHomeMap);
}

void TabAuto::ShowThresholds() {
    const AutoScript& settings = Service<AutoScript>();
    // The text uses the settings and not the slider's position, so it shows the whole percentage
    // that is in force.
    _textAutoUse->SetText(fmt::format("Dùng HP, KI khi dưới: {}%", settings.ThreshUseHp));
    _textUeThoAutoUse->SetText(fmt::format("Đệ tử dùng Đậu khi HP, KI khi dưới: {}%", settings.ThreshUeThoUseHp));
}

void TabAuto::SetSliderAutoUse(float value) {
    Game().AutoPlay().SetThreshAutoUseHp(PercentOf(value));
    ShowThresholds();
}

void TabAuto::SetSliderUeThoAutoUse(float value) {
    // The setter has to run first, as ShowThresholds reads the value it leaves behind.
    Game().AutoPlay().SetThreshUeThoAutoUseHp(PercentOf(value));
    ShowThresholds();
}

void TabAuto::SetAutoHoiSinh(bool on) {
    Game().AutoPlay().BatTatAutoHoiSinh(on);
}

void TabAuto::SetAutoDanhTra(bool on) {
    Game().AutoPlay().BatTatAutoDanhTra(on);
}

void TabAuto::SetAutoHoiSinhUeTho(bool on) {
    Game().AutoPlay().BatTatAutoHoiSinhUeTho(on);
}

void TabAuto::SetAutoLogin(bool on) {
    // Only for this run of the program: it is not stored.
    Service<AutoScript>().AutoLogin = on;
}

void TabAuto::EventPick(int index) {
    Game().AutoPlay().SetAutoPickQuality(index);
}

void TabAuto::EventPotions(int index) {
    const bool isBean = index >= 0 && index <= LastPotion - FirstPotion;
    // Index 2 becomes item 282 + 2 = 284.
    Game().AutoPlay().SetAutoUsePotionQuality(isBean ? FirstPotion + index : index);
}

void TabAuto::EventPotionsUeTho(int index) {
    const bool isBean = index >= 1 && index <= LastPotion - FirstPotion;
    // Index 0 takes the second branch, which gives the same first bean that adding 0 would. An
    // index out of range ends up there as well.
    Game().AutoPlay().SetAutoUsePotionUeThoQuality(isBean ? FirstPotion + index : FirstPotion);
}

void TabAuto::EventChangeChannelMap(int index) {
    // Index 0 is area 1; index 5 is area 6, the first of the normal ones.
    Game().AutoPlay().SetAutoChangeChannelMap(index + 1);
}

void TabAuto::EventChangeMap(int index) {
    // The at call throws for an index outside the list instead of reading past its end. Index 0
    // stores NoHomeMap, and the area list is then hidden because it has no meaning without a home.
    Game().AutoPlay().SetAutoChangeMap(_listIdSelectMap.at(index));
    _objSelectChannel->SetActive(index != 0);
}

void TabAuto::Launch() {
    const bool isDuelling = Game().Me().GetMyProperties().FlagID == PkFlag::Duel;
    if (isDuelling) {
        CanvasNotice::Instance()->ShowTextNotice("Không thể bật auto khi đang tỉ thí");
    }
    // During a duel this does not merely refuse to start: it switches auto-play off, even if it
    // was already running. The screen closes in both cases.
    Game().AutoPlay().SetAutoFarm(!isDuelling);
    Close();
}

void TabAuto::Cancel() {
    Close();
    // Both close buttons lead here, so leaving by either one turns auto-play off. Settings changed
    // on the screen are not taken back.
    Game().AutoPlay().SetAutoFarm(false);
}

} // namespace solvarin
