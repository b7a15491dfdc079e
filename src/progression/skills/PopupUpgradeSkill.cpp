/*
 * Fills the popup that shows one skill or secret art, and sends its upgrade. A way in shows the
 * popup and then asks the loadout for data; the answer comes back through a hub event to one of
 * three SetupMoTa methods. That method stores the ids and the mode, fills the labels, and lets a
 * ConvertMota overload turn the catalogue row into value lines. The buttons are wired once to
 * dispatchers that read the mode, so a press acts on what the last answer described. Dispose shows
 * again the upgrade buttons that some modes hide.
 */
#include "progression/skills/PopupUpgradeSkill.hpp"

#include "combat/skills/SkillLoadout.hpp"
#include "core/Config.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/skills/model/SkillTexts.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr std::int32_t BasicAttackIndex = 1;
constexpr std::int32_t PassiveRow = 2;
// Second argument of SendMsgUtils::UpgradeSkill, telling a normal upgrade from a quick one.
constexpr std::int32_t Upgrade = 1;
constexpr std::int32_t QuickUpgrade = 2;

/// Skills of these kinds have no slot.
bool IsUnassignable(std::int32_t type) {
    return type == SkillType::Passive || type == SkillType::PassiveArt || type == SkillType::OtherPassive;
}

// The text starts with a space because it is joined straight onto a count: 3 books of quality 1
// read "Nâng cấp: Cần 3 sách nâng cấp B". A quality without a case gives an empty text, which
// leaves the bare count.
std::string_view BookGrade(std::int32_t quality) {
    switch (quality) {
        case 0:
            return " sách nâng cấp C";
        case 1:
            return " sách nâng cấp B";
        case 2:
            return " sách nâng cấp A";
        case 3:
            return " sách nâng cấp S";
        case 6:
            return " sách thức tỉnh";
        default:
            return {};
    }
}

std::string Seconds(std::int32_t milliseconds) {
    // Dividing by 1000.0 keeps the fraction: 1500 ms is passed on as 1.5, where an integer
    // division would give 1.
    return SkillTexts::Decimal(milliseconds / 1000.0) + " Giây";
}

/// Shows a line with its label and its values now, next and at the last level.
void SetLine(Node& line, const ValueLine& value) {
    // The line node must have the four children named below, each with a Label, because the
    // results of the lookups are used unchecked.
    const auto write = [&](std::string_view child, const std::string& text) {
        line.Find(child)->GetComponent<Label>()->SetText(text);
    };
    write("caption", value.label);
    write("current", value.current);
    write("next", value.next);
    write("max", value.max);
    line.SetActive(true);
}

// A line without a value is hidden, so the text of the skill shown before cannot stay on screen.
void FillOrHide(Node& line, const std::optional<ValueLine>& value) {
    if (value) {
        SetLine(line, *value);
    } else {
        line.SetActive(false);
    }
}

} // namespace

void PopupUpgradeSkill::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(&ui.Popups(), &PopupCatalogue::ClosePopUpUpgradeSkill);
    btnUpgrade->Clicked.Add(this, &PopupUpgradeSkill::RunUpgrade);
    btnGan->Clicked.Add(this, &PopupUpgradeSkill::RunAssign);
    btnUpgradeNhanh->Clicked.Add(this, &PopupUpgradeSkill::RunQuickUpgrade);
}

void PopupUpgradeSkill::OnOpen() {
    // Only the one asked for answers; each sets what the buttons do.
    Listen(Game().Hub().NotifyMySkill, {this, &PopupUpgradeSkill::SetupMoTa});
    Listen(Game().Hub().NotifyMyBiThuat, {this, &PopupUpgradeSkill::SetupMoTaBiThuat});
    Listen(Game().Hub().NotifyUeThoSkill, {this, &PopupUpgradeSkill::SetupMoTaDeTU});
}

void PopupUpgradeSkill::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
}

