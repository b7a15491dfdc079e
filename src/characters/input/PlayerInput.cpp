/*
 * Turns keyboard, mouse and joystick state into calls on the local player and on registered
 * callbacks. On a frame, OnFrame builds a FrameInput, fires attacks for the skill slots, passes
 * movement on only when it has changed, then handles the popup keys and the action buttons.
 * OnCreate loads the keys and leaves the component disabled until Init gives it a player; Dispose
 * disables it again. _lastFrameInput holds the movement last told, and the skills that the slots
 * stand for come in through SetupMapSkill.
 */
#include "characters/input/PlayerInput.hpp"

#include "characters/MyPlayer.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "core/Config.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Preferences.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

namespace {

/// A smaller change of direction is not worth telling.
constexpr float LeastMoveChange = 0.01f;
/// It jumps whichever key is bound to jumping.
constexpr Key JumpButton = Key::Space;
constexpr std::int32_t FirstSecretArt = 1000;

struct AttackKey {
    Key KeyBindings::* key;
    bool FrameInput::* flag;
};

/// By the slot of the skill bar.
constexpr AttackKey AttackKeys[] = {
    {&KeyBindings::Atk1, &FrameInput::Atk0Down}, {&KeyBindings::Atk2, &FrameInput::Atk1Down},
    {&KeyBindings::Atk3, &FrameInput::Atk2Down}, {&KeyBindings::Atk4, &FrameInput::Atk3Down},
    {&KeyBindings::Atk5, &FrameInput::Atk4Down}, {&KeyBindings::Atk6, &FrameInput::Atk5Down},
};

// isOpen names the flag that a press flips; with onlyOpens set, a press reports open again instead
// of closing.
struct HotKey {
    InputId id;
    Key KeyBindings::* key;
    bool PlayerInput::* isOpen;
    bool onlyOpens = false;
};

constexpr HotKey HotKeys[] = {
    {InputId::OpenMyStats, &KeyBindings::KeyOpenMyStats, &PlayerInput::IsOpenMyStats},
    {InputId::OpenAuto, &KeyBindings::KeyOpenAuto, &PlayerInput::IsOpenAuto, true},
    {InputId::OpenCuongHoa, &KeyBindings::KeyOpenCuongHoa, &PlayerInput::IsOpenCuongHoa},
    {InputId::OpenCuaHang, &KeyBindings::KeyOpenCuaHang, &PlayerInput::IsOpenCuaHang},
    {InputId::OpenSuKien, &KeyBindings::KeyOpenSuKien, &PlayerInput::IsOpenSuKien},
    {InputId::OpenPhoBan, &KeyBindings::KeyOpenPhoBan, &PlayerInput::IsOpenPhoBan},
};

} // namespace

PlayerInput& GameManager::Input() {
    return *Ref<PlayerInput>(GetNode().GetComponent<PlayerInput>());
}

void PlayerInput::OnCreate() {
    _keys = KeyBindings::Load();
    RegisterCallbackToggle(InputId::OpenMyStats, {this, &PlayerInput::ToggleOpenMyStats});
    RegisterCallbackToggle(InputId::OpenAuto, {this, &PlayerInput::ToggleOpenAuto});
    RegisterCallbackToggle(InputId::OpenCuongHoa, {this, &PlayerInput::ToggleOpenCuongHoa});
    RegisterCallbackToggle(InputId::OpenCuaHang, {this, &PlayerInput::ToggleOpenCuaHang});
    RegisterCallbackToggle(InputId::OpenSuKien, {this, &PlayerInput::ToggleOpenSuKien});
    RegisterCallbackToggle(InputId::OpenPhoBan, {this, &PlayerInput::ToggleOpenPhoBan});
    // The input lives as long as the world, and its listener ends with it.
    Game().Hub().AddSubChangeEquipSkill({this, &PlayerInput::SetupMapSkill});
    SetEnabled(false);
}

