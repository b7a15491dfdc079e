/*
 * Runs the start menu, from waiting for the server list to joining a game server. Init polls until
 * LoginServer has servers, and only then wires the buttons and shows the main view. Panels are
 * created on first use under one parent node, so that opening one can first hide all the others.
 * Joining takes two stages: an account login through LoginServer, then a socket connection, over
 * which the token and the client identifier are sent. Connection failures, from an attempt or
 * later, come back through the socket's events.
 */
#include "startup/menu/StartMenuManager.hpp"

#include "combat/autoplay/AutoScript.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/sound/AudioManager.hpp"
#include "engine/assets/BundleCache.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Credentials.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/text/Markup.hpp"
#include "net/NetworkController.hpp"
#include "net/SendMsgUtils.hpp"
#include "net/SocketManager.hpp"
#include "startup/StartupScenes.hpp"
#include "startup/account/ApiUtils.hpp"
#include "startup/account/LoginServer.hpp"
#include "startup/account/StoredAccount.hpp"
#include "startup/creation/CreateCharacterController.hpp"
#include "startup/forms/Forms.hpp"
#include "startup/menu/ForgotPass.hpp"
#include "startup/menu/Login.hpp"
#include "startup/menu/PanelSelectServer.hpp"
#include "startup/menu/Rigister.hpp"
#include "startup/menu/SelectLogin.hpp"
#include "world/join/SceneLoader.hpp"

namespace solvarin {
namespace {

// Also serves as a state: ConnectLogin compares the label with this text to learn that nobody is
// logged in, so the label must be set from this constant.
constexpr std::string_view LoginPrompt = "Vui lòng đăng nhập";
constexpr float FirstAutoLoginDelay = 10;
constexpr float AutoLoginInterval = 60;
constexpr float QuitDelay = 3;
// The highest port number that TCP allows.
constexpr int LastPort = 65535;
/// The first list that cannot be used may be a server's hiccup; the player hears of the second.
constexpr int UnusableListsBeforeTelling = 2;

std::string_view Describe(LoginServer::ListProblem problem) {
    switch (problem) {
        case LoginServer::ListProblem::ServerError:
            return "Máy chủ tài khoản đang gặp lỗi, đang thử lại...";
        case LoginServer::ListProblem::Damaged:
            return "Danh sách máy chủ bị hỏng, đang thử lại...";
        case LoginServer::ListProblem::Empty:
            return "Danh sách máy chủ đang trống, đang thử lại...";
        case LoginServer::ListProblem::None:
            break;
    }
    return "";
}

// The instance is tested first, because the menu may run before LoginServer exists or after Reload
// has destroyed it.
bool HasServerList() {
    return LoginServer::Instance() && !LoginServer::Instance()->listInfo.listServer.empty();
}

// Ports 1 to 65535 pass; 0, negative numbers and 65536 do not.
bool HasUsableAddress(const ServerInfo& server) {
    return !server.ip.empty() && server.port > 0 && server.port <= LastPort;
}

void DestroyIfAny(Component* instance) {
    if (instance) {
        instance->GetNode().Destroy();
    }
}

} // namespace

// The connection is closed and the singletons are destroyed before the scene loads, so that the
// menu does not start with their old state. Instances that do not exist are passed over.
void StartMenuManager::Reload() {
    Service<SocketManager>().Close();
    DestroyIfAny(AudioManager::Instance());
    DestroyIfAny(LoginServer::Instance());
    DestroyIfAny(CanvasNotice::Instance());
    Scenes::Load(StartMenuScene);
}

void StartMenuManager::OnEnable() {
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->ShowButtonClearData();
    }
}