void PopupUpgradeSkill::Show(std::int32_t skillIndex) {
    index = skillIndex;
    isNhanThuat = true;
    Show();
    // The request goes out after Show(), so that the popup is already open when the answer fills
    // it.
    Game().Loadout().CallUpdateMySkill(index);
}

void PopupUpgradeSkill::ShowBiThuat(std::int32_t id, TypeCharacter typeCharacter) {
    isNhanThuat = false;
    Show();
    Game().Loadout().CallUpdateMyBiThuat(id, typeCharacter);
}

void PopupUpgradeSkill::ShowNhanThuatDeTu(std::int32_t id) {
    index = id;
    isNhanThuat = true;
    Show();
    // Quick upgrade exists for the player's own skills alone; hiding it here already keeps it from
    // showing until the answer arrives.
    btnUpgradeNhanh->SetVisible(false);
    Game().Loadout().CallUpdateUeThoSkill(uiManager->Disciples().lastDeTuSelected, index);
}

void PopupUpgradeSkill::ShowBiThuatDeTu(std::int64_t detuid, std::int32_t id) {
    isNhanThuat = false;
    Show();
    Game().Loadout().CallUpdateUeThoBiThuat(detuid, id);
}

std::string PopupUpgradeSkill::PowerRequirement(std::int32_t level) {
    // The level is looked up in the level table and shown as the exp of its row, not as the level
    // number.
    const PlayerLevelUpInfo* row = UtilityCode::LevelUpInfos().Find(level);
    return row ? "Y/c sức mạnh: " + UtilityCode::FormatLongNumber(row->exp) : std::string();
}

void PopupUpgradeSkill::SetupMoTa(std::int64_t level, std::int64_t, const SkillProperties* cur,
                                  const SkillProperties* next, const SkillProperties* max) {
    // Without a current level nothing is touched: the mode, the ids and the texts stay as they
    // were.
    if (!cur) {
        return;
    }
    mode = Mode::Skill;
    curentSkillId = currentIdSKill = cur->IdSkill;
    // The basic attack has its own last level, used both for the "level/cap" text and for closing
    // the upgrade.
    const int cap = cur->IndexSkill == BasicAttackIndex ? Config::maxlevelSkillDamThuong : Config::maxlevelSkill;
    // Upgrading needs the required level and a skill below its cap. With a requirement of 10,
    // level 9 leaves both buttons disabled and level 10 enables them, unless LevelSkill already
    // equals the cap.
    const bool canUpgrade = level >= cur->LevelRequire && cur->LevelSkill != cap;
    btnUpgrade->SetInteractable(canUpgrade);
    btnUpgradeNhanh->SetInteractable(canUpgrade);
    // A skill not learnt yet comes as its first level without a next one.
    const bool unlearnt = !next && cur->LevelSkill < Config::maxlevelSkill;
    // A missing next level alone does not hide the button, since a skill at its last level has
    // none either; the level comparison tells the two apart.
    btnGan->SetVisible(!IsUnassignable(cur->TypeSkill) && !unlearnt);

    const auto& rows = uiManager->Catalogues().LoadDataSkillFromJson();
    // Both the index and the character must match here; the disciples' table is searched by index
    // alone.
    const auto row = std::ranges::find_if(rows, [&](const MotaSkillJson& each) {
        return each.index == cur->IndexSkill && each.idCharacter == cur->IdCharacter;
    });
    IconSkill->SetSprite(UtilityCode::GetSpriteIconSkillInResource(cur->IdCharacter, cur->IndexSkill));
    txtSkillName->SetPlainText(row == rows.end() ? cur->NameSkill : row->name);
    txtCoolDown->SetText(Seconds(cur->Cooldown));
    txtTieuHao->SetText(fmt::format("{} Ki", cur->ManaCost));
    txtLevelRq->SetText(PowerRequirement(cur->LevelRequire));
    txtLevel->SetText(fmt::format("{}/{}", cur->LevelSkill, cap));
    // Must run before ConvertMota: ShowLines switches lines on but never off, so lines left from a
    // longer skill would otherwise remain.
    HideAllLines();
    if (row != rows.end()) {
        ConvertMota(*row, *cur, next, max);
    } else {
        txtMota->SetText("");
    }
    // Laid out last, once the texts and the set of active lines are final.
    SetupLayout();
}

