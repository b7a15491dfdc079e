/*
 * Reads `<state>` elements into clips that refer to nodes and sprites by index into lists shared
 * by the whole controller, then plays one state at a time. `Enter` switches the state and
 * `OnFrame` moves it along; both end in `Apply`, which samples the clip and hands each node only
 * what changed since the last pose. `_state` points into the states of `_controller`, so it must
 * be cleared before the controller is replaced. `_serial` tells a running frame that a listener
 * has entered another state.
 */
#include "engine/animation/Animator.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/Image.hpp"

#include <algorithm>

namespace solvarin {
namespace {

// Equal values share one index, and indices already given out stay valid because the list only
// grows at its end.
template <class T>
int IndexOrAppend(std::vector<T>& list, T value) {
    const auto index = std::ranges::find(list, value) - list.begin();
    if (index == std::ssize(list)) {
        list.push_back(std::move(value));
    }
    return static_cast<int>(index);
}

void AddKey(AnimatorController& controller, RigClip& clip, std::string_view node, const RigClip::Key& key) {
    const int part = IndexOrAppend(controller.nodes, std::string(node));
    auto channel = std::ranges::find(clip.channels, part, &RigClip::Channel::part);
    if (channel == clip.channels.end()) {
        // Inserting may move the vector's storage, so the iterator is taken from `insert`.
        channel = clip.channels.insert(channel, {.part = part});
    }
    // Keeps the keys sorted by time, as sampling needs. Of keys with equal times the one read
    // later goes last, and it is the one that holds from that moment.
    channel->keys.insert(std::ranges::upper_bound(channel->keys, key.time, {}, &RigClip::Key::time), key);
}

// A null sprite gets index 0, because the list begins with null.
std::uint16_t AddSprite(AnimatorController& controller, Asset<Sprite> sprite) {
    return static_cast<std::uint16_t>(IndexOrAppend(controller.sprites, std::move(sprite)));
}

AnimatorController::State ReadState(AnimatorController& controller, const Element& element) {
    AnimatorController::State state{.name = std::string(element.RequiredText("name")),
                                    .next = std::string(element.Text("next"))};
    RigClip& clip = state.clip;
    clip.length = element.Float("length");
    clip.cyclic = element.Bool("loop");

    const std::vector<std::string_view> frames = element.Words("frames");
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const Asset<Sprite> sprite = Assets::Load<Sprite>(AssetPath::Resolve(*element.FileOf("frames"), frames[frame]));
        // Four frames over a length of 1 start at 0, 0.25, 0.5 and 0.75. Each holds until the
        // next, since a blend keeps the earlier key's variant. Keys read below may lengthen the
        // clip, but do not move these.
        AddKey(controller, clip, element.Text("node"),
               {.time = clip.length * frame / frames.size(), .pose = {.variant = AddSprite(controller, sprite)}});
    }

    for (const Element& key : element.children) {
        const float time = key.Float("t");
        // A key or event past the stated length extends the clip, so that it is still reached.
        clip.length = std::max(clip.length, time);
        if (key.tag == "event") {
            clip.signals.push_back({time, std::string(key.RequiredText("name"))});
            continue;
        }
        // A key gives a whole pose: one that leaves out `scale` or `alpha` leads back to 1 instead
        // of keeping the value of the key before.
        const PartPose pose{.move = key.Vector("move"),
                            .turn = key.Float("turn"),
                            .scale = key.Vector("scale", {1, 1}),
                            .color = Colors::White.WithAlpha(key.Float("alpha", 1)),
                            .variant = AddSprite(controller, SpriteAttribute(key))};
        AddKey(controller, clip, key.Text("node", element.Text("node")), {time, ReadEase(key, Ease::InOutQuad), pose});
    }
    // `OnFrame` walks the signals with a single index, so they must be in order of time; those at
    // the same time keep the order they were written in.
    std::ranges::stable_sort(clip.signals, {}, &RigClip::Signal::time);
    return state;
}

// Searches depth first, the element itself before its children, and stops at the first that has
// states.
Asset<AnimatorController> FindController(const Element& element) {
    Asset<AnimatorController> controller = AnimatorController::Read(element);
    for (auto child = element.children.begin(); !controller && child != element.children.end(); ++child) {
        controller = FindController(*child);
    }
    return controller;
}

// A widget takes the alpha by itself, while a drawable keeps its red, green and blue. A node with
// neither is left alone.
void SetAlpha(Node& node, float alpha) {
    if (Widget* widget = node.GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
    } else if (Drawable* drawable = node.GetComponent<Drawable>()) {
        drawable->SetColor(drawable->GetColor().WithAlpha(alpha));
    }
}

void SetSprite(Node& node, const Asset<Sprite>& sprite) {
    if (SpriteRenderer* renderer = node.GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    } else if (Image* image = node.GetComponent<Image>()) {
        image->SetSprite(sprite);
    }
}

} // namespace

Asset<AnimatorController> AnimatorController::Read(const Element& element) {
    AnimatorController controller;
    for (const Element& child : element.children) {
        if (child.tag == "state") {
            controller.states.push_back(ReadState(controller, child));
        }
    }
    // Null instead of an empty controller, because `OnEnable` takes the first state without
    // looking.
    return controller.states.empty() ? nullptr : std::make_shared<const AnimatorController>(std::move(controller));
}