void StartMenuManager::OnStart() {
    auto& socket = Service<SocketManager>();
    // Connecting is asynchronous: JoinGame only starts it, and these events carry on from there. A
    // failed attempt and a lost connection share one handler.
    socket.connected.Add(this, &StartMenuManager::ConnectServerSuccess);
    socket.connectFailed.Add(this, &StartMenuManager::ReportConnectionFailure);
    socket.lost.Add(this, &StartMenuManager::ReportConnectionFailure);
    // The handle is kept so that LoginServerSuccess can stop this routine alone.
    _init = StartRoutine(Init());
    // The flag is read once, at the start. The first attempt comes after 10 seconds and the next
    // ones 60 seconds apart.
    if (Service<AutoScript>().AutoLogin) {
        txtAutoLogin->SetActive(true);
        CallRepeating(FirstAutoLoginDelay, AutoLoginInterval, {this, &StartMenuManager::AutoLogin});
    }
}

void StartMenuManager::OnDestroy() {
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->CloseBtnClearData();
    }
}

// The handlers are added after the wait, so no button can act while there is no server list. The
// test runs again each frame, which also keeps the message about a bad list up to date.
Routine StartMenuManager::Init() {
    Buttons->SetActive(false);
    while (!HasServerList()) {
        ShowListProblem();
        co_await NextFrame();
    }

    waiting->SetActive(false);
    BackToMain();
    SetButtons();
    SetServerName(*LoginServer::Instance()->GetLastServer());
}

void StartMenuManager::ShowListProblem() {
    const LoginServer* server = LoginServer::Instance();
    // With a limit of 2, one unusable list stays hidden from the player and the second brings up
    // the message.
    const bool isTold = server && server->unusableLists >= UnusableListsBeforeTelling;
    txtListProblem->GetNode().SetActive(isTold);
    if (isTold) {
        txtListProblem->SetPlainText(Describe(server->listProblem));
    }
}

void StartMenuManager::SetButtons() {
    for (Button* button : {btnJoinGame.Get(), btnChangeAccount.Get(), btnServer.Get()}) {
        button->Clicked.Add(this, &StartMenuManager::StopAutoLogin);
    }
    btnJoinGame->Clicked.Add(this, &StartMenuManager::ConnectLogin);
    btnChangeAccount->Clicked.Add(this, &StartMenuManager::ActiveSelectLogin);
    btnServer->Clicked.Add(this, &StartMenuManager::ActiveServerPanel);
    btnLogin->Clicked.Add(this, &StartMenuManager::JoinLogin);
    btnForgotPass->Clicked.Add(this, &StartMenuManager::ActiveForgotPassPanel);
    btnRegister->Clicked.Add(this, &StartMenuManager::ActiveRegisterPanel);
    // The stored name decides between the greeting and the prompt to log in.
    SetButtonJoinGame(UtilityCode::CacheUser());
}

void StartMenuManager::SetButtonJoinGame(const std::optional<std::string>& name) {
    // Only a present but empty name means that nobody is logged in. An optional without a value is
    // not equal to "", so it gets the greeting with an empty name.
    if (name == "") {
        txtLogin->SetText(LoginPrompt);
        return;
    }
    BackToMain();
    txtLogin->SetText(Markup::Format("Xin chào: <color=yellow>{}</color>", name.value_or("")));
}

// Forgetting the stored name brings the prompt back, so the next press of the join button opens
// the choice of login.
void StartMenuManager::ActiveChangeAccount() {
    UtilityCode::SetCacheUser("");
    SetButtonJoinGame("");
}

// An open connection belongs to the server chosen before. Left open, it would make JoinGame skip
// connecting and send the token to the wrong server. Choosing the same server again keeps the
// connection.
void StartMenuManager::SellectServer(const ServerInfo& serverInfo) {
    if (serverInfo.id != _serverInfo.id) {
        Service<SocketManager>().Close();
        SetServerName(serverInfo);
    }
}

void StartMenuManager::SetServerName(const ServerInfo& info) {
    _serverInfo = info;
    txtServer->SetPlainText(info.serverName);
    SceneLoader::Instance()->SetNameServerCurrent(info.serverName);
}

void StartMenuManager::ConnectLogin() {
    Log::Info("Connect Login");
    // Without a login there is nothing to join with, so the player is sent to the choice of login.
    if (txtLogin->Text() == LoginPrompt) {
        ActiveSelectLogin();
        return;
    }
    // The identifier has to be set before the login goes on, because ConnectServerSuccess sends it
    // once the socket is up.
    SetDataUserNameLogin(LoginServer::Instance()->username.value_or(""));
    LoginServer::Instance()->LoginAgain();
}

