/*
 * Builds a character's plate from rows and lets `PlateSpacing` measure and move it as one box. The
 * setters for name, guild, title and frame end in `Arrange`, which stacks the rows anew from the
 * name upwards. Measuring and hiding work on a kept list of drawables, which a change below the
 * plate marks as stale and the next reader rebuilds. While enabled, the plate is known to the
 * spacing, which reads `RestingBounds` and `Lift` and answers with `SetHidden` and `PlaceAt`.
 */
#include "characters/visual/overhead/NamePlate.hpp"

#include "characters/visual/overhead/PlateSpacing.hpp"
#include "core/Config.hpp"
#include "core/SettingManager.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "core/items/Icons.hpp"
#include "core/text/Labels.hpp"
#include "engine/Engine.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/text/Utf8.hpp"

#include <fmt/core.h>

namespace solvarin {

namespace {

constexpr std::size_t LongestName = 32;
constexpr float DuelResultSeconds = 3;

// The rows, in world units.
constexpr float NameHalfHeight = 0.18f;
constexpr float GuildHeight = 0.3f;
constexpr float TitleHeight = 0.8f;
/// How far below the top of the rows a title's animation has its origin.
constexpr float TitleDrop = 0.1f;
/// How wide a title's banner is, though its animation reports the whole of its canvas.
constexpr float TitleWidth = 1.9f;
/// What a carried bar takes on top of the rows.
constexpr float CarriedHeight = 0.24f;
/// Half of the frame as it is drawn, and of the room that it has for a name.
constexpr Vec2 FrameHalfSize{1.2f, 0.25f};
constexpr float FrameHalfRoom = 0.76f;

bool Lists(const std::vector<std::int64_t>& ids, std::int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Tall titles reach further below their origin, and so hang higher.
float TitleLift(std::int32_t id) {
    // The list is asked first and wins: an id above 13010 that it holds hangs at 1.1, not at 0.85.
    // Of the other ids, 13006 and those from 13011 up get 0.85, while 13010 itself gets 0.4.
    if (Lists(Config::danhhieuvitrithap(), id)) {
        return 1.1f;
    }
    return id > 13010 || id == 13006 ? 0.85f : 0.4f;
}

} // namespace

Asset<Sprite> LoadFlag(std::int32_t number) {
    return Assets::TryLoad<Sprite>(fmt::format("Ingame/Flags/Flags/{}", number));
}

void NamePlate::Clear() {
    _isMine = false;
    // The flag goes before the colour, because a plain name's colour depends on whether the flag's
    // node is active at that moment.
    ActiveFlag(PkFlag::Peace);
    ChangeColorDisplayName(TypeDisplayName::NormalPlayer);
    SetName({});
    ShowNameGuild({});
    ShowDanhHieu(0);
    ShowBangTen(0);
}

void NamePlate::SetName(std::string_view name) {
    _name->SetText(Utf8::Truncate(name, LongestName));
    Arrange();
}

void NamePlate::ChangeColorDisplayName(TypeDisplayName type) {
    _isParty = type == TypeDisplayName::PartyPlayer;
    switch (type) {
        case TypeDisplayName::LocalPlayer:
            return _name->SetColor(Colors::Cyan);
        case TypeDisplayName::PartyPlayer:
            return _name->SetColor(Templates::ThemeColor("partyPlayer"));
        case TypeDisplayName::NormalPlayer:
            return _name->SetColor(_flag->GetNode().IsActiveSelf() ? Colors::Red : Colors::White);
        case TypeDisplayName::GuildPlayer:
            return _name->SetColor(Colors::Magenta);
        case TypeDisplayName::PlayerKiller:
            return _name->SetColor(Colors::Red);
    }
}

void NamePlate::ShowNameGuild(std::string_view name) {
    _guildName->SetText(Utf8::Truncate(name, LongestName));
    _guildName->GetNode().SetActive(!name.empty());
    Arrange();
}

const std::string& NamePlate::GetGuildName() const {
    return _guildName->Text();
}

void NamePlate::ShowDanhHieu(std::int32_t id) {
    _title->SetData(id != 0 ? Assets::TryLoad<RigData>(UtilityCode::GetDanhHieu(id)) : nullptr);
    if (_title->HasData()) {
        _title->GetNode().SetLocalPosition({0, TitleLift(id)});
    }
    // An id whose rig gives no data ends like the id 0: the row is switched off and takes no
    // height in `Arrange`.
    _objTitle->SetActive(_title->HasData());
    Arrange();
}

void NamePlate::ShowBangTen(std::int32_t id) {
    // A frame is either animated or a still sprite, by this list. The other kind is set to null,
    // so that two frames never lie over each other.
    const bool isAnimated = id != 0 && Lists(Config::auRaAnim(), id);
    _animBangTen->SetData(isAnimated ? Assets::TryLoad<RigData>(fmt::format("@BangTen/{}/Khung", id)) : nullptr);
    _spriteBangTen->SetSprite(id != 0 && !isAnimated ? UtilityCode::GetBangTen_Bundle(id) : nullptr);
    // Kept apart from the setting, so that `AllowBangTen` can switch the frame back on later
    // without loading it again. It must be known before the call below.
    _hasFrame = _animBangTen->HasData() || _spriteBangTen->GetSprite();
    AllowBangTen(Service<SettingManager>().ShowBangTen);
}

void NamePlate::AllowBangTen(bool canShow) {
    _objBangten->SetActive(canShow && _hasFrame);
    Arrange();
}

void NamePlate::ActiveFlag(std::int32_t flagId) {
    // Numbers from `FirstTeam` up have no picture of their own here and share that of `AllOut`.
    const std::int32_t shown = flagId >= PkFlag::FirstTeam ? PkFlag::AllOut : flagId;
    const bool isFlag = shown >= PkFlag::AllOut && shown <= PkFlag::LastFaction;
    _flag->SetSprite(isFlag ? LoadFlag(shown) : nullptr);
    _flag->GetNode().SetActive(isFlag);
    _duel->SetActive(shown == PkFlag::Duel);
    _duelWon->SetActive(shown == PkFlag::DuelWon);
    _duelLost->SetActive(shown == PkFlag::DuelLost);

    // A timer from an earlier result must not run on, or it would take down the flag that is set
    // now.
    _resultDisplay.Stop();
    if (shown == PkFlag::DuelWon || shown == PkFlag::DuelLost) {
        _resultDisplay = CallAfter(DuelResultSeconds, {this, [this] { ActiveFlag(PkFlag::Peace); }});
    }
}

void NamePlate::OnCreate() {
    GetNode().HearChangesBelow();
}

void NamePlate::OnEnable() {
    Service<PlateSpacing>().Add(*this);
    GiveWayToPanels();
}

void NamePlate::OnChangedBelow() {
    // The list is only marked here, so several changes between two readings cost one new listing.
    _partsKnown = false;
    // A buff icon is made under the plate long after it was shown.
    GiveWayToPanels();
}

void NamePlate::GiveWayToPanels() {
    // Like a name, its frame, title, icons and bubble are not drawn where a panel of the interface lies over them: a
    // banner or an empty frame would read through the glass as the panel's.
    for (Drawable* part : GetNode().GetComponentsInChildren<Drawable>()) {
        part->SetYieldsToPanels(true);
    }
}

void NamePlate::OnDisable() {
    Service<PlateSpacing>().Remove(*this);
    Carry(nullptr);
    // Shown again, as a pooled unit, it is shown whole until the spacing finds it no room.
    SetHidden(false);
}

void NamePlate::SetHidden(bool hidden) {
    if (hidden == _hidden) {
        return;
    }
    // Set before the listing below, because `ListParts` reads it to switch off what it finds under
    // a hidden plate.
    _hidden = hidden;
    if (!_partsKnown) {
        ListParts();
    }
    for (const Part& part : _parts) {
        part.drawable->SetEnabled(!hidden);
    }
}

void NamePlate::Carry(const Drawable* bar) {
    if (bar != _carried.Get()) {
        _carried = bar;
        // The bar takes a row of its own, so the crown has to move up or down with it.
        Arrange();
    }
}

Rect NamePlate::TitleBounds() const {
    const float bottom = _objTitle->LocalPosition().y + _title->GetNode().LocalPosition().y + TitleDrop;
    return GetNode().WorldTransform().Bounds({{-TitleWidth / 2, bottom}, {TitleWidth / 2, bottom + TitleHeight}});
}

Vec2 NamePlate::CarriedSpot() const {
    // `Arrange` keeps the foot of the bar, and half of the bar's row above it is the middle: with
    // a foot at 0.48 that is 0.6 over the plate's origin, before the node's transform.
    return GetNode().WorldTransform().Point({0, _carriedFoot + CarriedHeight / 2});
}

void NamePlate::ListParts() const {
    _parts.clear();
    ListParts(GetNode());
    _partsKnown = true;
    ++_partListings;
}

void NamePlate::ListParts(const Node& node) const {
    if (Drawable* drawable = node.GetComponent<Drawable>()) {
        // What comes under a hidden plate is hidden with it.
        if (_hidden) {
            drawable->SetEnabled(false);
        }
        // The cast is done once for each listing, so that the readings in every frame need only
        // test a pointer.
        _parts.push_back({.drawable = drawable, .text = dynamic_cast<const WorldText*>(drawable), .node = &node});
    }
    for (const std::unique_ptr<Node>& child : node.Children()) {
        // A node that is switched off is left out with all that hangs below it.
        if (child->IsActiveSelf()) {
            ListParts(*child);
        }
    }
}

std::optional<Rect> NamePlate::RestingBounds() const {
    if (!_partsKnown) {
        ListParts();
    }
    std::optional<Rect> bounds;
    for (const Part& part : _parts) {
        // An empty text would otherwise stretch the box to wherever its node stands.
        if (part.text && !part.text->HasText()) {
            continue;
        }
        const Rect drawn = part.text                   ? PaintedBounds(*part.text)
                           : part.drawable == &*_title ? TitleBounds()
                                                       : part.drawable->WorldBounds();
        bounds = bounds ? bounds->Union(drawn) : drawn;
    }
    if (bounds && _carried && _carried->GetNode().IsActiveInHierarchy()) {
        bounds = bounds->Union(_carried->WorldBounds());
    }
    // The bounds are taken where the plate stands now, so its own move is taken out again: a
    // bottom edge at 2.5 under a lift of 0.5 gives 2.0. If the unit has moved the node since, that
    // move is no longer in the position and nothing is subtracted.
    if (bounds && GetNode().LocalPosition() == _placed) {
        bounds->min -= Vec2{_shift, _lift};
        bounds->max -= Vec2{_shift, _lift};
    }
    return bounds;
}

void NamePlate::Prefetch() const {
    // Qualified, because inside the class the bare name finds this member, which takes no
    // arguments.
    solvarin::Prefetch(this);
    solvarin::Prefetch(&_parts);
    solvarin::Prefetch(&_placed);
}

void NamePlate::PrefetchParts() const {
    solvarin::Prefetch(_parts.data());
    GetNode().FetchTransform();
}

void NamePlate::PrefetchDrawn() const {
    for (const Part& part : _parts) {
        solvarin::Prefetch(part.drawable);
        part.node->FetchTransform();
        if (part.text) {
            part.text->PrefetchHasText();
        }
    }
}

float NamePlate::Lift() const {
    return GetNode().LocalPosition() == _placed ? _lift : 0;
}

void NamePlate::PlaceAt(float lift, float shift) {
    Node& node = GetNode();
    // Compared before `_placed` is overwritten. Resting at 2 with a lift of 0.5, the node stands
    // at 2.5; a next call with 0.3 finds it there, keeps 2 as the resting place and puts it at
    // 2.3. Without this test each lift would be added to the last.
    if (node.LocalPosition() != _placed) {
        _resting = node.LocalPosition();
    }
    _lift = lift;
    _shift = shift;
    // The shift is in world units, so it is turned into the parent's space before it is added to a
    // local position.
    _placed = _resting + Vec2{0, _lift} + LocalOffset(node, {_shift, 0});
    node.SetLocalPosition(_placed);
}

void NamePlate::Arrange() {
    Vec2 half{_name->LocalBounds().Width() / 2, NameHalfHeight};
    if (_objBangten->IsActiveSelf()) {
        // A name 1.9 wide has a half of 0.95, and 0.95 / 0.76 stretches the frame 1.25 times, to a
        // half width of 1.5, where the marks then stand. The floor of 1 keeps the frame from
        // shrinking around a short name.
        const float stretch = std::max(half.x / FrameHalfRoom, 1.0f);
        _objBangten->SetLocalScale({stretch, 1});
        half = {FrameHalfSize.x * stretch, FrameHalfSize.y};
    }
    _marks->SetLocalPosition({half.x, 0});

    // Each shown row adds its height. A name without a frame, with a guild and a title, goes 0.18,
    // 0.48, 1.28; a carried bar then lifts the crown to 1.52.
    float top = half.y;
    if (_guildName->GetNode().IsActiveSelf()) {
        _guildName->GetNode().SetLocalPosition({0, top + GuildHeight / 2});
        top += GuildHeight;
    }
    if (_objTitle->IsActiveSelf()) {
        _objTitle->SetLocalPosition({0, top - TitleDrop});
        top += TitleHeight;
    }
    // Taken before the bar's own height is added, since the bar stands on this line and the crown
    // above the bar.
    _carriedFoot = top;
    if (_carried) {
        top += CarriedHeight;
    }
    _crown->SetLocalPosition({0, top});
}

} // namespace solvarin
