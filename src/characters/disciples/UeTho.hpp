#pragma once

#include "characters/disciples/UeThoModel.hpp"
#include "engine/base/Math.hpp"

namespace solvarin {

class OnClickTarget;
class UeThoVisual;

/// One disciple on the map. By itself it only shows what the server relays; `MyUeTho` adds a mind of its own.
/// After `Dispose`, whatever would move or show something does nothing.
class UeTho : public Object {
public:
    UeTho(const DeTuData& data, Node& holder);

    /// Starts afresh from a new record, on the same node.
    virtual void UpdateData(const DeTuData& data);
    /// Gives the node back to the pool. With `hopthe`, the local disciple takes its leave first.
    virtual void Dispose(bool hopthe = false);

    Data_UeThoProperties& GetProperties() { return _data; }
    const Data_UeThoProperties& GetProperties() const { return _data; }
    std::int64_t GetID() const { return _data.id; }
    std::int64_t GetPlayerID() const { return _data.playerId; }
    std::int32_t GetIdCharacterSpecial() const { return _data.characterId; }
    std::int64_t MaxHp() const { return _data.maxHp; }
    std::int64_t CurMana() const { return _data.currentMana; }
    bool IsDie() const { return _data.currentHp == 0 || !GetStateCanHit(); }
    bool GetStateCanHit() const;

    // Null after `Dispose`.
    UeThoVisual* GetVisual() const { return _visual.Get(); }
    /// The disciple's own node, at its feet.
    Node* GetTransform() const;
    OnClickTarget* GetOnClickTarget() const;

    /// Decides what to do next.
    virtual void CheckNewLogic() {}
    /// An action is over.
    virtual void CallIdle();

    // What the server relays.
    virtual void handleMove(Vec2 target);
    virtual void handleActtack(std::int32_t indexSkill);
    void HandleFlip(const Node& target);
    void HandleHitted();
    void HandleDie();
    virtual void HandleRespawn();

    // Looks.
    virtual void ShowVisual(bool shown);
    void ChangeSkin(std::int32_t skinId);
    void UpdateThamBay(std::int32_t idTham);
    void HandleUeThoSetFlag(std::int32_t flagId);

    /// Makes this disciple the player's target.
    void OnUeThoSelected();
    void OffSelected();

protected:
    Data_UeThoProperties _data;
    Ref<UeThoVisual> _visual;
};

} // namespace solvarin