void StartMenuManager::SetDataUserNameLogin(std::string_view userName) {
    dataUserName = UtilityCode::ClientIdentifier(userName);
}

void StartMenuManager::ChoiNhanh() {
    LoginServer::Instance()->QuickPlay();
}

void StartMenuManager::AutoLogin() {
    // The buttons are hidden while a panel is open, so an attempt that falls due then is skipped
    // and does not disturb the player.
    if (Buttons->IsActiveInHierarchy()) {
        Service<AutoScript>().AutoAfterLogin = Service<AutoScript>().AutoLogin;
        ConnectLogin();
    }
}

void StartMenuManager::StopAutoLogin() {
    Service<AutoScript>().AutoLogin = false;
    Service<AutoScript>().AutoAfterLogin = false;
    txtAutoLogin->SetActive(false);
}

// The login button is given back by a timer, whatever becomes of the connection. With a live
// socket the token goes out at once; otherwise the socket's `connected` event leads to the same
// method.
void StartMenuManager::JoinGame() {
    btnLogin->SetInteractable(false);
    CallAfter(FormLockSeconds, {this, &StartMenuManager::ActiceButtonJoinGame});
    if (Service<SocketManager>().IsConnceted()) {
        ConnectServerSuccess();
    } else if (const ServerInfo* server = LoginServer::Instance()->GetLastServer()) {
        // An address that cannot work is reported here, without a connection attempt.
        if (HasUsableAddress(*server)) {
            Service<NetworkController>().Connect(server->ip, server->port);
        } else {
            ReportUnusableAddress();
        }
    }
}

// Needs the token from a finished account login and the identifier from SetDataUserNameLogin; it
// is reached from JoinGame or from the socket's event.
void StartMenuManager::ConnectServerSuccess() {
    SendMsgUtils::Validate(LoginServer::Instance()->loginResponse.token, dataUserName);
}

void StartMenuManager::ReportConnectionFailure() {
    // The attempt found no address to connect to: the server list is at fault, not the network.
    if (Service<SocketManager>().NetState() == NetConnectionState::CONNECTFAILED) {
        return ReportUnusableAddress();
    }
    CanvasNotice::Instance()->CloseLoad();
    ApiUtils::ShowUnreachable();
    LeaveCreation();
}

void StartMenuManager::ReportUnusableAddress() {
    const ServerInfo* server = LoginServer::Instance()->GetLastServer();
    // There may be no last server; the notice then has an empty name and nothing is logged.
    const std::string name = server ? server->serverName : "";
    if (server) {
        Log::Warning("The server {} has no usable address", server->id);
    }
    CanvasNotice::Instance()->CloseLoad();
    CanvasNotice::Instance()->ShowTextNotice(Markup::Format("Địa chỉ của máy chủ {} không dùng được", name));
    LeaveCreation();
}

// Only an open creation panel is left. Any other panel stays as it is, so that a failed connection
// does not take the player away from it.
void StartMenuManager::LeaveCreation() {
    // Its request would go nowhere.
    if (panelCreateCharacter && panelCreateCharacter->IsRunning()) {
        BackToMain();
    }
}

void StartMenuManager::LoginServerSuccess() {
    // Its timers stay: the auto-login, and the one that gives the login button back.
    _init.Stop();
    BackToMain();
}

// Once the creation panel is open, a connection failure leads back to the main view through
// LeaveCreation.
void StartMenuManager::LoginSuccessNotChar() {
    ActiveCreateCharacterPanel();
}

// The data is deleted at once; only the quit waits, for 3 seconds, which leaves time to read the
// message.
void StartMenuManager::ClearCache() {
    CanvasNotice::Instance()->ShowTextThongBao("Đang xóa dữ liệu, trò chơi sẽ thoát ra sau vài giây!");
    Service<Preferences>().DeleteAll();
    Service<Credentials>().DeleteAll();
    BundleCache::Clear();
    CallAfter(QuitDelay, {this, [] { Engine::Current().Quit(); }});
}

