#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Event.hpp"
#include "engine/base/Math.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

class DrawList;
class Element;
class Sprite;
struct Paint;
struct PartPose;
struct RigClip;
struct RigData;

/// How to play a clip: `Play("Run", {.loop = true})`.
struct Playback {
    bool loop = false;
    float speed = 1;
    /// A higher track overrides the parts that its clip moves.
    int track = 0;
    /// Seconds of cross-fade; the rig's own when not given.
    std::optional<float> fade;
    /// For a queued clip: seconds to wait after the one before it has finished.
    float delay = 0;
};

/// Plays the clips of a rig and draws it. `RigView` is one in the world and `RigWidget` one on the canvas;
/// their `SetColor` tints the figure.
/// Without data, or asked for a clip or bone that its data lacks, it does nothing. A listener may call anything here.
class RigPlayer {
public:
    static constexpr int TrackCount = 3;

    RigPlayer();
    virtual ~RigPlayer();

    /// Starts afresh with `data`, which may be null: at rest, or playing the start clip. The listeners stay.
    void SetData(Asset<RigData> data);
    const Asset<RigData>& Data() const { return _data; }
    bool HasData() const { return _data != nullptr; }

    /// As `SetData`, but also drops the listeners and puts the time scale back to 1.
    void Reinitialize(Asset<RigData> data);

    /// Replaces what the track plays and has queued. A clip that does not loop holds its last pose.
    /// Returns false, and changes nothing, when there is no such clip.
    bool Play(std::string_view clip, const Playback& playback = {});

    /// Plays the clip when those before it have finished (a loop: its current round); on an idle track, at once.
    bool Queue(std::string_view clip, const Playback& playback = {});

    /// Empties the track: its parts are at rest at once.
    void Stop(int track = 0);
    void StopAll();

    bool HasClip(std::string_view clip) const;

    /// In seconds at speed 1; -1 when there is no such clip.
    float ClipLength(std::string_view clip) const;

    /// Empty when the track is.
    std::string_view CurrentClip(int track = 0) const;

    /// False for an empty track and for one that holds a last pose.
    bool IsPlaying(int track = 0) const;

    /// Seconds of advancing at the present speeds before the track's clip reaches its end, which it cannot reach
    /// sooner while nothing speeds it up; none for a loop, an empty or finished track, or a figure that stands still.
    std::optional<float> SecondsToEnd(int track = 0) const;

    /// Multiplies the speed of every track; 0 freezes the figure.
    void SetTimeScale(float scale);
    float TimeScale() const { return _timeScale; }

    /// One of the rig's named sets of sprites, or "" for the default. Returns whether it exists.
    bool SetSkin(std::string_view skin);

    bool HasBone(std::string_view bone) const;

    /// Where the joint is now, in world units from the rig's origin (the node's own coordinates).
    std::optional<Vec2> BonePosition(std::string_view bone);

    /// Around the sprites that the figure shows now, in world units from the rig's origin.
    Rect PoseBounds();

    /// A rim around the whole figure, `width` world units wide; a width of 0 is none.
    void SetOutline(Color color, float width);

    /// Draws the figure as a translucent shape inside a bright rim: how the invisible see themselves.
    void SetGhost(bool ghost) { _ghost = ghost; }
    bool IsGhost() const { return _ghost; }

    /// Moves the tracks on and raises their events. It does not pose the figure: drawing does.
    void Advance(float seconds);

    /// True while advancing would change nothing: no data, or no fade and no track that plays or waits for a clip.
    /// It stays true until a clip is started or queued or the data is replaced, which `OnTracksChanged` or
    /// `OnDataChanged` tell.
    bool IsStill() const;

    /// `paint` tints every part; if it is additive, all parts are. Returns whether the pose shows any part.
    bool DrawFigure(DrawList& list, const Affine& transform, const Paint& paint);

    /// How many times figures have been posed since the program began, for counting the work of a frame.
    static std::size_t Posings();

protected:
    /// Reads the attributes `rig`, `clip`, `loop`, `skin` and `speed`.
    void ConfigurePlayer(const Element& element);

    /// The data was replaced.
    virtual void OnDataChanged() {}

    /// A track was started, queued or stopped.
    virtual void OnTracksChanged() {}

    /// Another skin was put on.
    virtual void OnSkinChanged() {}

private:
    struct Entry {
        const RigClip* clip = nullptr;
        Playback playback;
        std::string_view name;
    };

    /// What a frame reads comes first; the names and the queue last.
    struct Track {
        float time = 0;
        bool finished = false;
        /// Changes with the clip, so that `Advance` notices when a listener has stepped in.
        std::uint32_t serial = 0;
        /// The next signal of the clip that this round has yet to pass.
        std::size_t nextSignal = 0;
        /// Seconds for which the first of the queue has been due.
        std::optional<float> waited;
        Entry current;
        std::vector<Entry> queue;
    };