void PopupUpgradeSkill::SetupMoTaBiThuat(const SkillProperties* cur, const SkillProperties* next,
                                         const SkillProperties* max, TypeCharacter typeCharacter) {
    if (!cur) {
        return;
    }
    mode = Mode::Art;
    btnUpgradeNhanh->SetVisible(false);
    const auto& rows = uiManager->Catalogues().biThuatInfoJson();
    const auto row = std::ranges::find(rows, cur->IndexSkill, &BiThuatInfoJson::id);
    const auto& unlocks = uiManager->Catalogues().unlockBiThuatJson();
    const auto unlock = std::ranges::find(unlocks, cur->IndexSkill, &UnlockBiThuatJson::biThuatId);
    // In this mode curentSkillId holds the art's index, not its id. Upgrading and assigning an art
    // use curentBiThuatId, set on the next line.
    curentSkillId = cur->IndexSkill;
    curentBiThuatId = currentIdSKill = cur->IdSkill;
    // Kept in a member because the confirmation dialog names the art again; the catalogue name
    // wins over the one in the properties.
    curBiThuatName = row == rows.end() ? cur->NameSkill : row->name;
    txtSkillName->SetPlainText(curBiThuatName);

    if (row != rows.end() && row->type == PassiveRow) {
        IconSkill->SetSprite(Assets::TryLoad<Sprite>(fmt::format("IconBiThuat/BiDong/passive{}", cur->IndexSkill)));
        txtCoolDown->SetText("");
        txtTieuHao->SetText("");
    } else {
        const std::string plain = fmt::format("IconBiThuat/ChuDong/spell{}", cur->IndexSkill);
        // An active art may have an icon per character: for index 5 and character value 2,
        // "spell5_2" is tried first and plain "spell5" is used when that fails to load.
        const auto own = Assets::TryLoad<Sprite>(fmt::format("{}_{}", plain, static_cast<int>(typeCharacter)));
        IconSkill->SetSprite(own ? own : Assets::TryLoad<Sprite>(plain));
        txtCoolDown->SetText(Seconds(cur->Cooldown));
        txtTieuHao->SetText(fmt::format("{} Ki", cur->ManaCost));
    }
    txtMota->SetText(row == rows.end() ? "" : row->MoTa);

    // An art not learnt yet comes as level 1 without a next level. It is then shown as level 0,
    // with the book that unlocks it in place of the upgrade cost.
    const bool unlearnt = !next && cur->LevelSkill == 1;
    if (!unlearnt) {
        txtLevel->SetText(fmt::format("{}/{}", cur->LevelSkill, Config::maxlevelBiThuat));
        const std::string_view grade = unlock == unlocks.end() ? "" : BookGrade(unlock->quality);
        txtLevelRq->SetText(cur->numberItemUpgrade != 0
                                ? fmt::format("Nâng cấp: Cần {}{}", cur->numberItemUpgrade, grade)
                                : std::string("\n"));
    } else {
        const ItemInfo* book = unlock == unlocks.end() ? nullptr : UtilityCode::GetItemInfoJson(unlock->sachMoId);
        txtLevelRq->SetText(book ? "Yc. " + book->name : std::string());
        txtLevel->SetText(fmt::format("0/{}", Config::maxlevelBiThuat));
    }

    HideAllLines();
    if (row != rows.end()) {
        ConvertMota(*row, *cur, next, max);
    }

    // The other two modes may have disabled these buttons, and the popup object is reused, so they
    // are enabled again. What an art does not allow is hidden instead.
    btnUpgrade->SetInteractable(true);
    btnGan->SetInteractable(true);
    btnUpgradeNhanh->SetInteractable(true);
    // A disciple's art arrives here too; the selected disciple's id, above 0 when there is one,
    // tells it from the player's own.
    const bool forDisciple = uiManager->Disciples().lastDeTuSelected > 0;
    const bool noSlot = IsUnassignable(cur->TypeSkill) || cur->TypeSkill == SkillType::SelfBuff;
    btnGan->SetVisible(!forDisciple && !noSlot && !(!next && cur->LevelSkill < Config::maxlevelBiThuat));
    // No next level means either not learnt or already at the last level; neither can be upgraded
    // from here.
    btnUpgrade->SetVisible(next != nullptr);
    SetupLayout();
}

