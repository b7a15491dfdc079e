/*
 * Keeps the status frame in step with the game. Init attaches the update methods to the world's
 * hub and the UI's hub, and from then on the published events drive the bars, the timed items, the
 * target and the disciple. Clicks go the other way, to popups, server messages, auto-play or the
 * disciple list. The timed items are rebuilt as a whole on each update and run out by themselves
 * in between, while the target and the disciple are remembered so that later clicks and HP updates
 * can refer to them.
 */
#include "ui/hud/status/PanelInfoCharacter.hpp"

#include "combat/autoplay/AutoPlayControl.hpp"
#include "core/PoolingObject.hpp"
#include "core/items/Icons.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t MsPerSecond = 1000;

/// As many as fit between the screen's edge and the menu.
constexpr std::size_t MostBuffIcons = 12;

/// Using this item ends a fusion.
constexpr std::int32_t SplitItem = 76;

void Fill(Image& bar, std::int64_t current, std::int64_t maximum) {
    // Both values are passed as doubles, so that 50 of 200 can give a quarter instead of an
    // integer quotient of 0.
    bar.SetFillAmount(Fraction(static_cast<double>(current), static_cast<double>(maximum)));
}

void ShowGauge(Image& bar, Label& text, std::int64_t current, std::int64_t maximum) {
    Fill(bar, current, maximum);
    text.SetText(fmt::format("{}/{}", current, maximum));
}

// The avatar id is looked up in a different set of icons for each type of target, so the same
// number can mean different pictures. Other types get no picture.
Asset<Sprite> AvatarOf(const TargetUIInfo& target) {
    switch (target.TypeTarget) {
        case TypeTarget::Player:
            return UtilityCode::GetIconCharacter(target.TargetIdAvatar);
        case TypeTarget::Enemy:
            return UtilityCode::GetIconEnemy_Bundle(target.TargetIdAvatar);
        case TypeTarget::UeTho:
            return UtilityCode::GetIconUeTho(target.TargetIdAvatar);
        default:
            return nullptr;
    }
}

} // namespace

void PanelInfoCharacter::Init() {
    BtnShowPopup->Clicked.Add(&uiManager->Popups(), &PopupCatalogue::ShowPopUpCharacter);
    BtnShowInfoTarger->Clicked.Add(this, &PanelInfoCharacter::OnTargetClicked);

    WorldHub& hub = Game().Hub();
    Listen(hub.CallSubUpdateMyHp, {this, &PanelInfoCharacter::UpdateHpUI});
    Listen(hub.CallSubUpdateMyMana, {this, &PanelInfoCharacter::UpdateMpUI});
    Listen(hub.NotifyMyExp, {this, &PanelInfoCharacter::updateExpUi});
    Listen(hub.NotifySelectTarget, {this, &PanelInfoCharacter::ShowInforTarget});
    Listen(hub.NotifyOffTarget, {this, &PanelInfoCharacter::CloseInforTarget});
    Listen(hub.NotifyTimeItems, {this, &PanelInfoCharacter::UpdateEfx});
    // Called after the listeners above are attached, so that whatever it publishes on this hub
    // already reaches the panel.
    Game().Inventory().CallSub_TimeItems();

    uiManager->Hud().panelInfoCharacter = this;
    InitDisciple();
}

void PanelInfoCharacter::OnStart() {
    // Not in `Init`: the character's auto-play settings are read after the HUD is built.
    _currentIdEnemy = Service<AutoScript>().AutoAttackEnemyId;
}

void PanelInfoCharacter::updateAvatar(std::int32_t id) {
    AvatarImage->SetSprite(UtilityCode::GetIconCharacter(id));
}

void PanelInfoCharacter::UpdateHpUI(std::int64_t Current, std::int64_t Max) {
    ShowGauge(*hpImage, *textHp, Current, Max);
}

void PanelInfoCharacter::UpdateMpUI(std::int64_t Current, std::int64_t Max) {
    ShowGauge(*mpImage, *textMp, Current, Max);
}

