#pragma once

#include "characters/disciples/UeTho.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/OrderedMap.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace solvarin {

struct SkillProperties;

/// The local player's disciple. The client moves it, picks its targets and skills, and reports its hits.
/// It has no frame step: each action ends by scheduling the next `CheckNewLogic`. The first one waits for the server
/// to tell the cooldowns.
class MyUeTho final : public UeTho {
public:
    using Props = OrderedMap<std::int32_t, std::int64_t>;
    using SkillIds = std::span<const std::int32_t>;

    MyUeTho(const DeTuData& data, Node& holder);

    void UpdateData(const DeTuData& data) override;
    void Dispose(bool hopthe = false) override;

    void CheckNewLogic() override;
    void CallIdle() override;
    void HandleRespawn() override;
    // It moves and shows by its own will only.
    void handleMove(Vec2) override {}
    void handleActtack(std::int32_t) override { CheckNewLogic(); }
    void ShowVisual(bool) override {}

    // The master's orders: attack or else defend, and follow or else defend.
    Enum_DeTuLogic Mode() const { return _deTuLogic; }
    void UpdateStatusTanSat(bool on);
    void UpdateStatusFollow(bool on);
    void UpdateInfoAttackByPlayerSelect(const UeTho_Target_Model& target) { _infoTargetSave = target; }

    void CallStun(bool set);
    /// The silenced use no secret arts.
    void CallSlient(bool set) { _isSilent = set; }

    // What the server says. Times are the milliseconds that remain.
    void UpdateChiSo(const Props& stats);
    void CoolDownSkillDeTu(std::int32_t skillId, std::int64_t ms);
    void CoolDownSkillBiThuatDeTu(std::int32_t skillId, std::int64_t ms);
    void StartAllCoolDownSkillBiThuatDeTu(const Props& remaining);
    /// A skill that stays in its list keeps its cooldown.
    void UpdateListSkillDeTu(SkillIds ids);
    void UpdateListBiThuatDeTu(SkillIds ids, bool withSelfBuffs = false);

    std::vector<std::int32_t> GetListSkillDeTu() const;
    std::vector<std::int32_t> GetListBiThuatDeTu() const;

private:
    void MarkAsMine();
    void Obey(Enum_DeTuLogic mode, std::string_view answer);
    void MyPlayerDie() { _deTuLogic = Enum_DeTuLogic::DiTheo; }
    void MyPlayerRevial() { _deTuLogic = _CachedeTuLogic; }
    void EventMainClickTarget();
    void UpdateSkillEquipUeTho(const Props& remaining);
    void UseSkillFromEquip() const;

    Vec2 Position() const;
    Vec2 MasterPosition() const;
    UeTho_Target_Model FindTarget() const;
    void SendMoveToTarget(Vec2 pos);
    void SendUpdatePosition() const;
    void MoveAroundPlayer();
    void Approach(Vec2 target, float range);

    bool IsReady(const CooldownSkillModel& entry) const;
    CooldownSkillModel* ChooseSecretArt();
    CooldownSkillModel* ChooseSkill();
    void CheckUseSkill(const UeTho_Target_Model& target);
    void UseSkill(const SkillProperties& skill, const UeTho_Target_Model& target);
    void UseSecretArt(const SkillProperties& art, const UeTho_Target_Model& target);
    void Launch(const SkillProperties& skill, const UeTho_Target_Model& target) const;
    void ReportAfter(float seconds, const SkillProperties& skill, const UeTho_Target_Model& target);
    Routine CheckTargetSendSuccess(UeTho_Target_Model main, const SkillProperties* skill, Vec2 posTarget);
    bool TakeTurnToReport() const;

    std::vector<CooldownSkillModel> _CooldownSkills;
    std::vector<CooldownSkillModel> _CooldownBiThuat;
    bool _isSilent = false;

    Enum_DeTuLogic _deTuLogic;
    /// The mode to return to when the master revives.
    Enum_DeTuLogic _CachedeTuLogic;
    UeTho_Target_Model _infoTargetSave;
    /// The side of the last stroll.
    float _index = 1;

    /// The skill that its equipment grants, and the `Time::RealMs` from which it may be asked for again.
    std::optional<std::int32_t> curentSkillEquipId;
    std::int64_t cooldownSkillEquipId = 0;
};

} // namespace solvarin