    /// A part that the pose shows, with its colour and its transform: all that drawing reads, worked out once for
    /// every pass.
    struct Shown {
        const Sprite* sprite;
        Color color;
        Affine transform;
        /// Into the data's `slots`.
        std::uint16_t slot;
    };

    /// A pose worked out for the moment: a pose and a transform for each part.
    struct Posed {
        std::span<PartPose> poses;
        std::span<Affine> transforms;
    };

    /// Where figures are posed, one after another.
    struct Buffer;
    static Buffer& SharedBuffer();

    /// What the list of shown parts is, since a figure that moves is listed anew in every frame and one that stays
    /// still need not be.
    enum class Listing : std::uint8_t {
        /// The pose has changed since it was listed.
        Stale,
        /// Listed in the shared buffer, and unchanged since.
        Passing,
        /// Listed in `_shown`, and unchanged since.
        Kept,
    };

    std::optional<Entry> Find(std::string_view clip, const Playback& playback) const;
    void Start(const Entry& entry);
    void AdvanceTrack(Track& track, float seconds);
    /// Returns false when a listener replaced the track's clip.
    bool RaiseDue(Track& track);
    /// Takes the track's clip and queue away, leaving it idle; `Stopped` then tells.
    void Empty(Track& track);
    /// After tracks were emptied: no fade goes on, and the figure is at rest where they were.
    void Stopped();
    /// Notes in `_busy` whether the track has a clip or waits for one.
    void Mark(const Track& track);
    /// Notes what the pose depends on, after the tracks or the fade have moved.
    void NotePose();
    /// After advancing: notes whether the next steps may move track 0's time alone, in `_poseTime`.
    void NoteQuiet();
    /// Gives track 0 back its time, before anything reads it or changes a track.
    void Settle();
    /// The track's time, wherever it is kept.
    float TimeOf(const Track& track) const;
    /// Gives the room to fade from back to the shared buffer, if the figure holds any.
    void GiveBackFade();
    /// Poses the figure in the shared buffer; valid until the next figure is posed. Drawing poses it `fromNote`, from
    /// the pose noted when the tracks last moved, which holds between frames but not while a listener is told in
    /// advancing.
    Posed Pose(bool fromNote = false) const;
    /// The parts that show now. A figure whose pose changes keeps none of its own: they are listed in the shared
    /// buffer, valid until the next figure is posed. One whose pose has stayed the same since keeps them.
    std::span<const Shown> ShownParts();
    void ListShown(const Posed& posed, std::vector<Shown>& shown) const;
    void DrawParts(DrawList& list, std::span<const Shown> shown, const Affine& transform, const Paint& paint) const;
    void DrawRim(DrawList& list, std::span<const Shown> shown, const Affine& transform, Color color, float width) const;

    // What every frame reads of a figure lies together at the start, in the order in which it is read: drawing reads
    // no further than `_shown`, and advancing goes on to the tracks.
    Asset<RigData> _data;
    float _timeScale = 1;
    float _fadeLeft = 0;
    Listing _listing = Listing::Stale;
    /// A bit for each track that has a clip or waits for one; a frame reads no other.
    std::uint8_t _busy = 0;
    bool _ghost = false;
    /// Whether the pose is that of `_poseClip` at `_poseTime` alone (or of none, at rest): no other track shows a clip
    /// and no cross-fade goes on. Noted whenever the tracks move, so that drawing need not read them to find a pose
    /// that another figure has listed.
    bool _poseAlone = true;
    float _outlineWidth = 0;
    std::uint32_t _skin = 0;
    float _poseTime = 0;
    const RigClip* _poseClip = nullptr;
    /// While track 0 plays alone, with nothing else that moves, its speed; 0 otherwise. Its time is then kept in
    /// `_poseTime`, so that a step that passes no signal and not the end reads and writes nothing of the tracks.
    float _pace = 0;
    /// The clip's time at which track 0, moving at `_pace`, passes its next signal or its end.
    float _quietUntil = 0;
    std::vector<Shown> _shown; ///< From back to front, while the figure stays still.
    std::array<Track, TrackCount> _tracks;

    float _fadeLength = 0;
    /// A cross-fade leads from the pose at its start to whatever the tracks say. Lent by the shared buffer while the
    /// figure fades.
    std::vector<PartPose> _fadeFrom;
    Color _outline;

    std::string _startClip;
    bool _startClipLoops = true;

public:
    // Last, since a frame reads them only when a clip starts or ends or a signal is passed.

    /// Each is given the clip's name as it was asked for. A loop completes once each round.
    Event<std::string_view> ClipStarted;
    Event<std::string_view> ClipCompleted;
    /// A key's named event was passed.
    Event<std::string_view> Signalled;
};

} // namespace solvarin
