#include "combat/skills/SkillCooldowns.hpp"

#include "characters/PlayerManager.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "engine/base/Time.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

// The two messages draw the line between skills and secret arts at different types.
constexpr std::int32_t FirstArtTypeOfOne = 10;
constexpr std::int32_t FirstArtTypeOfAll = 9;

float Seconds(std::int32_t ms) {
    return static_cast<float>(ms) / 1000;
}

} // namespace

SkillCooldowns& GameManager::Cooldowns() {
    return Part<SkillCooldowns>();
}

template <class Publish>
void SkillCooldowns::CountDown(Clocks& clocks, Publish publish) {
    // By position, since a listener may start another clock.
    for (std::ptrdiff_t position = 0; position < std::ssize(clocks); ++position) {
        auto& [index, clock] = clocks.begin()[position];
        if (clock.remaining >= 0) {
            clock.remaining -= Time::FixedStepMs;
            publish(index, Seconds(clock.remaining), Seconds(clock.full));
        }
    }
}

void SkillCooldowns::UpdateCooldownSkill() {
    CountDown(_skills, [this](std::int32_t index, float remaining, float full) {
        const std::int32_t id = _game.Skills().GetMyIdSkillByIndex(_game.Me().GetMyCharacter(), index);
        _game.Hub().NotifyCooldownSkill(remaining, full, id);
    });
}

void SkillCooldowns::UpdateCooldownBiThuat() {
    CountDown(_secretArts, [this](std::int32_t index, float remaining, float full) {
        _game.Hub().NotifyCooldownBiThuat(remaining, full, _game.Skills().GetMyIdBiThuatByIndex(index));
    });
}

void SkillCooldowns::HandleUpdateCooldownSkill(const PBIntIntLong& pb) {
    if (const SkillProperties* skill = _game.Skills().GetSkillProperties(pb.Value1)) {
        MyPlayer& me = _game.Players().GetMyPlayer();
        if (skill->TypeSkill >= FirstArtTypeOfOne) {
            me.SetCooldownLeftBiThuat(skill->IndexSkill, pb.Value2);
            SetCooldownBiThuat(skill->IndexSkill, pb.Value2);
        } else {
            me.SetCooldownLeft(skill->IndexSkill, pb.Value2);
            SetCooldownSkill(skill->IndexSkill, pb.Value2);
        }
    }
    ChangeManaMyPlayerCurrent(pb.Value3);
}

void SkillCooldowns::UpdateAllCooldown(const MapIntIntPB& pb) {
    for (const auto& [id, ms] : pb.Maps) {
        if (const SkillProperties* skill = _game.Skills().GetSkillProperties(id)) {
            Clocks& clocks = skill->TypeSkill >= FirstArtTypeOfAll ? _secretArts : _skills;
            clocks[skill->IndexSkill] = {ms, ms};
        }
    }
}

void SkillCooldowns::ChangeManaMyPlayerCurrent(std::int64_t mana) {
    MyPlayer& me = _game.Players().GetMyPlayer();
    _game.Hub().CallSubUpdateMyMana(mana, me.MaxMana());
    me.ChangeManaCurrent(mana);
}

} // namespace solvarin