void PlayerInput::Init(MyPlayer& myPlayer) {
    _myPlayer = myPlayer;
    Game().Loadout().CallChangeEquipSkill();
    SetEnabled(true);
}

void PlayerInput::Dispose() {
    _myPlayer = nullptr;
    SetEnabled(false);
}

void PlayerInput::ResetInput() {
    // With the last frame cleared, a direction still held counts as a change and is told again on
    // the next frame: held right, Move.x goes from 0 to 1 once more.
    _lastFrameInput = {};
    if (_myPlayer) {
        _myPlayer->HandleMyInput({});
    }
}

void PlayerInput::SetupMapSkill(const SkillSlots& mapSkill) {
    _mapSkill = mapSkill;
}

void PlayerInput::JoystickInput(Vec2 direction) {
    _joystick = direction;
    // A direction of practically zero hands control back to the keyboard.
    _joystickHandler = FrameInput{.Move = direction}.Moves();
}

void PlayerInput::OnFrame() {
    if (waitingForKey) {
        // The press being assigned must not also attack, move or open a popup.
        CatchAssignedKey();
        return;
    }
    GetInputChanged();
    FuncToggle();
    FuncAction();
}

FrameInput PlayerInput::GetInput() const {
    if (Game().IsCantGetInput() > 0) {
        // An empty frame, unlike skipping the frame, lets CheckInputMoveChange notice the
        // difference and pass the stop on to the player.
        return {};
    }
    const Input& input = Service<Input>();
    FrameInput frame{.Move = input.Axes(), .DashDown = input.WentDown(_keys.Dash)};
    frame.JumpDown = input.WentDown(JumpButton) || input.WentDown(_keys.Jump);
    // A tap that begins and ends within one frame still counts.
    frame.JumpHeld = frame.JumpDown || input.IsHeld(JumpButton) || input.IsHeld(_keys.Jump);
    for (const auto& [key, flag] : AttackKeys) {
        frame.*flag = input.WentDown(_keys.*key);
    }
    return frame;
}

void PlayerInput::GetInputChanged() {
    // The joystick replaces the whole keyboard frame, so attack, jump and dash keys are ignored
    // while it is pushed; only jumpTemp still adds a jump.
    FrameInput frame = _joystickHandler ? FrameInput{.Move = _joystick} : GetInput();
    if (jumpTemp) {
        frame.JumpDown = frame.JumpHeld = true;
    }
    if (!_myPlayer) {
        return;
    }
    // Attacks go out before the movement test and on each press, since that test ignores the
    // attack flags.
    for (std::int32_t slot = 0; slot < std::ssize(AttackKeys); ++slot) {
        if (frame.*AttackKeys[slot].flag) {
            Attack(slot);
        }
    }
    if (CheckInputMoveChange(frame)) {
        _myPlayer->HandleMyInput(frame);
    }
}

void PlayerInput::Attack(std::int32_t slot) {
    const SkillProperties* const* entry = _mapSkill.Find(slot);
    if (!entry || !*entry) {
        return;
    }
    const SkillProperties& skill = **entry;
    if (skill.IdSkill < FirstSecretArt) {
        _myPlayer->HandleAtk(skill.IndexSkill, skill.IdSkill, false);
    } else {
        _myPlayer->HandleAtkBiThuat(skill.IndexSkill, skill.IdSkill, false);
    }
}

bool PlayerInput::CheckInputMoveChange(const FrameInput& frame) {
    // Compared with the last frame told, not the last one read, so slow drift adds up: at 0.006 a
    // frame, the first step is held back and the second, at 0.012, is told.
    const Vec2 change = frame.Move - _lastFrameInput.Move;
    const bool turned = std::abs(change.x) > LeastMoveChange;
    if (turned) {
        TutorialController::Instance().CheckAction("MOVE_RIGHT");
    }
    // JumpDown needs no test of its own, because GetInput and GetInputChanged never set it without
    // JumpHeld. A dash tap counts twice, once as it goes down and once as it clears.
    const bool changed = turned || std::abs(change.y) > LeastMoveChange || frame.JumpHeld != _lastFrameInput.JumpHeld ||
                         frame.DashDown != _lastFrameInput.DashDown;
    if (changed) {
        _lastFrameInput = frame;
    }
    return changed;
}

