/*
 * Runs the life of one pooled drop. Init fills it from the server's record, places it above the
 * floor and turns its collider on; a tap then passes its ids to the world's units. ItemCollection
 * turns the collider off and starts a flight, whose end hides the figure and plays the effect and
 * the sound. Dispose stops what still runs and puts the default sprite back before the object is
 * pooled.
 */
#include "world/drops/ItemDropOnGround.hpp"

#include "characters/input/InputCodec.hpp"
#include "core/WorldLayers.hpp"
#include "core/items/Icons.hpp"
#include "core/sound/AudioManager.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Window.hpp"
#include "engine/tweens/Tweens.hpp"
#include "protocol/records/MapRecords.hpp"
#include "world/GameManager.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin {
namespace {

// A drop sent to y 2 starts its search at 5 and finds floors down to -5; a floor at 1 puts it at
// 1.5.
constexpr float TossHeight = 3;
constexpr float FloorSearch = 10;
constexpr float HoverHeight = 0.5f;
constexpr float FlightSeconds = 0.5f;

} // namespace

void ItemDropOnGround::Configure(const Element& element) {
    _cursorMain = SpriteAttribute(element, "cursor");
}

void ItemDropOnGround::OnCreate() {
    _animator = GetNode().GetComponent<Animator>();
    _col = GetNode().GetComponent<Collider>();
    // Read before Init first replaces the sprite; it stands in for items without an icon.
    _spriteDefault = _visual->GetSprite();
}

void ItemDropOnGround::Init(const BattleDropItemPB& data, Node& holder, int indexLayer) {
    _idItem = data.Id;
    _infoId = data.infoId;
    _belongPlayer = data.playerId;
    _equipQuality = static_cast<Enum_ItemEquipQuality>(data.Quality);

    const Asset<Sprite> icon = UtilityCode::GetIconItem(data.infoId);
    _visual->SetSprite(icon ? icon : _spriteDefault);
    _visual->SetSortingOrder(indexLayer);
    _number->SetText(data.Number < 2 ? "" : UtilityCode::ParseNumberToString(data.Number));
    // A collected drop comes back from the pool with its figure still hidden by OnTweenComplete.
    _figure->SetActive(true);

    GetNode().SetParent(&holder);
    Place(UtilityCode::DecodeVector2Server(data.Cx, data.Cy));
    _col->SetEnabled(true);
    _animator->Play("Drop");
}

void ItemDropOnGround::Place(Vec2 position) {
    position += {static_cast<float>(Random::Range(-1, 1)), TossHeight};
    if (const auto floor = Physics::Raycast(position, {0, -1}, FloorSearch, Service<WorldLayers>().floors)) {
        position.y = floor->point.y + HoverHeight;
    }
    // With no floor in reach, the drop stays at the height of the toss.
    GetNode().SetPosition(position);
}

void ItemDropOnGround::Dispose() {
    StopAllRoutines();
    _followTween.Kill();
    _effect->Stop();
    _effect->Clear();
    _col->SetEnabled(false);
    _visual->SetSprite(_spriteDefault);
}

void ItemDropOnGround::ItemCollection(const Node& localPlayer) {
    // The drop may be hidden at this moment because of its distance from the camera.
    GetNode().SetActive(true);
    SetHovered(false);
    _col->SetEnabled(false);
    TweenAnimCollect(localPlayer);
}

void ItemDropOnGround::TweenAnimCollect(const Node& localPlayer) {
    _followTween.Kill();
    _followTween = Tweens::Move(this, GetNode(), localPlayer.Position() + Vec2{0, HoverHeight}, FlightSeconds)
                       .OnComplete({this, &ItemDropOnGround::OnTweenComplete});
}

void ItemDropOnGround::OnTweenComplete() {
    _figure->SetActive(false);
    _effect->Play();
    AudioManager::Instance()->PlayNhatDo();
}

void ItemDropOnGround::SetHovered(bool hovered) {
    // The cursor is touched on a change alone: OnDisable also calls this for drops that were not
    // hovered, and they must not take away the cursor that another drop has set.
    if (_imgSelect->IsActiveSelf() != hovered) {
        _imgSelect->SetActive(hovered);
        Service<Window>().SetCursor(hovered ? _cursorMain.get() : nullptr);
    }
}

void ItemDropOnGround::OnClickSelect() {
    Game().Units().PickUpItem(_idItem, _infoId, _belongPlayer);
}

} // namespace solvarin
