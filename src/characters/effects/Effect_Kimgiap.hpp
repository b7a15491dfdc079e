#pragma once

#include "characters/effects/EffectAbility.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"

#include <vector>

namespace solvarin {

enum class TypeTarget : std::int32_t;
struct SkillProperties;

/// A spirit that guards a character and strikes those near it. Only its owner's client chooses targets and reports
/// hits; the others are told when it strikes.
class Effect_Kimgiap final : public EffectAbility {
public:
    void Init(const Struct_HandleAddEffect& event, std::int64_t tick) override;
    void Dispose() override;
    /// Plays the strike.
    void ChangeAnimAtk(Node* target);

private:
    /// Whom one strike hits.
    struct Victims {
        /// Returns false for one who is listed already.
        bool Add(TypeTarget kind, std::int64_t id);
        void Clear();
        bool IsEmpty() const { return characters.empty() && enemies.empty() && disciples.empty(); }

        std::vector<std::int64_t> characters;
        std::vector<std::int32_t> enemies;
        std::vector<std::int64_t> disciples;
    };

    void OnCreate() override;
    void OnFixedStep() override;
    void PlayThenIdle(std::string_view clip, float speed);
    void OnSignal(std::string_view name);
    /// Returns whether there is anything to strike at.
    bool FindVictims();
    bool AddBystanders();
    void Report() const;

    Bound<RigView> _visual{this, "visual"};
    const SkillProperties* _skillProperties = nullptr;
    bool _isInflictDamage = false;
    bool _efxOfUeTho = false;
    /// Fixed steps spent idle since the last strike.
    std::int32_t _lastAtkFrame = 0;
    std::int64_t _mainTarget = 0;
    Victims _victims;
    Ref<Node> _target;
};

} // namespace solvarin