Asset<AnimatorController> AnimatorController::FromTemplate(std::string_view path) {
    const Element* element = Templates::Find(path);
    return element ? FindController(*element) : nullptr;
}

void Animator::Configure(const Element& element) {
    SetController(AnimatorController::Read(element));
}

void Animator::SetController(Asset<AnimatorController> controller) {
    // Must come first: it takes the old pose off the old nodes, which needs both the old targets
    // and the old controller.
    Enter(nullptr);
    _targets.clear();
    _controller = std::move(controller);
    if (IsRunning()) {
        OnEnable();
    }
}

void Animator::OnEnable() {
    // A state that is already playing is not started over.
    if (_controller && !_state) {
        Enter(&_controller->states.front());
    }
}

void Animator::OnDisable() {
    Enter(nullptr);
}

bool Animator::Play(std::string_view state) {
    if (!_controller) {
        return false;
    }
    const auto found = std::ranges::find(_controller->states, state, &AnimatorController::State::name);
    if (found == _controller->states.end()) {
        return false;
    }
    Enter(&*found);
    return true;
}

void Animator::Enter(const AnimatorController::State* state) {
    // The nodes are looked for only now: when the template is being read, the children do not exist yet.
    if (state && _targets.empty()) {
        for (const std::string& path : _controller->nodes) {
            // A path that finds nothing still takes its place, so that targets stay aligned with
            // the controller's node indices.
            _targets.push_back({.node = path.empty() ? &GetNode() : GetNode().Find(path)});
        }
    }
    _state = state;
    _time = 0;
    _nextSignal = 0;
    _finished = false;
    ++_serial;
    // Shows the new state's first pose at once, or with a null state takes the nodes back to rest.
    Apply();
}

void Animator::OnFrame() {
    if (!_state || _finished) {
        return;
    }
    // A listener may replace the controller.
    const Asset<AnimatorController> keep = _controller;
    // `keep` holds this reference valid even after a listener has replaced the controller.
    const AnimatorController::State& state = *_state;
    const std::uint32_t serial = _serial;
    _time += Time::Delta();
    while (_nextSignal < state.clip.signals.size() && state.clip.signals[_nextSignal].time <= _time) {
        // The index moves on before the listeners run, so a reset made by `Play` inside one is not
        // overwritten.
        Signalled(state.clip.signals[_nextSignal++].name);
        if (serial != _serial) {
            // The listener's change has already been applied, and the rest of this frame belongs
            // to the old state.
            return;
        }
    }

    const bool ended = _time >= state.clip.length;
    if (ended) {
        // A looping clip without length finishes too, since `fmod` by zero gives no usable time.
        _finished = !state.clip.cyclic || state.clip.length <= 0;
        // With a length of 1, a time of 1.05 becomes 0.05 in a loop and 1 otherwise. Signals up to
        // 0.05 then fire in the next frame.
        _time = _finished ? state.clip.length : std::fmod(_time, state.clip.length);
        _nextSignal = 0;
    }
    Apply();
    if (ended) {
        // An empty `next` normally matches no state, so `Play` changes nothing. A looping state
        // that has a `next` leaves after one pass.
        Play(state.next);
        // Raised after the switch, so a listener that calls `Play` has the last word.
        StateCompleted(state.name);
    }
}

void Animator::Apply() {
    // Every pose starts from rest, so a node that the last state moved and this one does not
    // mention goes back.
    _poses.assign(_targets.size(), {});
    if (_state) {
        _state->clip.Sample(_time, _poses);
    }
    for (std::size_t index = 0; index < _targets.size(); ++index) {
        if (_targets[index].node) {
            Apply(_targets[index], _poses[index]);
        }
    }
}

/// Only changes are applied, so that layout and other code keep their say in what the state leaves alone.
void Animator::Apply(Target& target, const PartPose& pose) const {
    Node& node = *target.node;
    const PartPose before = std::exchange(target.applied, pose);
    if (pose.move != before.move) {
        // Adds the difference, so moves made by others survive: from 10, a pose going from 2 to 3
        // gives 11.
        node.SetLocalPosition(node.LocalPosition() + pose.move - before.move);
    }
    if (pose.turn != before.turn) {
        node.SetLocalRotation(node.LocalRotation() + pose.turn - before.turn);
    }
    if (pose.scale != before.scale) {
        // The scale is noted on leaving 1, because it cannot be divided back out once a pose has
        // reached 0. With a rest scale of 2, poses of 0 and then 0.5 give 0 and then 1.
        if (before.scale == Vec2{1, 1}) {
            target.restScale = node.LocalScale();
        }
        node.SetLocalScale(target.restScale * pose.scale);
    }
    if (pose.color.a != before.color.a) {
        SetAlpha(node, pose.color.a);
    }
    // Variant 0 is null and keeps the present picture, so going back to rest does not restore an
    // earlier sprite.
    if (pose.variant != before.variant && _controller->sprites[pose.variant]) {
        SetSprite(node, _controller->sprites[pose.variant]);
    }
}

} // namespace solvarin