// Creates the panel on the first call and stores it in the caller's member, so later calls return
// the same one with its handlers in place. Its parent must be `panels`, because DisableAllPanel
// hides the children of that node.
template <class Panel>
Panel& StartMenuManager::GetPanel(Ref<Panel>& panel, std::string_view path) {
    if (!panel) {
        panel = Templates::Instantiate<Panel>(path, panels.Get());
    }
    return *panel;
}

Login& StartMenuManager::GetPanelLogin() {
    return GetPanel(panelLogin, "FirstScene/Login");
}

Rigister& StartMenuManager::GetPanelRigister() {
    return GetPanel(panelRigister, "FirstScene/Rigister");
}

ForgotPass& StartMenuManager::GetForgotPass() {
    return GetPanel(panelForgotPass, "FirstScene/ForgotPass");
}

PanelSelectServer& StartMenuManager::GetPanelSelectServer() {
    return GetPanel(panelSelectServer, "FirstScene/PanelSelectServer");
}

CreateCharacterController& StartMenuManager::GetPanelCreateCharacter() {
    return GetPanel(panelCreateCharacter, "FirstScene/PopupCreateCharacter");
}

SelectLogin& StartMenuManager::GetPanelSelectLogin() {
    if (!selectLogin) {
        // Init belongs to creation alone: running it again would add the handlers twice, and one
        // press would then act twice. No action is given for `fb`, so its button is hidden.
        GetPanel(selectLogin, "FirstScene/SelectLogin")
            .Init({.close = {this, &StartMenuManager::BackToMain},
                   .choingay = {this, &StartMenuManager::ChoiNhanh},
                   .dangky = {this, &StartMenuManager::ActiveRegisterPanel},
                   .dangnhap = {this, &StartMenuManager::ActiveLoginPanel},
                   .quenpass = {this, &StartMenuManager::ActiveForgotPassPanel}});
    }
    return *selectLogin;
}

// Also brings back the button that clears the data, so a method that opens a panel afterwards has
// to hide it again.
void StartMenuManager::DisableAllPanel() {
    for (const auto& panel : panels->Children()) {
        panel->SetActive(false);
    }
    Buttons->SetActive(false);
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->ShowButtonClearData();
    }
}

void StartMenuManager::BackToMain() {
    DisableAllPanel();
    Buttons->SetActive(true);
}

void StartMenuManager::ActiveButtonObj() {
    BackToMain();
}

// The order matters. The panel is itself a child of `panels`, so hiding must come before showing,
// and the button that clears the data can be hidden only after DisableAllPanel has brought it
// back.
void StartMenuManager::ShowOnly(Component& panel) {
    DisableAllPanel();
    panel.GetNode().SetActive(true);
    HideClearDataUnderPanel();
}

void StartMenuManager::ActiveSelectLogin() {
    DisableAllPanel();
    // Shown after the others are hidden, as in ShowOnly; the first call also creates the panel and
    // wires its actions.
    GetPanelSelectLogin().Show();
    HideClearDataUnderPanel();
}

void StartMenuManager::HideClearDataUnderPanel() {
    // The button lies on the notice canvas, over the menu's windows and their shade, where it would seem to be the
    // open window's; it comes back with the menu's buttons.
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->CloseBtnClearData();
    }
}

void StartMenuManager::ActiveLoginPanel() {
    ShowOnly(GetPanelLogin());
}

void StartMenuManager::ActiveRegisterPanel() {
    ShowOnly(GetPanelRigister());
}

void StartMenuManager::ActiveForgotPassPanel() {
    ShowOnly(GetForgotPass());
}

// The panel reads the server list when it starts, so it must not be opened before Init has found
// servers.
void StartMenuManager::ActiveServerPanel() {
    ShowOnly(GetPanelSelectServer());
}

void StartMenuManager::ActiveCreateCharacterPanel() {
    ShowOnly(GetPanelCreateCharacter());
}

} // namespace solvarin