void PlayerInput::RegisterCallbackToggle(InputId key, const Callback<bool>& callback) {
    CalbackToggle[key].Add(callback);
}

void PlayerInput::RegisterCallbackAction(InputId key, const Callback<>& callback) {
    CalbackActions[key].Add(callback);
}

void PlayerInput::ClearCallbackAction() {
    // The lists stay, as one of them may be running.
    for (auto& [id, callbacks] : CalbackActions) {
        callbacks.Clear();
    }
}

void PlayerInput::FuncToggle() {
    for (const HotKey& hotKey : HotKeys) {
        if (Service<Input>().WentDown(_keys.*hotKey.key)) {
            const bool open = hotKey.onlyOpens || !(this->*hotKey.isOpen);
            // Set before the callbacks run, so they find the new state. With the default keys and
            // nothing else changing the flags, F1 pressed twice from closed sends true and then
            // false, while F2 sends true both times.
            this->*hotKey.isOpen = open;
            CalbackToggle[hotKey.id](open);
        }
    }
}

void PlayerInput::FuncAction() {
    const Input& input = Service<Input>();
    if (input.WentDown(MouseButton::Left)) {
        CalbackActions[InputId::LeftMouse]();
    }
    if (input.WentDown(MouseButton::Right)) {
        CalbackActions[InputId::RightMouse]();
    }
    if (input.WentDown(Key::Tab)) {
        CalbackActions[InputId::Tab]();
    }
}

void PlayerInput::StartAssignment(std::string keyName) {
    // A second request during a wait is dropped, and the first name stays.
    if (!waitingForKey) {
        waitingForKey = true;
        _assignedName = std::move(keyName);
    }
}

void PlayerInput::CatchAssignedKey() {
    const std::span<const InputEvent> events = Service<Input>().Events();
    const auto press = std::ranges::find(events, InputEvent::Kind::KeyDown, &InputEvent::kind);
    // The first press of the frame is taken; without one the wait goes on.
    if (press == events.end()) {
        return;
    }
    waitingForKey = false;
    if (_assignedName == KeyBindings::JumpPreference) {
        _keys.Jump = press->key;
        // Saved by key name, the form that KeyBindings::Load parses when the input is next
        // created.
        Service<Preferences>().SetString(_assignedName, GetKeyName(press->key));
    }
}

void PlayerInput::ToggleOpenMyStats(bool open) {
    PopupCatalogue& popups = Ui().Popups();
    // The same key and flag drive a different popup depending on the build setting.
    if (Config::Build().BuildRelese) {
        open ? popups.ShowPopUpCharacter() : popups.ClosePopUpCharacter();
    } else {
        open ? popups.ShowPopupTaoCode() : popups.ClosePopupTaoCode();
    }
}

void PlayerInput::ToggleOpenAuto(bool open) {
    open ? Ui().Popups().ShowTabAuto() : Ui().Popups().CloseTabAuto();
}

void PlayerInput::ToggleOpenCuongHoa(bool open) {
    open ? Ui().Popups().ShowPopupCuongHoa() : Ui().Popups().ClosePopupCuongHoa();
}

void PlayerInput::ToggleOpenCuaHang(bool open) {
    open ? Ui().Popups().ShowPopupShop() : Ui().Popups().ClosePopupShop();
}

void PlayerInput::ToggleOpenSuKien(bool open) {
    open ? Ui().Popups().ShowPopupSuKien() : Ui().Popups().ClosePopupSuKien();
}

void PlayerInput::ToggleOpenPhoBan(bool open) {
    open ? Ui().Popups().showPopupPhoBan() : Ui().Popups().closePopupPhoBan();
}

} // namespace solvarin
