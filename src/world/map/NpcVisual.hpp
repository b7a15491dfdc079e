#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"
#include "world/map/UnitRenderer.hpp"

#include <cstdint>

namespace solvarin {

/// An NPC's figure, name and quest mark. Give it its chat id in the frame that makes it: it fills itself from that row
/// of "NpcChat" when it starts. Attribute: `idChatNpc`.
class NpcVisual final : public UnitRenderer {
public:
    static constexpr std::string_view TemplatePath = "Ingame/NPC/NPC_Event";

    void Init(std::string_view name, std::string_view typeText, std::int32_t npcId);
    void ChangeType(std::int64_t skinID);
    void Dispose() override;
    bool IsTownsperson() const override { return true; }

    /// Shows the quest mark if the mission points to this NPC, and hides it otherwise.
    void UpdateMark(std::int32_t idNpc);

    std::int32_t GetIdChatNpc() const { return _idChatNpc; }
    void SetIdChatNpc(std::int32_t id) { _idChatNpc = id; }

private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnStart() override;

    void ShowStillPicture(bool show);

    Bound<WorldText> _typeNPC{this, "typeNPC"};
    Bound<Node> _visualSprite{this, "visualSprite"};
    Bound<Node> _markQuest{this, "markQuest"};
    std::int32_t _idChatNpc = 0;
};

} // namespace solvarin
