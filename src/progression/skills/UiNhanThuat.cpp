/*
 * Runs the skills page, which has two switchable views, a skill tree with a countdown for the
 * skill being learnt, and a grid of secret arts. Init builds the art icons once; each opening
 * starts listening first and then asks for the equipped arts and the tree, whose answers redraw
 * the page. The grid does the drawing of the arts, while SetupData redraws the tree and starts or
 * clears the countdown.
 */
#include "progression/skills/UiNhanThuat.hpp"

#include "engine/text/Markup.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

Node& MarkOf(Button& button) {
    return *button.GetNode().Find("mark");
}

} // namespace

void UiNhanThuat::OnCreate() {
    btnKiNang->Clicked.Add(this, [this] { SetAvtiveBtn(*btnKiNang); });
    btnNoiTai->Clicked.Add(this, [this] { SetAvtiveBtn(*btnNoiTai); });
    // Set before the call so that LastBtn is never empty afterwards; the call clears this button's
    // mark and sets it again.
    LastBtn = *btnKiNang;
    SetAvtiveBtn(*btnKiNang);
    countdown->Ended.Add(this, &UiNhanThuat::EndCountdown);
}

void UiNhanThuat::SetAvtiveBtn(Button& btn) {
    // The old button is released before the new one is marked. In the other order, choosing the
    // same button twice would leave it unmarked and pressable.
    if (LastBtn) {
        MarkOf(*LastBtn).SetActive(false);
        LastBtn->SetInteractable(true);
    }
    MarkOf(btn).SetActive(true);
    btn.SetInteractable(false);
    LastBtn = btn;
    // The buttons are compared by address, so exactly the view belonging to the pressed switch is
    // active.
    viewKiNang->SetActive(&btn == &*btnKiNang);
    viewNoiTai->SetActive(&btn == &*btnNoiTai);
}

void UiNhanThuat::Init(UiManager& ui) {
    PopupBase::Init(ui);
    typeCharacter = Game().Me().GetMyCharacter();
    LoadDataTuyetKi();
}

void UiNhanThuat::LoadDataTuyetKi() {
    arts.Load(uiManager->Catalogues().biThuatInfoJson(), *contentChuDong, *contentBiDong, typeCharacter);
}

void UiNhanThuat::reloadData(const SkillSlots& equipped) {
    arts.Light(equipped);
}

void UiNhanThuat::OnOpen() {
    Listen(Game().Hub().NotifyMyTreeSkill, {this, &UiNhanThuat::SetupData});
    Listen(Game().Hub().NotifyChangeEquipBiThuat, {this, &UiNhanThuat::reloadData});
    GetNode().SetLocalPosition({-4, -2});
    // What changed while the page was closed is asked for again, now that it listens.
    Game().Loadout().CallChangeEquipBiThuat();
    Game().Loadout().CallUpdateMyTreeSkill();
}

void UiNhanThuat::Dispose() {
    countdown->Stop();
}

void UiNhanThuat::SetupData(const TreeSkilData& tree, const SkillProperties* upgrading) {
    DiemNangCap->SetText(std::to_string(tree.diemkn));
    // A tree with nothing learnt still belongs to the character's class.
    const std::int32_t idChar = tree.skillProperties.empty() || !tree.skillProperties.front()
                                    ? static_cast<std::int32_t>(typeCharacter)
                                    : tree.skillProperties.front()->IdCharacter;
    // Every node is first reset to its plain icon; the learnt skills are drawn over these below,
    // so this loop has to come first.
    for (int i = 0; i < itemSkill.Count(); ++i) {
        itemSkill[i].SetupIcon(idChar, i + 1);
    }
    if (tree.timeNangCap <= 0) {
        EndCountdown();
    } else {
        const auto learning = std::ranges::find_if(tree.skillProperties, [&](const SkillProperties* skill) {
            return skill && skill->IdSkill == tree.idSkillnangcap;
        });
        // The skill being learnt is taken from the tree if it is there, otherwise from the
        // separate argument; if both are missing, index 0 is passed.
        const SkillProperties* shown = learning != tree.skillProperties.end() ? *learning : upgrading;
        SetTextTime(idChar, shown ? shown->IndexSkill : 0, tree.timeNangCap);
    }
    for (const SkillProperties* skill : tree.skillProperties) {
        // Node k - 1 stands for the skill of index k; one that the template lacks is not drawn.
        const int node = skill ? skill->IndexSkill - 1 : -1;
        if (node >= 0 && node < itemSkill.Count()) {
            itemSkill[node].Setup(*skill);
        }
    }
}

void UiNhanThuat::SetTextTime(std::int32_t idChar, std::int32_t indexSkill, std::int64_t ms) {
    const auto& rows = uiManager->Catalogues().LoadDataSkillFromJson();
    const auto row = std::ranges::find_if(
        rows, [&](const MotaSkillJson& each) { return each.idCharacter == idChar && each.index == indexSkill; });
    const std::string name = row == rows.end() ? std::string() : row->name;
    // The doubled braces leave a literal {} in the pattern for the remaining time, and the name is
    // escaped so that it is not read as markup.
    countdown->SetPattern(fmt::format("{}\nCòn {{}}", Markup::Escape(name)));
    // Integer division drops the part below a second: 12345 ms starts the countdown at 12000.
    countdown->Start(ms / 1000 * 1000);
}

void UiNhanThuat::EndCountdown() {
    // The countdown and the label are bound to the same node, so the countdown is stopped before
    // its text is cleared.
    countdown->Stop();
    timeNangCap->SetText("");
}

} // namespace solvarin