void PanelInfoCharacter::updateExpUi(const Struct_UpdateExp& data) {
    textLevelEXP->SetText("<color=yellow>Sức Mạnh :</color> " + UtilityCode::FormatLongNumber(data.ExpCurrent));
    Fill(*EXPImage, data.ExpCurrent, data.ExpMax);
}

void PanelInfoCharacter::UpdateEfx(const OrderedMap<std::int32_t, std::int64_t>& remaining) {
    // Every old icon goes back to the pool before new ones are taken. Removing from the end means
    // that no other entry has to move.
    while (!ListBuffIcon.empty()) {
        RemoveBuffIcon(ListBuffIcon.size() - 1);
    }
    for (const auto& [itemId, milliseconds] : remaining) {
        // Items beyond the twelfth, in the map's order, get no icon: of 15 entries the last three
        // are left out.
        if (ListBuffIcon.size() == MostBuffIcons) {
            break;
        }
        auto& icon = PoolingObject::Instance()->Get<CharacterBuffIcon>("CharacterBuffIcon");
        icon.GetNode().SetParent(BuffIconHolderTrans.Get());
        // An icon from the pool may already have a place among its siblings; moving it to the end
        // keeps the icons in the map's order.
        icon.GetNode().SetAsLastSibling();
        // The division cuts to whole seconds: 2500 ms starts at 2. Less than 1000 ms starts at 0,
        // and OnFixedStep then takes the icon away.
        icon.Init(itemId, milliseconds / MsPerSecond);
        ListBuffIcon.emplace_back(icon);
    }
    btnOnOffBuff->SetActive(!ListBuffIcon.empty());
}

void PanelInfoCharacter::OnFixedStep() {
    // Goes backwards because a removal shifts the later entries, which have been checked by then.
    // The test comes before the decrement takes effect, so the unsigned index ends at 0 and an
    // empty list is skipped.
    for (std::size_t i = ListBuffIcon.size(); i-- > 0;) {
        if (ListBuffIcon[i]->TimeDown() <= 0) {
            RemoveBuffIcon(i);
        }
    }
}

void PanelInfoCharacter::RemoveBuffIcon(std::size_t index) {
    // The icon is taken before the erase, after which the index stands for the next icon or for
    // none.
    CharacterBuffIcon& icon = *ListBuffIcon[index];
    ListBuffIcon.erase(ListBuffIcon.begin() + static_cast<std::ptrdiff_t>(index));
    // Emptied before it is returned, so the pool does not hand out an icon with an old picture or
    // a running countdown.
    icon.Dispose();
    PoolingObject::Instance()->ReturnObject(icon);
    btnOnOffBuff->SetActive(!ListBuffIcon.empty());
}

void PanelInfoCharacter::ShowInforTarget(const TargetUIInfo& data) {
    const bool isBossFight = IsWorldBossFight(Game().Map().TypeMapCurrent());
    // Exactly one of the two target panels is active after this, whichever was shown before.
    targetUiObj->SetActive(!isBossFight);
    targetBossTGUiObj->SetActive(isBossFight);
    if (isBossFight) {
        ShowWorldBoss(data);
        return;
    }

    // Kept for OnTargetClicked and ToggleMonsterLock, which run later and get no target of their
    // own.
    _target = data;
    const bool isMonster = data.TypeTarget == TypeTarget::Enemy;
    // Auto-play locks a kind of monster, not a single one, so the mark appears on any monster of
    // that kind. The type is checked too, since a player's avatar id could be the same number.
    lockImg->SetActive(isMonster && data.TargetIdAvatar == Service<AutoScript>().AutoAttackEnemyId);
    targetTxtName->SetPlainText(data.TargetName);
    targetTxtTypeName->SetText(Markup::Format("<color=green>{}</color>", data.TypeNameEnemy));
    targetTxtHp->SetText(UtilityCode::ParseNumberToString(data.CurrentHp) + "/" +
                         UtilityCode::ParseNumberToString(data.MaxHp));
    Fill(*targethpImg, data.CurrentHp, data.MaxHp);
    targetAvatar->SetSprite(AvatarOf(data));
    // The range test depends on the order of the enum: a type placed outside Player to UeTho gets
    // no button.
    BtnShowInfoTarger->SetVisible(data.TypeTarget >= TypeTarget::Player && data.TypeTarget <= TypeTarget::UeTho);
}