void PopupUpgradeSkill::SetupMoTaDeTU(std::int64_t value, std::int64_t, const SkillProperties* cur,
                                      const SkillProperties* next, const SkillProperties* max) {
    if (!cur) {
        return;
    }
    mode = Mode::DiscipleSkill;
    // Replaces the index given on opening with the id from the answer; OnClick_UpgradeSkillDeTu
    // sends this value.
    index = curentSkillId = cur->IdSkill;
    btnUpgradeNhanh->SetVisible(false);
    btnGan->SetVisible(false);
    // Unlike the player's skills, the level requirement is shown but not checked here; a next
    // level is enough to enable the button.
    btnUpgrade->SetInteractable(next != nullptr);

    const auto& rows = uiManager->Catalogues().LoadDataSkillDeTuFromJson();
    const auto row = std::ranges::find(rows, cur->IndexSkill, &MotaSkillJson::index);
    IconSkill->SetSprite(Assets::TryLoad<Sprite>(fmt::format("IconNhanThuatDeTu/{}", cur->IndexSkill)));
    txtSkillName->SetPlainText(cur->NameSkill);
    txtCoolDown->SetText(Seconds(cur->Cooldown));
    txtTieuHao->SetText(fmt::format("{} Ki", cur->ManaCost));
    txtLevelRq->SetText(PowerRequirement(cur->LevelRequire));
    const bool innate = cur->TypeSkill == SkillType::Innate;
    txtLevel->SetText(innate ? std::string("Max") : fmt::format("{}/{}", cur->LevelSkill, Config::maxlevelSkill));
    HideAllLines();
    if (row != rows.end()) {
        // An innate skill shows "Max" as its level, so its next level is withheld from the value
        // lines as well.
        ConvertMota(*row, *cur, innate ? nullptr : next, max, value);
    } else {
        txtMota->SetText("");
    }
    SetupLayout();
}

void PopupUpgradeSkill::ConvertMota(const MotaSkillJson& moTa, const SkillProperties& cur, const SkillProperties* next,
                                    const SkillProperties* max) {
    txtMota->SetText(SkillTexts::Description(moTa, cur));
    ShowLines(SkillTexts::Lines(moTa, cur, next, max));
}

void PopupUpgradeSkill::ConvertMota(const MotaSkillJson& moTa, const SkillProperties& cur, const SkillProperties* next,
                                    const SkillProperties* max, std::int64_t ChiSoDb) {
    txtMota->SetText(SkillTexts::DiscipleDescription(moTa, cur, ChiSoDb));
    ShowLines(SkillTexts::DiscipleLines(moTa, cur, next, max, ChiSoDb));
}

