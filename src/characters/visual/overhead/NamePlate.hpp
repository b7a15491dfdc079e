#pragma once
#include "characters/model/TypeDisplayName.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace solvarin {

/// What stands over a character's head: its name in a frame with the PK flag beside it, and above that its guild and
/// its title. The node "crown" stays on top of whichever of these show. Template: "Ingame/Player/NamePlate".
class NamePlate final : public Component {
public:
    /// Leaves an empty, plain plate.
    void Clear();

    // Texts are shown letter for letter; an empty text, or the id 0, shows nothing.
    void SetName(std::string_view name);
    /// A plain name is red while a PK flag shows.
    void ChangeColorDisplayName(TypeDisplayName type);
    void ShowNameGuild(std::string_view name);
    const std::string& GetGuildName() const;
    void ShowDanhHieu(std::int32_t id);
    void ShowBangTen(std::int32_t id);
    /// The player's setting for frames.
    void AllowBangTen(bool canShow);
    /// The result of a duel goes away by itself.
    void ActiveFlag(std::int32_t flagId);

    // Spacing among the plates of units that stand together (see `PlateSpacing`).
    /// The local character's plate makes room for no other.
    void SetMine(bool isMine) { _isMine = isMine; }
    bool IsMine() const { return _isMine; }
    /// A member of the local character's party, whose plate is shown before strangers'.
    bool IsParty() const { return _isParty; }
    /// All that the plate shows, with its bubble, where it would be without being moved; none when it shows nothing.
    std::optional<Rect> RestingBounds() const;
    /// How often the plate has looked through its nodes for what they draw, since it was made: once after each change
    /// below it, however many frames it is measured in.
    std::size_t PartListings() const { return _partListings; }
    /// How far above its resting place it stands now: none once its unit has put it elsewhere.
    float Lift() const;
    /// Stands `lift` world units above its resting place, and `shift` to its side.
    void PlaceAt(float lift, float shift);
    /// A plate that finds no room among the others is not drawn, nor is anything under it, until it finds room again.
    void SetHidden(bool hidden);
    bool IsHidden() const { return _hidden; }
    /// Stands `bar`, such as the bar of the target's hit points, on top of the plate, under what hangs from the crown:
    /// it counts as part of the plate, which other plates clear. Null takes it off; so does the plate's going out of
    /// sight.
    void Carry(const Drawable* bar);
    /// Whether it carries a bar: the plate of the target.
    bool Carries() const { return static_cast<bool>(_carried); }
    /// Where the middle of the bar that it carries goes, in the world.
    Vec2 CarriedSpot() const;

    // For the spacing, which reads every plate in a frame: it asks for each a few plates ahead, so that their misses
    // in the caches overlap.
    /// The plate's own fields that the spacing reads.
    void Prefetch() const;
    /// Its list of parts and its node, once the plate has come.
    void PrefetchParts() const;
    /// What its parts draw, once the list has come.
    void PrefetchDrawn() const;

private:
    /// What a shown node of the plate draws; a text only while it says something.
    struct Part {
        Drawable* drawable;
        const WorldText* text;
        /// The drawable's, to be fetched with it.
        const Node* node;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChangedBelow() override;
    /// What the plate's nodes draw, all that are there now, hides under the interface's panels.
    void GiveWayToPanels();
    void Arrange();
    /// What the title shows, in the room that the rows give it.
    Rect TitleBounds() const;
    /// Lists anew what the plate's shown nodes draw, walking them as they are now.
    void ListParts() const;
    void ListParts(const Node& node) const;

    // What the spacing reads in every frame comes first, beside the component's own fields.
    /// The parts, in the order of a walk down the plate's nodes, kept until a node or component below it comes, goes
    /// or is shown or hidden (the buff icons and the bubble hang below it too).
    mutable std::vector<Part> _parts;
    mutable bool _partsKnown = false;
    bool _isMine = false;
    bool _isParty = false;
    bool _hidden = false;
    float _lift = 0;
    float _shift = 0;
    /// Where the unit put the plate, and where it was last put with its lift; a difference means a new resting place.
    Vec2 _resting;
    Vec2 _placed;

    Bound<WorldText> _name{this, "unitName"};
    Bound<WorldText> _guildName{this, "guildName"};
    Bound<Node> _objTitle{this, "objTitle"};
    Bound<RigView> _title{this, "title"};
    Bound<Node> _objBangten{this, "objBangten"};
    Bound<SpriteRenderer> _spriteBangTen{this, "spriteBangTen"};
    Bound<RigView> _animBangTen{this, "animBangTen"};
    Bound<Node> _marks{this, "marks"};
    Bound<SpriteRenderer> _flag{this, "flag"};
    Bound<Node> _duel{this, "duel"};
    Bound<Node> _duelWon{this, "duelWon"};
    Bound<Node> _duelLost{this, "duelLost"};
    Bound<Node> _crown{this, "crown"};

    bool _hasFrame = false;
    Ref<const Drawable> _carried;
    /// Over the plate's origin, where the top of its rows was before the carried bar: the bar's foot.
    float _carriedFoot = 0;
    RoutineHandle _resultDisplay;
    mutable std::size_t _partListings = 0;
};

/// The picture of a PK flag or a black star; null for a number that has none.
std::shared_ptr<const Sprite> LoadFlag(std::int32_t number);

} // namespace solvarin
