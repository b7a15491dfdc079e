/*
 * Turns a click on an NPC into a talk, led by the server for two special chat ids and by the local
 * missions for the rest, and swaps the cursor while the NPC is hovered.
 */
#include "combat/targeting/OnClickTargetNPC.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Drawable.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {

namespace {

// The server leads the talk with these two.
constexpr std::int32_t ServerNpc = 2000;
constexpr std::int32_t PartyNpc = 3000;

} // namespace

void OnClickTargetNPC::Configure(const Element& element) {
    _cursorMain = SpriteAttribute(element, "cursor");
}

void OnClickTargetNPC::OnClickSelect() {
    // An `NpcVisual` must sit on the same node, as its id is read at once.
    const std::int32_t idChatNpc = GetNode().GetComponent<NpcVisual>()->GetIdChatNpc();
    if (idChatNpc == PartyNpc) {
        SendMsgUtils::PlayerChatNpcToDoi(idChatNpc);
    } else if (idChatNpc == ServerNpc) {
        SendMsgUtils::PlayerChatNpc(idChatNpc);
    } else {
        Game().Missions().CallSub_NpcChat(idChatNpc);
    }
}

void OnClickTargetNPC::SetHovered(bool hovered) {
    // Acting only on a change keeps `OnDisable()` of an NPC that is not hovered from resetting a
    // cursor set by another.
    if (hovered != _isHovered) {
        _isHovered = hovered;
        Service<Window>().SetCursor(hovered ? _cursorMain.get() : nullptr);
    }
}

} // namespace solvarin