void PopupUpgradeSkill::ConvertMota(const BiThuatInfoJson& moTa, const SkillProperties& cur,
                                    const SkillProperties* next, const SkillProperties* max) {
    txtMota->SetText(moTa.MoTa);
    // rowOf returns pointers into this cached list. They stay valid because the list is not read
    // again once it has rows.
    const auto& special = GetListSkillDacBietJson();
    const auto rowOf = [&](std::int32_t id) {
        const auto found = std::ranges::find(special, id, &SkillDacBiet_Json::id);
        return found == special.end() ? nullptr : &*found;
    };
    // An art with a row in the special table takes its lines from there; any other, or every art
    // when the table could not be read, takes them from its own properties.
    if (const SkillDacBiet_Json* current = rowOf(cur.IdSkill)) {
        // The next level's row is found by adding one to the id, so an art's levels need
        // consecutive ids: from id 40 it looks for 41. A row that is not found is passed as null.
        SetLineTextSkillDacBiet(
            next ? cur.LevelSkill : 0,
            {.current = current, .next = rowOf(cur.IdSkill + 1), .max = rowOf(max ? max->IdSkill : 0)});
    } else {
        SetLineText(SkillTexts::Lines(moTa, cur, next, max));
    }
}

void PopupUpgradeSkill::SetLineTextSkillDacBiet(std::int64_t level, const SkillTexts::SpecialRows& rows) {
    SetLineText(SkillTexts::SpecialLines(level, rows));
}

void PopupUpgradeSkill::ShowLines(const std::vector<ValueLine>& lines) {
    // Runs over the template's nodes, not the texts: with 5 nodes and 3 lines the last two stay
    // hidden, and with 7 lines the last two are dropped.
    for (int i = 0; i < listLineMota.Count(); ++i) {
        if (static_cast<std::size_t>(i) < lines.size()) {
            SetLine(listLineMota[i], lines[i]);
        }
    }
}

void PopupUpgradeSkill::SetLineText(const ArtLines& lines) {
    FillOrHide(*LineSatThuong, lines.damage);
    FillOrHide(*LineMaxTarget, lines.targets);
    for (int i = 0; i < LineValues.Count(); ++i) {
        // Positions are kept: an empty value hides its own node and does not move later values up.
        // Nodes past the end of the list are hidden too.
        FillOrHide(LineValues[i], static_cast<std::size_t>(i) < lines.values.size() ? lines.values[i] : std::nullopt);
    }
    FillOrHide(*LineDuration, lines.duration);
}

void PopupUpgradeSkill::HideAllLines() {
    for (Node* line : listLineMota) {
        line->SetActive(false);
    }
    for (Node* line : LineValues) {
        line->SetActive(false);
    }
    LineSatThuong->SetActive(false);
    LineMaxTarget->SetActive(false);
    LineDuration->SetActive(false);
}

void PopupUpgradeSkill::SetupLayout() {
    Widget::Of(GetNode()).LayoutNow();
}

const std::vector<SkillDacBiet_Json>& PopupUpgradeSkill::GetListSkillDacBietJson() {
    if (skillDacBiet_json.empty()) {
        try {
            skillDacBiet_json = UtilityCode::GetListDataJson<SkillDacBiet_Json>("skill_dac_Biet_info");
        } catch (const JsonError& error) {
            Log::Error("skill_dac_Biet_info: {}", error.what());
        }
    }
    // After a failed read the list is still empty, so callers go on without special rows and the
    // next call tries again.
    return skillDacBiet_json;
}

void PopupUpgradeSkill::RunUpgrade() {
    switch (mode) {
        case Mode::Skill:
            return OnClick_UpgradeSkill();
        case Mode::Art:
            return OnClick_UpgradBiThuat();
        case Mode::DiscipleSkill:
            return OnClick_UpgradeSkillDeTu();
    }
}

// A disciple's skill has no slot to go to, so that mode does nothing here.
void PopupUpgradeSkill::RunAssign() {
    if (mode == Mode::Skill) {
        Onclick_GanSkill();
    } else if (mode == Mode::Art) {
        Onclick_GanBiThuat();
    }
}

void PopupUpgradeSkill::RunQuickUpgrade() {
    if (mode == Mode::Skill) {
        OnClick_UpgradeSkillFast();
    }
}

