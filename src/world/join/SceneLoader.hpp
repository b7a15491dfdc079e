#pragma once

#include "engine/base/Object.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/records/LoginRecords.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace solvarin {

/// Carries the login record from the start menu into the world scene. It lasts as long as the engine.
class SceneLoader final : public Object {
public:
    static constexpr std::string_view GameplayScene = "Gameplay";

    SceneLoader();

    static SceneLoader* Instance();

    /// The server that the player has picked.
    void SetNameServerCurrent(std::string name) { _nameServerCurrent = std::move(name); }

    /// Loads the world scene, builds the world from the record and asks for the first map.
    void LoadSceneGameplay(const LoginInfoPB* pb);

    enum class Telling {
        Dialog,
        Toast,
    };

    /// Leaves the world, and tells the player why once the start menu stands.
    void LeaveWorld(std::string reason, Telling telling = Telling::Dialog);

private:
    Routine Load();
    void OnSceneGameplayLoaded(const std::string& scene);
    Routine ShowInStartMenu(std::string reason, Telling telling);

    std::string _nameServerCurrent;
    std::optional<LoginInfoPB> _dataLoginTemp;
    RoutineHandle _loading;
};

} // namespace solvarin
