/*
 * Handles the start menu's dealings with the account service: it polls for the server list until
 * it has one, and it logs in, registers or starts quick play. Account requests go through Post,
 * which keeps one attempt at a time, and come back to LoginResult or RegisterResult; a success
 * ends in Accept. `username`, `password` and `_savesPassword` belong to the latest attempt, while
 * `_greeted` is what LoginAgain uses. A `username` without a value marks quick play.
 */
#include "startup/account/LoginServer.hpp"

#include "core/Config.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Network.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/text/Markup.hpp"
#include "startup/account/ApiUtils.hpp"
#include "startup/account/StoredAccount.hpp"
#include "startup/menu/Login.hpp"
#include "startup/menu/StartMenuManager.hpp"

namespace solvarin {
namespace {

constexpr std::string_view ServerKey = "ID_SERVER";
constexpr std::string_view NoAccountToken = "_";
constexpr float FirstListDelay = 1;
constexpr float ListInterval = 3;
constexpr int HttpOk = 200;
// Exclusive: 299 is the last status that passes.
constexpr int HttpOkEnd = 300;
constexpr std::string_view UnreadList = "The server list cannot be read, and is asked for again:";

} // namespace

void LoginServer::OnStart() {
    username = UtilityCode::CacheUser();
    password = UtilityCode::CachePass();
    // Until a login is accepted or quick play starts, LoginAgain uses the stored account.
    _greeted = {username, password};
    StartRoutine(AwaitServerList());
}

Routine LoginServer::AwaitServerList() {
    co_await WaitSeconds(FirstListDelay);
    // This only logs. The polling goes on regardless, as GetDataServer checks the network again in
    // each round.
    if (!IsNetworkReachable()) {
        Log::Error("khong co internet");
    }
    // A rejected reply leaves the list empty, and so leads to another request after the interval.
    // The loop does not wait for the reply, so a slow request may overlap the next one.
    while (listInfo.listServer.empty()) {
        GetDataServer();
        co_await WaitSeconds(ListInterval);
    }
}

void LoginServer::GetDataServer() {
    if (!IsNetworkReachable()) {
        Log::Error("login fail");
        return;
    }
    StartRoutine(ApiUtils::CallGetApiWithStatus("home/list-server", {this, &LoginServer::DataServerReply}));
}

void LoginServer::DataServerReply(int status, const std::string& response) {
    // An error page may happen to be JSON, but it is no list of servers.
    if (status < HttpOk || status >= HttpOkEnd) {
        Log::Warning("{} HTTP status {}", UnreadList, status);
        return RejectList(ListProblem::ServerError);
    }
    DataServerResult(response);
}

// Parsing, the check for an object and the conversion are separate steps, so that the log can tell
// which one failed. `listInfo` is replaced only after all of them have passed.
void LoginServer::DataServerResult(const std::string& response) {
    std::optional<Json> json;
    try {
        json = Json::Parse(response);
    } catch (const JsonError&) {
        // The parser's message would quote the reply, which may be anything.
        Log::Warning("{} it is not JSON", UnreadList);
        return RejectList(ListProblem::Damaged);
    }
    if (!json->IsObject()) {
        Log::Warning("{} it is not a JSON object", UnreadList);
        return RejectList(ListProblem::Damaged);
    }
    ListServer reply;
    try {
        reply = json->As<ListServer>();
    } catch (const JsonError& error) {
        Log::Warning("{} {}", UnreadList, error.what());
        return RejectList(ListProblem::Damaged);
    }
    std::vector<ServerInfo>& servers = reply.listServer;
    // The developer servers are added before the check for an empty list, so in such a build they
    // make a usable list even when the service names none.
    if (!Config::Build().BuildRelese) {
        const auto developerServers = Json::Parse(Config::Build().DeveloperServers).As<std::vector<ServerInfo>>();
        servers.insert(servers.end(), developerServers.begin(), developerServers.end());
    }
    // The slow reply to an earlier poll must not empty the list that the menu stands on.
    if (servers.empty()) {
        Log::Warning("{} it names no server", UnreadList);
        return RejectList(ListProblem::Empty);
    }
    listInfo = std::move(reply);
    listProblem = ListProblem::None;
    unusableLists = 0;
}

// Leaves `listInfo` alone. The count is of rejections in a row, since an accepted list sets it
// back to 0.
void LoginServer::RejectList(ListProblem problem) {
    listProblem = problem;
    ++unusableLists;
}

// The result points into `listInfo` and is valid only until another list is accepted. If the saved
// id is not in the list, the first server is returned and also saved as the new choice.
const ServerInfo* LoginServer::GetLastServer() const {
    const std::vector<ServerInfo>& servers = listInfo.listServer;
    if (servers.empty()) {
        return nullptr;
    }
    const auto chosen = std::ranges::find(servers, Service<Preferences>().GetInt(ServerKey), &ServerInfo::id);
    if (chosen != servers.end()) {
        return &*chosen;
    }
    SetLastServer(servers.front());
    return &servers.front();
}

void LoginServer::SetLastServer(const ServerInfo& server) {
    Service<Preferences>().SetInt(ServerKey, server.id);
}

// The fields are set even when no request follows and only a panel opens.
void LoginServer::LoginAPI(std::string name, std::string pass, bool isSave) {
    username = name;
    password = pass;
    _savesPassword = isSave;
    if (name.empty()) {
        StartMenuManager::Instance()->ActiveSelectLogin();
    } else if (pass.empty()) {
        // The player chose not to have it saved.
        StartMenuManager::Instance()->ActiveLoginPanel();
    } else {
        Post(ApiUtils::WithQuery("home/login", {{"username", name}, {"password", pass}}),
             {this, &LoginServer::LoginResult});
    }
}

void LoginServer::RegisterAPI(std::string name, std::string pass, std::optional<int> serverId) {
    username = name;
    password = pass;
    _savesPassword = true;
    std::string url = ApiUtils::WithQuery(serverId ? "home/register-by-type" : "home/register",
                                          {{"username", name}, {"password", pass}});
    if (serverId) {
        // WithQuery has already written the `?`, so this joins with `&`: server id 3 ends the
        // address in `&type=3`.
        url += fmt::format("&type={}", *serverId);
    }
    Post(std::move(url), {this, &LoginServer::RegisterResult});
}

// Resetting `username`, instead of making it empty, is what LeaveQuickPlay later tests for.
// Clearing `_greeted` makes LoginAgain come back here.
void LoginServer::QuickPlay() {
    UtilityCode::SetCacheUser("");
    UtilityCode::SetCachePass("");
    _greeted = {};
    username.reset();
    password.clear();

    // The account token is not cleared with the name and password. It goes along with the request,
    // or `_` in its place when none is stored.
    const std::string token = UtilityCode::AccountToken();
    CanvasNotice::Instance()->OpenLoad();
    Post(ApiUtils::WithQuery("home/choiNhanh", {{"token", token.empty() ? NoAccountToken : token}}),
         {this, &LoginServer::RegisterResult});
}

void LoginServer::LoginAgain() {
    // Only a missing name leads to quick play; an empty one goes to LoginAPI, which opens the
    // choice of logins.
    if (_greeted.name) {
        LoginAPI(*_greeted.name, _greeted.password, _greeted.savesPassword);
    } else {
        QuickPlay();
    }
}

void LoginServer::Post(std::string url, Callback<std::string> onReply) {
    // A late reply would vouch for a name and password that it has never seen.
    _attempt.Stop();
    if (!IsNetworkReachable()) {
        Log::Error("khong co internet");
        // Being offline ends in the same way as a request without a reply, so the loading screen
        // closes and quick play returns to the main menu.
        ReportNoAnswer();
        return;
    }
    _attempt =
        StartRoutine(ApiUtils::CallPostApi(std::move(url), std::move(onReply), {this, &LoginServer::ReportNoAnswer}));
}

bool LoginServer::ReadReply(const std::string& response) {
    const auto reply = TryParseJson<LoginResponse>(response);
    // Code 0 without a token counts as no answer, because `{}` would read like that. Any other
    // code without a token passes as a refusal, whose message the caller reports.
    if (!reply || (!reply->IsLoggedIn() && reply->code == 0)) {
        ReportNoAnswer();
        return false;
    }
    loginResponse = *reply;
    // The world may have opened meanwhile, on the strength of an earlier login.
    return StartMenuManager::Instance() != nullptr;
}

void LoginServer::LoginResult(const std::string& response) {
    if (!ReadReply(response)) {
        return;
    }
    if (loginResponse.IsLoggedIn()) {
        Accept();
        return;
    }
    ApiUtils::ShowReply(loginResponse.message);
    StartMenuManager::Instance()->ActiveLoginPanel();
    StartMenuManager::Instance()->GetPanelLogin().LoginFail();
}

void LoginServer::RegisterResult(const std::string& response) {
    if (!ReadReply(response)) {
        return;
    }
    CanvasNotice::Instance()->CloseLoad();
    if (loginResponse.IsLoggedIn()) {
        // Registration and quick play store the lasting token here; LoginResult does not store
        // one.
        UtilityCode::SetAccountToken(loginResponse.tokenAccount);
        Accept();
        return;
    }
    Log::Error("{}", loginResponse.message);
    CanvasNotice::Instance()->ShowTextThongBao(Markup::Escape(loginResponse.message));
    // Has an effect only for quick play. After a refused registration `username` has a value, and
    // the player stays on the form.
    LeaveQuickPlay();
}

// Runs only for a reply that is logged in, so a refused name or password is never stored.
// `_greeted` keeps the password even if it is not to be saved, which lets LoginAgain use it
// without asking.
void LoginServer::Accept() {
    _greeted = {username, password, _savesPassword};
    UtilityCode::SetCacheUser(username.value_or(""));
    UtilityCode::SetCachePass(_savesPassword ? password : "");
    StartMenuManager::Instance()->SetButtonJoinGame(username);
    StartMenuManager::Instance()->JoinGame();
}

void LoginServer::ReportNoAnswer() {
    // The menu may be gone by the time a request fails, and then there is nothing to report to.
    if (StartMenuManager::Instance()) {
        CanvasNotice::Instance()->CloseLoad();
        ApiUtils::ShowUnreachable();
        LeaveQuickPlay();
    }
}

/// Quick play has no panel to stay on when it fails.
void LoginServer::LeaveQuickPlay() {
    if (!username) {
        StartMenuManager::Instance()->SetButtonJoinGame("");
        StartMenuManager::Instance()->BackToMain();
    }
}

} // namespace solvarin