void PopupUpgradeSkill::OnClick_UpgradeSkill() {
    SendMsgUtils::UpgradeSkill(curentSkillId, Upgrade);
    uiManager->Popups().ClosePopUpUpgradeSkill();
}

void PopupUpgradeSkill::OnClick_UpgradeSkillFast() {
    Dialogs::Confirm("Bạn có muốn nâng cấp nhanh kĩ năng này với giá <color=red>10 Kim Cương</color> ?",
                     [this, id = curentSkillId] { UpgradeSkillFast(id); });
    uiManager->Popups().ClosePopUpUpgradeSkill();
}

void PopupUpgradeSkill::UpgradeSkillFast(std::int32_t skillId) {
    SendMsgUtils::UpgradeSkill(skillId, QuickUpgrade);
    uiManager->Popups().ClosePopUpUpgradeSkill();
}

void PopupUpgradeSkill::Onclick_GanSkill() {
    uiManager->Popups().ShowPopUpGanNhanThuat(currentIdSKill);
    uiManager->Popups().ClosePopUpUpgradeSkill();
}

void PopupUpgradeSkill::Onclick_GanBiThuat() {
    uiManager->Popups().ShowPopUpGanBiThuat(curentBiThuatId);
    uiManager->Popups().ClosePopUpUpgradeSkill();
}

void PopupUpgradeSkill::OnClick_UpgradBiThuat() {
    // The answer may come when another disciple, or none, is selected: what was shown at the click is upgraded.
    const std::int64_t disciple = uiManager->Disciples().lastDeTuSelected;
    Dialogs::Confirm(
        fmt::format("Bạn có muốn nâng cấp Tuyệt Kĩ <color=yellow>{}</color>", Markup::Escape(curBiThuatName)),
        [disciple, art = curentBiThuatId] {
            if (disciple > 0) {
                SendMsgUtils::DeTuUpgradeSkillBiThuat(disciple, art);
            } else {
                SendMsgUtils::SendUpgradeBiThuat(art);
            }
        });
    uiManager->Popups().ClosePopUpUpgradeSkill();
}

void PopupUpgradeSkill::OnClick_UpgradeSkillDeTu() {
    SendMsgUtils::DeTuUpgradeSkill(uiManager->Disciples().lastDeTuSelected, index);
    uiManager->Popups().ClosePopUpUpgradeSkill();
}

void PopupUpgradeSkill::Dispose() {
    // SetupMoTa sets whether these two can be pressed but not whether they show, so without this a
    // player's skill opened after an art or a disciple's skill could lack them.
    btnUpgrade->SetVisible(true);
    btnUpgradeNhanh->SetVisible(true);
    for (Node* line : LineValues) {
        line->SetActive(false);
    }
}

void PopupCatalogue::ShowPopUpUpgradeSkill(std::int32_t index) {
    Open<PopupUpgradeSkill>(index);
}

void PopupCatalogue::ShowPopUpUpgradeBiThuat(std::int32_t id, TypeCharacter type) {
    // When the popup cannot be had, the request is dropped silently; the two disciple openers
    // below do the same.
    if (PopupUpgradeSkill* popup = GetPopupUpgradeSkill()) {
        popup->ShowBiThuat(id, type);
    }
}

void PopupCatalogue::ShowPopUpUpgradeUeThoSkill(std::int64_t /*deTuId*/, std::int32_t index) {
    // The disciple is the selected one, which the popup reads.
    if (PopupUpgradeSkill* popup = GetPopupUpgradeSkill()) {
        popup->ShowNhanThuatDeTu(index);
    }
}

void PopupCatalogue::ShowPopUpUpgradeBiThuatDeTu(std::int64_t deTuId, std::int32_t id) {
    if (PopupUpgradeSkill* popup = GetPopupUpgradeSkill()) {
        popup->ShowBiThuatDeTu(deTuId, id);
    }
}

} // namespace solvarin
