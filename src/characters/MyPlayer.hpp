#pragma once
#include "characters/Player.hpp"
#include "characters/input/InputCodec.hpp"
#include "engine/routines/Routine.hpp"

#include <map>

namespace solvarin {

/// The local character. Its input is predicted here and sent to the server, and all of its attacks pass the gates here.
/// It lasts as long as the world scene; only its node is made anew on each map.
class MyPlayer final : public Player {
public:
    /// The least time between two attacks of one kind, and the basic attack's cooldown, in milliseconds.
    static constexpr std::int32_t timeNormalAtk = 250;

    MyPlayer(PlayerManager& parent, std::shared_ptr<MyPlayerProperties> pp);

    void InitVisual(Node& holder, const MapEdges& edge) override;
    void Dispose() override;
    void HandleJoinMap();
    void HandleReborn() override;
    void ResetUsingSkill() override { _usingSkill = false; }
    bool IsUsingSkill() const { return _usingSkill; }

    /// Moves by a changed input frame and tells the server.
    void HandleMyInput(FrameInput frameInput);
    /// Flies to within `rangeCast` of the target and then calls back.
    void HandlerAutoMove(Vec2 posTarget, float rangeCast, bool isMeele, Callback<> callback);
    void CanFly(bool allowed);
    void FreezeControlMyPlayer() { TakeawayPlayerControl(); }
    void UnFreezeControlMyPlayer() { ReturnPlayerControl(); }

    // The gates of a skill and of a secret art. False when the attack has not begun: it was refused, or the character
    // first goes to its target.
    bool HandleAtk(std::int32_t indexSkill, std::int32_t idSkill, bool isAuto);
    bool HandleAtkBiThuat(std::int32_t indexSkill, std::int32_t idSkill, bool isAuto);
    // Behind the gates: begins the attack unless its slot is cooling down.
    bool UseSkill(std::int32_t indexSkill) { return Use(_skills, indexSkill); }
    bool UseBiThuat(std::int32_t indexSkill) { return Use(_secretArts, indexSkill); }
    /// Warns the player when there is too little. False for a skill that no catalogue holds.
    bool CheckManaAtk(std::int32_t idSkill) const;

    // The slot cools down for so many milliseconds from now.
    void SetCooldownLeft(std::int32_t indexSkill, std::int64_t cooldownLeft);
    void SetCooldownLeftBiThuat(std::int32_t indexSkill, std::int64_t cooldownLeft);

    /// The moment at which an attack lets go of its projectile: the class and the skill's index, or `UNKNOW` and the
    /// secret art's number. It holds for the present map.
    void RegisterCreateProjectile(const Callback<TypeCharacter, std::int32_t>& callback);
    void UnRegisterCreateProjectile(const Callback<TypeCharacter, std::int32_t>& callback);

    // Crowd control: stun, confusion and silence.
    void SetCC_Stun(bool set);
    void SetCC_HonLoan(bool set);
    void SetCC_Slient(bool set) { _ccSilent = set; }

    MyPlayerProperties& GetMyProperties() const { return static_cast<MyPlayerProperties&>(*_PlayerProperties); }
    TypeCharacter GetMyType() const { return _PlayerProperties->TypeCharacter; }
    bool UpdatePropertiesBasic(const OtherCharacterPB* pb) { return _PlayerProperties->Init(pb); }
    void InitMyStats(const OrderedMap<std::int32_t, std::int64_t>& props) { GetMyProperties().InitMyStats(props); }
    std::int64_t MaxMana() const { return GetMyProperties().ManaPointMax; }
    std::int64_t CurMana() const { return GetMyProperties().ManaPointCur; }

    void ChangeManaMax(std::int64_t value) { GetMyProperties().ManaPointMax = value; }
    void ChangeManaCurrent(std::int64_t value) { GetMyProperties().ManaPointCur = value; }
    void ChangeAvoidCurrent(std::int64_t value) { GetMyProperties().EvasionCurrent = value; }
    void ChangeDamageMyPlayerCurrent(std::int64_t value) { GetMyProperties().DamageCurrent = value; }
    void ChangeCritRateMyPlayerCurrent(std::int64_t value) { GetMyProperties().CritRate = value; }
    void ChangeExp(std::int64_t value) { GetMyProperties().ExpCurrent = value; }
    void ChangeGiamST(std::int64_t value) { GetMyProperties().DamageReduction = value; }
    void ChangeGiapMyPlayer(std::int64_t value) { GetMyProperties().ArmorCurrent = value; }
    void ChangeXuyenGiap(std::int64_t value) { GetMyProperties().XuyenGiap = value; }
    void ChangePhanST(std::int64_t value) { GetMyProperties().PhanDon = value; }
    void ChangeNeHieuUng(std::int64_t value) { GetMyProperties().NeHieuUng = value; }
    void ChangeHutMau(std::int64_t value) { GetMyProperties().HutMau = value; }
    void ChangeBaoKich(std::int64_t value) { GetMyProperties().BaoKich = value; }
    void SetDiemTanAc(std::int32_t value) { _PlayerProperties->DiemTanAc = value; }

private:
    /// In milliseconds of the engine's time.
    struct SlotClock {
        std::int64_t lastUse = 0;
        std::int64_t cooldown = 0;
    };

    /// Skills and secret arts keep their times apart.
    struct AttackKind {
        bool isSecretArt = false;
        /// A slot without an entry is ready.
        std::map<std::int32_t, SlotClock> slots;
        std::int64_t lastTimeAtk = -timeNormalAtk;
    };

    bool IsLocal() const override { return true; }

    bool Attack(AttackKind& kind, std::int32_t indexSkill, std::int32_t idSkill, bool isAuto);
    bool MayAttack(const AttackKind& kind, std::int32_t indexSkill, std::int32_t idSkill, bool isAuto) const;
    bool ReachTarget(AttackKind& kind, std::int32_t indexSkill, std::int32_t idSkill, bool isAuto);
    bool Use(AttackKind& kind, std::int32_t indexSkill);
    void OnPlayerAttacked(const Struct_OnPlayerAttacked& data);

    void ClearCrowdControl();
    Routine StartChaosEffect();

    AttackKind _skills;
    AttackKind _secretArts{.isSecretArt = true};
    bool _usingSkill = false;
    bool _ccSilent = false;
    bool _ccStun = false;
    bool _ccHonLoan = false;
    RoutineHandle _chaos;
};

} // namespace solvarin