void PanelInfoCharacter::ShowWorldBoss(const TargetUIInfo& data) {
    targetBossTGTxtName->SetText(Markup::Format(" <color=yellow>Boss Thế Giới - {}</color>", data.TargetName));
    targetBossTGAvatar->SetSprite(AvatarOf(data));
    ShowGauge(*targetBossTGhpImg, *targetBossTGTxtHp, data.CurrentHp, data.MaxHp);
}

void PanelInfoCharacter::SetTargetHidden(bool hidden) {
    for (Node* panel : {&*targetUiObj, &*targetBossTGUiObj}) {
        // Only the alpha changes. The active flags still tell which panel is in use, so
        // UpdateInfoTarget goes on refreshing a hidden panel and it is up to date when shown
        // again.
        Widget::Of(*panel).SetAlpha(hidden ? 0 : 1);
    }
}

void PanelInfoCharacter::CloseInforTarget() {
    targetUiObj->SetActive(false);
    targetBossTGUiObj->SetActive(false);
}

void PanelInfoCharacter::UpdateInfoTarget(std::int64_t /*Level*/, std::int64_t CurrentHp, std::int64_t MaxHp) {
    // An HP update that arrives after the target was closed is dropped here.
    if (targetUiObj->IsActiveSelf()) {
        ShowGauge(*targethpImg, *targetTxtHp, CurrentHp, MaxHp);
    }
}

void PanelInfoCharacter::OnTargetClicked() {
    switch (_target.TypeTarget) {
        case TypeTarget::Player:
            uiManager->Popups().ShowPopupCommunicate();
            break;
        case TypeTarget::Enemy:
            ToggleMonsterLock();
            break;
        case TypeTarget::UeTho:
            SendMsgUtils::PlayerGetInfoOtherDeTu(_target.Id);
            break;
        case TypeTarget::None:
            break;
    }
}

void PanelInfoCharacter::ToggleMonsterLock() {
    // Refused before anything changes, so an existing lock outlives a press in a special map.
    if (!IsOpenWorld(Game().Map().TypeMapCurrent())) {
        Dialogs::Toast("Không thể khóa quái,chỉ đánh tất cả trong chế độ đặc biệt");
        return;
    }
    const auto kind = static_cast<std::int32_t>(_target.TargetIdAvatar);
    // A press on the locked kind unlocks it, and a press on another kind moves the lock. With 12
    // locked, pressing 12 gives 0 and pressing 15 gives 15.
    const bool locks = kind != _currentIdEnemy;
    _currentIdEnemy = locks ? kind : 0;
    // Auto-play is told the new kind as well, since the field here is only the panel's own record.
    Game().AutoPlay().SetAutoChangeAtkEnemyLevel(_currentIdEnemy);
    lockImg->SetActive(locks);
}

