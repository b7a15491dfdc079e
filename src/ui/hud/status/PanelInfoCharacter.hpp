/*
 * Holds the status frame's widgets and the small state behind them: the icons in use, the last
 * target, the locked kind of monster and the disciple. The public methods take in new values, most
 * of them as listeners that Init attaches, and the private ones handle clicks and redraw. Each
 * bound widget is tied to a node by the name in its initializer, so that name has to match the
 * layout.
 */
#pragma once

#include "characters/disciples/DeTuData.hpp"
#include "combat/targeting/TargetUIInfo.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/Panelbase.hpp"
#include "ui/hud/status/CharacterBuffIcon.hpp"
#include "ui/hud/status/PhoBanTimeCountUI.hpp"

#include <optional>
#include <vector>

namespace solvarin {

// A declaration is enough here, as the type is only taken by reference; the source file needs its
// full definition to read the fields.
struct Struct_UpdateExp;

/// The status frame: the local character's bars and timed items, its target and its disciple.
class PanelInfoCharacter final : public Panelbase {
public:
    void Init() override;

    void updateAvatar(std::int32_t id);
    void UpdateHpUI(std::int64_t Current, std::int64_t Max);
    void UpdateMpUI(std::int64_t Current, std::int64_t Max);
    void updateExpUi(const Struct_UpdateExp& data);

    /// The timed items in use: milliseconds left, by item id.
    void UpdateEfx(const OrderedMap<std::int32_t, std::int64_t>& remaining);

    // The target.
    void ShowInforTarget(const TargetUIInfo& data);
    // Hides both target panels but keeps the stored target and the monster lock.
    void CloseInforTarget();
    // The level is accepted and not used. Only the ordinary target panel is refreshed, and only
    // while it is active.
    void UpdateInfoTarget(std::int64_t Level, std::int64_t CurrentHp, std::int64_t MaxHp);
    /// Hides the target's panels while something lies over them, and shows them again; they keep their target.
    void SetTargetHidden(bool hidden);

    /// The only kind of monster that auto-play attacks; 0 for all.
    std::int32_t GetIdEnemyAuto() const { return _currentIdEnemy; }

    // The disciple in use. An HP or mana of -1 is unchanged.
    void SetOnOffUIUeTho(std::int64_t detuID);
    // The caller decides when a fusion can be ended; the panel itself never changes this button's
    // visibility.
    void SetOnOffButtonTachHopThe(bool set) { _btnTachHopThe->SetVisible(set); }
    // Keeps a copy of the disciple. Later HP and mana updates are measured against the maximum
    // values in it, so new ones take another call.
    void SetupDataUeTho(const DeTuData& disciple);
    void UPdateHpMpDetu(std::int64_t curentHp, std::int64_t curentMp);
    void Onclick_ShowStatusBtnUeTho();
    void Onclick_SetUeThoAtk() { SetStance(true); }
    void Onclick_SetUeThoDef() { SetStance(false); }
    void Onclick_SetUeThoFollow(bool set);

    Bound<PhoBanTimeCountUI> phoBanTimeCountUI{this, "phoBanTimeCountUI"};

private:
    void OnStart() override;
    // Takes away icons whose time has run out, without waiting for the next UpdateEfx.
    void OnFixedStep() override;
    // The index must be below the list's size. Later icons move down by one, and btnOnOffBuff goes
    // off with the last icon.
    void RemoveBuffIcon(std::size_t index);

    void ShowWorldBoss(const TargetUIInfo& data);
    void OnTargetClicked();
    void ToggleMonsterLock();

    void InitDisciple();
    void SetStance(bool attacks);
    void ShowStance();

    Bound<Image> hpImage{this, "hpImage"};
    Bound<Label> textHp{this, "textHp"};
    Bound<Image> mpImage{this, "mpImage"};
    Bound<Label> textMp{this, "textMp"};
    Bound<Image> EXPImage{this, "EXPImage"};
    Bound<Label> textLevelEXP{this, "textLevelEXP"};
    Bound<Image> AvatarImage{this, "AvatarImage"};
    Bound<Button> BtnShowPopup{this, "BtnShowPopup"};

    Bound<Node> BuffIconHolderTrans{this, "BuffIconHolderTrans"};
    Bound<Node> btnOnOffBuff{this, "btnOnOffBuff"};
    // In the order of display. Icons come from the pool and leave the list only through
    // RemoveBuffIcon, which gives them back.
    std::vector<Ref<CharacterBuffIcon>> ListBuffIcon;

    Bound<Node> targetUiObj{this, "targetUiObj"};
    Bound<Button> BtnShowInfoTarger{this, "BtnShowInfoTarger"};
    Bound<Image> targetAvatar{this, "targetAvatar"};
    Bound<Image> targethpImg{this, "targethpImg"};
    Bound<Label> targetTxtHp{this, "targetTxtHp"};
    Bound<Label> targetTxtName{this, "targetTxtName"};
    Bound<Label> targetTxtTypeName{this, "targetTxtTypeName"};
    Bound<Node> lockImg{this, "lockImg"};
    // The last target shown in the ordinary panel; a world boss is not stored here.
    TargetUIInfo _target;
    // Stays 0 until OnStart reads the saved setting, and then changes with each press that locks
    // or unlocks.
    std::int32_t _currentIdEnemy = 0;

    Bound<Node> targetBossTGUiObj{this, "targetBossTGUiObj"};
    Bound<Image> targetBossTGAvatar{this, "targetBossTGAvatar"};
    Bound<Image> targetBossTGhpImg{this, "targetBossTGhpImg"};
    Bound<Label> targetBossTGTxtHp{this, "targetBossTGTxtHp"};
    Bound<Label> targetBossTGTxtName{this, "targetBossTGTxtName"};

    Bound<Node> UeThoInfoObj{this, "UeThoInfoObj"};
    Bound<Button> _btnTachHopThe{this, "_btnTachHopThe"};
    Bound<Image> avatarUeTho{this, "avatarUeTho"};
    Bound<Image> hpBarUeTho{this, "hpBarUeTho"};
    Bound<Image> mpBarUeTho{this, "mpBarUeTho"};
    Bound<Label> levelUeTho{this, "levelUeTho"};
    Bound<Node> statusAtkUeTho{this, "statusAtkUeTho"};
    Bound<Node> statusDefUeTho{this, "statusDefUeTho"};
    Bound<Node> statusFollowUeTho{this, "statusFollowUeTho"};
    Bound<Node> holderbtnStatusUeTho{this, "holderbtnStatusUeTho"};
    Bound<Button> btnSetUeThoAtk{this, "btnSetUeThoAtk"};
    Bound<Button> btnSetUeThoDef{this, "btnSetUeThoDef"};
    Bound<Button> btnShowOffUi{this, "btnShowOffUi"};
    Bound<Button> btnShowInfo{this, "btnShowInfo"};
    // Starts as attack and changes only through SetStance; a new disciple's data does not set it,
    // so the stance shown carries over from the one before.
    bool isAttack = true;
    // Empty until the first SetupDataUeTho, so readers have to check it first.
    std::optional<DeTuData> deTuData1;
};

} // namespace solvarin
