/*
 * Adds the startup types to the component registry, group by group: boot and account, form fields,
 * menu panels, character creation, popups and the offline game. Most go in under a string that
 * matches the type's name, while the popups go through RegisterScreen.
 */
#include "startup/StartupComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "startup/account/LoginServer.hpp"
#include "startup/boot/CheckTime.hpp"
#include "startup/creation/CreateCharacterButtonEvent.hpp"
#include "startup/creation/CreateCharacterController.hpp"
#include "startup/forms/ChangeInput.hpp"
#include "startup/forms/PasswordReveal.hpp"
#include "startup/forms/RegistrationForm.hpp"
#include "startup/idle/CreateCharacterSpinEvent.hpp"
#include "startup/idle/TelegramApi.hpp"
#include "startup/menu/ForgotPass.hpp"
#include "startup/menu/Login.hpp"
#include "startup/menu/PanelSelectServer.hpp"
#include "startup/menu/Rigister.hpp"
#include "startup/menu/SelectLogin.hpp"
#include "startup/menu/StartMenuManager.hpp"
#include "startup/offline/GameManagerOffline.hpp"
#include "startup/popups/PasswordPopups.hpp"
#include "startup/popups/PopupTaiKhoan.hpp"
#include "startup/popups/Register.hpp"

namespace solvarin {

// The string is written apart from the type, so renaming a class does not rename its entry.
// Spellings such as `Rigister` and `BtnSellectServer` are part of the names, and a lookup by name
// has to use them unchanged.
void RegisterStartupComponents(ComponentRegistry& registry) {
    registry.Add<CheckTime>("CheckTime");
    registry.Add<LoginServer>("LoginServer");
    registry.Add<TelegramApi>("TelegramApi");

    // Two separate types, so the digit in the name decides which of them is meant.
    registry.Add<ChangeInput>("ChangeInput");
    registry.Add<ChangeInput2>("ChangeInput2");
    registry.Add<PasswordReveal>("PasswordReveal");
    registry.Add<RegistrationForm>("RegistrationForm");

    registry.Add<StartMenuManager>("StartMenuManager");
    registry.Add<SelectLogin>("SelectLogin");
    registry.Add<Login>("Login");
    registry.Add<Rigister>("Rigister");
    registry.Add<ForgotPass>("ForgotPass");
    registry.Add<PanelSelectServer>("PanelSelectServer");
    registry.Add<BtnSellectServer>("BtnSellectServer");

    registry.Add<CreateCharacterController>("CreateCharacterController");
    registry.Add<CreateCharacterButtonEvent>("CreateCharacterButtonEvent");
    registry.Add<CreateCharacterSpinEvent>("CreateCharacterSpinEvent");

    // These five pass no name: RegisterScreen gets only the type and the registry.
    RegisterScreen<PopupTaiKhoan>(registry);
    RegisterScreen<PopupDoiMk>(registry);
    RegisterScreen<PopupDoiMKLv2>(registry);
    RegisterScreen<SetPassLv2>(registry);
    RegisterScreen<Register>(registry);

    registry.Add<GameManagerOffline>("GameManagerOffline");
    registry.Add<PlayerOffline>("PlayerOffline");
    registry.Add<EnemyOffline>("EnemyOffline");
    registry.Add<JoystickOffline>("JoystickOffline");
}

} // namespace solvarin