void PanelInfoCharacter::InitDisciple() {
    btnSetUeThoAtk->Clicked.Add(this, &PanelInfoCharacter::Onclick_SetUeThoAtk);
    btnSetUeThoDef->Clicked.Add(this, &PanelInfoCharacter::Onclick_SetUeThoDef);
    btnShowOffUi->Clicked.Add(this, &PanelInfoCharacter::Onclick_ShowStatusBtnUeTho);
    _btnTachHopThe->Clicked.Add(this, [] { SendMsgUtils::UseItemResources(SplitItem, 1); });
    btnShowInfo->Clicked.Add(this, [this] {
        // Before the first disciple arrives there is nothing to show, and the press does nothing.
        if (deTuData1) {
            uiManager->Popups().ShowPopupInfoDetu(*deTuData1);
        }
    });

    UiHub& hub = uiManager->Hub();
    DiscipleList& disciples = uiManager->Disciples();
    Listen(hub.Call_UpdateCurentHpMPDetuUsed, {this, &PanelInfoCharacter::UPdateHpMpDetu});
    Listen(hub.NotifyInfoDetuUsed, {this, &PanelInfoCharacter::SetupDataUeTho});
    Listen(hub.Call_UpdateIdDetu, {this, &PanelInfoCharacter::SetOnOffUIUeTho});
    // The list is filled after the HUD is built, and published again whenever another disciple is called out.
    Listen(hub.NotifyInfoAllDetu, {&disciples, &DiscipleList::Call_GetInfoDetuUsed});
    // Asked once right away too, for a list that was filled before this listener was attached.
    disciples.Call_GetInfoDetuUsed();
}

void PanelInfoCharacter::SetOnOffUIUeTho(std::int64_t detuID) {
    // Both 0 and None stand for having no disciple out.
    UeThoInfoObj->SetActive(detuID != 0 && detuID != DiscipleList::None);
}

void PanelInfoCharacter::SetupDataUeTho(const DeTuData& disciple) {
    // Stored first: UPdateHpMpDetu returns early without a disciple and takes the maximum values
    // from the stored one.
    deTuData1 = disciple;
    UeThoInfoObj->SetActive(uiManager->Disciples().lastDeTuSelected != 0);
    avatarUeTho->SetSprite(UtilityCode::GetIconUeTho(disciple.infoId));
    UPdateHpMpDetu(disciple.currentHp(), disciple.currentMana());
    levelUeTho->SetText(std::to_string(disciple.level));
    ShowStance();
}

void PanelInfoCharacter::UPdateHpMpDetu(std::int64_t curentHp, std::int64_t curentMp) {
    if (!deTuData1) {
        return;
    }
    // Each value can be left out by itself. With 500 and None, and a maximum HP of 2000, the HP
    // bar goes to a quarter and the mana bar stays as it is.
    if (curentHp != DiscipleList::None) {
        Fill(*hpBarUeTho, curentHp, deTuData1->maxHp());
    }
    if (curentMp != DiscipleList::None) {
        Fill(*mpBarUeTho, curentMp, deTuData1->maxMana());
    }
}

void PanelInfoCharacter::Onclick_ShowStatusBtnUeTho() {
    // The node's own active flag is the only record of whether the buttons are open, so there is
    // no second flag to keep equal to it.
    const bool opens = !holderbtnStatusUeTho->IsActiveSelf();
    holderbtnStatusUeTho->SetActive(opens);
    btnShowOffUi->SetSelected(opens);
    btnOnOffBuff->SetLocalRotation(opens ? 180 : 0);
}

void PanelInfoCharacter::Onclick_SetUeThoFollow(bool set) {
    // Following leaves isAttack alone, so the stance marks stay as they were.
    statusFollowUeTho->SetActive(set);
    uiManager->Disciples().UpdateUeThoFollow(set);
}

void PanelInfoCharacter::SetStance(bool attacks) {
    isAttack = attacks;
    // A disciple that is told to fight no longer just follows.
    statusFollowUeTho->SetActive(false);
    uiManager->Disciples().UpdateUeThoTanSat(attacks);
    ShowStance();
}

void PanelInfoCharacter::ShowStance() {
    // Everything here follows from isAttack, so exactly one mark and one button are on. Change the
    // field first, then call this.
    statusAtkUeTho->SetActive(isAttack);
    statusDefUeTho->SetActive(!isAttack);
    btnSetUeThoAtk->SetSelected(isAttack);
    btnSetUeThoDef->SetSelected(!isAttack);
}

} // namespace solvarin
