#pragma once

#include "core/Singleton.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "startup/account/AccountRecords.hpp"

#include <optional>

namespace solvarin {

class CreateCharacterController;
class ForgotPass;
class Login;
class PanelSelectServer;
class Rigister;
class SelectLogin;

/// The start menu: shows either its main buttons or one account panel, and joins the chosen game server.
class StartMenuManager : public Singleton<StartMenuManager> {
public:
    /// Closes the connection and loads the start menu anew, with all that it keeps across scenes. From any scene.
    static void Reload();

    /// Greets `name`, which a quick-play account lacks. An empty one asks the player to log in.
    void SetButtonJoinGame(const std::optional<std::string>& name);

    /// Presents the last login's token to the chosen server, connecting first if need be.
    void JoinGame();
    void ActiceButtonJoinGame() { btnLogin->SetInteractable(true); }

    const ServerInfo& ChosenServer() const { return _serverInfo; }
    void SellectServer(const ServerInfo& serverInfo);

    void DisableAllPanel();
    void BackToMain();
    void ActiveButtonObj();
    void ActiveSelectLogin();
    void ActiveLoginPanel();
    void JoinLogin() { ActiveLoginPanel(); }
    void ActiveRegisterPanel();
    void ActiveForgotPassPanel();
    void ActiveServerPanel();
    void ActiveCreateCharacterPanel();

    /// Each panel is made from its template on first use.
    Login& GetPanelLogin();
    Rigister& GetPanelRigister();
    ForgotPass& GetForgotPass();
    PanelSelectServer& GetPanelSelectServer();
    CreateCharacterController& GetPanelCreateCharacter();

    /// Forgets the remembered user name.
    void ActiveChangeAccount();

    /// Erases the preferences, the credentials and the downloaded bundles, and quits.
    void ClearCache();

    // For controls of the scene: back to the main buttons with nothing pending, and straight to creation.
    void LoginServerSuccess();
    void LoginSuccessNotChar();

    const std::string& GetMD5UserName() const { return dataUserName; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Init();
    /// Under the spinner, once the server lists that came could not be used.
    void ShowListProblem();
    void SetButtons();
    void SetServerName(const ServerInfo& info);

    void ConnectLogin();
    void SetDataUserNameLogin(std::string_view userName);
    void ChoiNhanh();
    void AutoLogin();
    void StopAutoLogin();
    void ConnectServerSuccess();
    void ReportConnectionFailure();
    /// Says which server of the list cannot be reached at the address it gives.
    void ReportUnusableAddress();
    void LeaveCreation();

    SelectLogin& GetPanelSelectLogin();

    template <class Panel>
    Panel& GetPanel(Ref<Panel>& panel, std::string_view path);
    void HideClearDataUnderPanel();
    void ShowOnly(Component& panel);

    Ref<Login> panelLogin;
    Ref<Rigister> panelRigister;
    Ref<PanelSelectServer> panelSelectServer;
    Ref<CreateCharacterController> panelCreateCharacter;
    Ref<ForgotPass> panelForgotPass;
    Ref<SelectLogin> selectLogin;

    Bound<Button> btnJoinGame{this, "btnJoinGame"};
    Bound<Button> btnLogin{this, "btnLogin"};
    Bound<Button> btnServer{this, "btnServer"};
    Bound<Button> btnForgotPass{this, "btnForgotPass"};
    Bound<Button> btnRegister{this, "btnRegister"};
    Bound<Button> btnChangeAccount{this, "btnChangeAccount"};
    Bound<Node> Buttons{this, "Buttons"};
    Bound<Node> waiting{this, "waiting"};
    Bound<Label> txtListProblem{this, "txtListProblem"};
    Bound<Node> panels{this, "panels"};
    Bound<Label> txtServer{this, "txtServer"};
    Bound<Node> txtAutoLogin{this, "txtAutoLogin"};
    Bound<Label> txtLogin{this, "txtLogin"};

    ServerInfo _serverInfo;
    std::string dataUserName;
    RoutineHandle _init;
};

} // namespace solvarin
