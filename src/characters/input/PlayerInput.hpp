#pragma once
#include "characters/input/InputCodec.hpp"
#include "characters/input/KeyBindings.hpp"
#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"
#include "protocol/OrderedMap.hpp"

#include <map>
#include <string>

namespace solvarin {

class MyPlayer;
struct SkillProperties;

/// The ids under which callbacks wait for a mouse button or a key.
enum class InputId : std::int32_t {
    LeftMouse = 1,
    RightMouse = 2,
    OpenMyStats = 3,
    OpenAuto = 4,
    Tab = 5,
    OpenCuongHoa = 6,
    OpenCuaHang = 7,
    OpenSuKien = 8,
    OpenPhoBan = 9,
};

/// Turns the keyboard, the on-screen joystick and the jump button into the local character's moves and attacks, and
/// opens windows by their shortcut keys. Reached as `Game().Input()`.
class PlayerInput final : public Component {
public:
    /// Starts sampling for the character; every join calls it.
    void Init(MyPlayer& myPlayer);
    void Dispose();
    /// Stops the character.
    void ResetInput();

    /// While its direction is not zero, the joystick has the character and the keyboard does not.
    void JoystickInput(Vec2 direction);
    /// The on-screen jump button is pressed or let go.
    void OnClickJump(bool set) { jumpTemp = set; }

    /// The callback is told whether its window should now be open.
    void RegisterCallbackToggle(InputId key, const Callback<bool>& callback);
    void RegisterCallbackAction(InputId key, const Callback<>& callback);
    void ClearCallbackAction();

    const KeyBindings& Keys() const { return _keys; }
    std::string_view GetKeyName(Key key) const { return KeyName(key); }
    /// Binds the next key that is pressed. Only the jump key can be changed.
    void StartAssignment(std::string keyName);

    // What the last press of each shortcut key asked for.
    bool IsOpenMyStats = false;
    bool IsOpenAuto = false;
    bool IsOpenCuongHoa = false;
    bool IsOpenCuaHang = false;
    bool IsOpenSuKien = false;
    bool IsOpenPhoBan = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetupMapSkill(const OrderedMap<std::int32_t, const SkillProperties*>& mapSkill);
    FrameInput GetInput() const;
    void GetInputChanged();
    void Attack(std::int32_t slot);
    bool CheckInputMoveChange(const FrameInput& frame);
    void FuncToggle();
    void FuncAction();
    void CatchAssignedKey();

    void ToggleOpenMyStats(bool open);
    void ToggleOpenAuto(bool open);
    void ToggleOpenCuongHoa(bool open);
    void ToggleOpenCuaHang(bool open);
    void ToggleOpenSuKien(bool open);
    void ToggleOpenPhoBan(bool open);

    Ref<MyPlayer> _myPlayer;
    FrameInput _lastFrameInput;
    KeyBindings _keys;
    std::map<InputId, Event<bool>> CalbackToggle;
    std::map<InputId, Event<>> CalbackActions;
    OrderedMap<std::int32_t, const SkillProperties*> _mapSkill;
    Vec2 _joystick;
    bool _joystickHandler = false;
    bool jumpTemp = false;
    bool waitingForKey = false;
    std::string _assignedName;
};

} // namespace solvarin
