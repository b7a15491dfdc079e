/*
 * Fills the cells that show a skill or secret art and opens the matching upgrade popup on a tap.
 * Every filling goes through the shared `SetLearnt`, `SetIcon` and `SetLevel`, and keeps what the
 * tap needs later: an index, an id or a pointer to the art's record. `OnCreate` has to run before
 * any of them, because it saves the template's sprites that the dimmed and emptied looks put back.
 * Taps arrive through `SkillIconCell::OnCreate`, which connects the button to the virtual
 * `OnClickShowUI`.
 */
#include "ui/widgets/cells/SkillIcons.hpp"

#include "core/CodeCheck.hpp"
#include "core/Config.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "core/items/Icons.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/templates/Templates.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

constexpr std::string_view LevelBgOn = "UI/BgHolderBtn/skill-level";

template <class Matches>
std::string_view NameIn(const std::vector<MotaSkillJson>& descriptions, Matches matches) {
    // The result is a view into the row found, so it is valid only while `descriptions` lives and
    // is unchanged. With no match the view is empty and the cell shows no name.
    const auto row = std::ranges::find_if(descriptions, matches);
    return row == descriptions.end() ? std::string_view() : row->name;
}

// The type picks the folder, the learnt flag the ending. An art of type 1 with id 7 gives
// `IconBiThuat/ChuDong/spell7` when learnt and, for an `artId` of 7, `IconBiThuat/ChuDong/spell7x`
// when not.
std::string ArtIcon(const BiThuatInfoJson& art, bool learnt, std::int32_t artId) {
    constexpr std::int32_t ActiveArt = 1;
    const std::string_view prefix = art.type == ActiveArt ? "IconBiThuat/ChuDong/spell" : "IconBiThuat/BiDong/passive";
    return learnt ? fmt::format("{}{}", prefix, art.id) : fmt::format("{}{}x", prefix, artId);
}

} // namespace

void SkillIconCell::OnCreate() {
    // Taken before the first `SetLearnt`, which overwrites the plate's sprite; a later copy could
    // hold the lit one.
    LevelBgOff = LevelBg->GetSprite();
    BtnClick->Clicked.Add(this, &SkillIconCell::OnClickShowUI);
}

void SkillIconCell::SetLearnt(bool learnt) {
    LevelBg->SetSprite(learnt ? Assets::Load<Sprite>(LevelBgOn) : LevelBgOff);
    nameSkill->SetColor(learnt ? Templates::ThemeColor("learnt") : Colors::White);
}

void SkillIconCell::SetLevel(std::int64_t current, int highest) {
    level->SetText(fmt::format("{}/{}", current, highest));
}

void SkillIconCell::SetIcon(std::string_view path, std::string_view fallback) {
    const Asset<Sprite> sprite = Assets::TryLoad<Sprite>(path);
    // The condition groups as `(sprite || fallback.empty())`, so the fallback is loaded only when
    // the first path gave nothing and a second one was passed. If both fail, the icon gets an
    // empty sprite.
    icon->SetSprite(sprite || fallback.empty() ? sprite : Assets::TryLoad<Sprite>(fallback));
    // Undoes the hiding that `ShowEmptyPlace` does when a disciple's cell is used again for an
    // art.
    icon->SetVisible(true);
}

void ItemIconNhanThuatUI::SetupIcon(std::int32_t idchar, std::int32_t skillIndex) {
    // Stored first, since both the icon's path and the name lookup below read `index`. Character 2
    // with skill 3 loads `IconNhanThuat/2_3_Off`.
    index = skillIndex;
    SetLearnt(false);
    SetIcon(fmt::format("IconNhanThuat/{}_{}_Off", idchar, index));
    nameSkill->SetText(NameIn(Ui().Catalogues().LoadDataSkillFromJson(), [&](const MotaSkillJson& row) {
        return row.index == index && row.idCharacter == idchar;
    }));
    SetLevel(0, Config::maxlevelSkill);
}

// Leaves `index` and the name as `SetupIcon` set them, so that call has to come first: the tap
// sends `index`, not `id`.
void ItemIconNhanThuatUI::Setup(const SkillProperties& skill) {
    id = skill.IdSkill;
    SetLearnt(true);
    icon->SetSprite(UtilityCode::GetSpriteIconSkillInResource(skill.IdCharacter, skill.IndexSkill));
    // Basic skills have a maximum level of their own, so the same level can read differently after
    // the slash.
    const bool isBasic = CodeCheck::IsSkillBasicOld(skill.IndexSkill);
    SetLevel(skill.LevelSkill, isBasic ? Config::maxlevelSkillDamThuong : Config::maxlevelSkill);
}

void ItemIconNhanThuatUI::OnClickShowUI() {
    Ui().Popups().ShowPopUpUpgradeSkill(index);
}

void ItemIconNhanThuatDeTuUI::OnCreate() {
    SkillIconCell::OnCreate();
    // Also serves as the mark of an unfilled cell: `OnClickShowUI` compares the current icon with
    // it.
    iconSprite = icon->GetSprite();
    nameDefault = nameSkill->Text();
}

void ItemIconNhanThuatDeTuUI::SetupIcon(std::int32_t skillIndex) {
    index = skillIndex;
    SetLearnt(false);
    SetIcon("IconNhanThuatDeTu/1_Off");
    nameSkill->SetText(NameIn(Ui().Catalogues().LoadDataSkillDeTuFromJson(),
                              [this](const MotaSkillJson& row) { return row.index == index; }));
    SetLevel(0, Config::maxlevelSkill);
}

void ItemIconNhanThuatDeTuUI::Setup(const SkillProperties& skill) {
    id = skill.IdSkill;
    SetLearnt(true);
    SetIcon(fmt::format("IconNhanThuatDeTu/{}", skill.IndexSkill));
    nameSkill->SetText(skill.NameSkill);
    // An innate skill shows a fixed text in place of its level and maximum.
    if (skill.TypeSkill == SkillType::Innate) {
        level->SetText("Max");
    } else {
        SetLevel(skill.LevelSkill, Config::maxlevelSkill);
    }
}

void ItemIconNhanThuatDeTuUI::Dispose() {
    SetLearnt(false);
    // Putting this very sprite back is what makes the cell ignore taps again.
    icon->SetSprite(iconSprite);
    level->SetText("?/?");
    nameSkill->SetText(nameDefault);
}

void ItemIconNhanThuatDeTuUI::OnClickShowUI() {
    if (icon->GetSprite() != iconSprite) {
        Ui().Popups().ShowPopUpUpgradeUeThoSkill(Ui().Disciples().lastDeTuSelected, id);
    }
}

void ItemIconBiThuatUi::Setup(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art,
                              TypeCharacter typeCharacter) {
    Fill(true, artId, artLevel, art, typeCharacter);
}

void ItemIconBiThuatUi::SetupUnActive(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art,
                                      TypeCharacter typeCharacter) {
    Fill(false, artId, artLevel, art, typeCharacter);
}

void ItemIconBiThuatUi::Fill(bool learnt, std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art,
                             TypeCharacter typeCharacter) {
    id = artId;
    // Only the address is kept, so the record has to outlive the cell's use of it; a temporary
    // would leave the tap with a dangling pointer.
    biThuatInfoJson = &art;
    curentTypeCharacter = typeCharacter;
    SetLearnt(learnt);
    const std::string plain = ArtIcon(art, learnt, artId);
    // Tries the picture for this character type first, then the common one. For a learnt active
    // art 7 and type 2 that is `spell7_2`, then `spell7`.
    SetIcon(fmt::format("{}_{}", plain, static_cast<std::int32_t>(typeCharacter)), plain);
    nameSkill->SetText(art.name);
    SetLevel(artLevel, Config::maxlevelBiThuat);
}

void ItemIconBiThuatUi::OnClickShowUI() {
    // Null until the first filling, so a tap on an unfilled cell does nothing.
    if (biThuatInfoJson) {
        Ui().Popups().ShowPopUpUpgradeBiThuat(biThuatInfoJson->id, curentTypeCharacter);
    }
}

void ItemIconBiThuatDeTuUI::Setup(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson* art) {
    // Without a record the cell keeps whatever it showed before; it is not cleared.
    if (art) {
        Fill(true, artId, artLevel, *art);
    }
}

void ItemIconBiThuatDeTuUI::SetupUnActive(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art) {
    Fill(false, artId, artLevel, art);
}

void ItemIconBiThuatDeTuUI::Fill(bool learnt, std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art) {
    id = artId;
    biThuatInfoJson = &art;
    // The cell may have been a locked place before, and nothing else in this filling removes the
    // lock.
    LockStarOff->SetActive(false);
    SetLearnt(learnt);
    SetIcon(ArtIcon(art, learnt, artId));
    nameSkill->SetText(art.name);
    SetLevel(artLevel, Config::maxlevelBiThuat);
}

void ItemIconBiThuatDeTuUI::SetupLockChuDong(std::int32_t star) {
    // The caption names the next star: a `star` of 2 reads "3 Sao để mở".
    ShowEmptyPlace(true, fmt::format("{} Sao để mở", SaturatingAdd(star, 1)));
}

void ItemIconBiThuatDeTuUI::SetupUnLockChuDong() {
    ShowEmptyPlace(false, "Chưa học");
}

void ItemIconBiThuatDeTuUI::ShowEmptyPlace(bool locked, std::string_view caption) {
    // Dropping the record turns taps off, for a locked place and an open one alike.
    biThuatInfoJson = nullptr;
    icon->SetVisible(false);
    LockStarOff->SetActive(locked);
    // An open place gets the lit plate and name colour although it holds no art; a locked one is
    // dimmed.
    SetLearnt(!locked);
    nameSkill->SetText(caption);
    SetLevel(0, Config::maxlevelBiThuat);
}

void ItemIconBiThuatDeTuUI::OnClickShowUI() {
    if (biThuatInfoJson) {
        Ui().Popups().ShowPopUpUpgradeBiThuatDeTu(Ui().Disciples().lastDeTuSelected, biThuatInfoJson->id);
    }
}

} // namespace solvarin
