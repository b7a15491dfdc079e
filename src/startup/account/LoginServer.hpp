#pragma once

#include "core/Singleton.hpp"
#include "startup/account/AccountRecords.hpp"

#include <optional>

namespace solvarin {

/// The start menu's front to the account service: the server list, login, registration and quick play.
/// It survives scene loads until the player leaves the world.
class LoginServer : public SingletonPersisten<LoginServer> {
public:
    /// Why a server list that came could not be used.
    enum class ListProblem {
        None,
        ServerError, ///< the service answered with an error status
        Damaged,     ///< no JSON, no object, or not the fields of a list
        Empty,       ///< it names no server
    };

    void GetDataServer();

    /// The account is remembered once the service has accepted it; its password only if `isSave`.
    void LoginAPI(std::string name, std::string pass, bool isSave);
    void RegisterAPI(std::string name, std::string pass, std::optional<int> serverId = {});

    /// Forgets the remembered account and logs in by the account token. Without one, the service makes an account.
    void QuickPlay();

    /// Logs in as the account that the menu greets, whatever has been tried and refused since.
    void LoginAgain();

    /// The chosen server, or else the first; null while the list is empty.
    const ServerInfo* GetLastServer() const;
    static void SetLastServer(const ServerInfo& server);

    LoginResponse loginResponse;
    ListServer listInfo;
    /// Of the latest list that came, and how many in a row could not be used; they are asked for again all the same.
    ListProblem listProblem = ListProblem::None;
    int unusableLists = 0;

    /// Those of the latest attempt. Quick play has no name.
    std::optional<std::string> username;
    std::string password;

protected:
    void OnStart() override;

private:
    struct Account {
        std::optional<std::string> name = "";
        std::string password;
        bool savesPassword = true;
    };

    Routine AwaitServerList();
    void DataServerReply(int status, const std::string& response);
    void DataServerResult(const std::string& response);
    void RejectList(ListProblem problem);

    void Post(std::string url, Callback<std::string> onReply);
    void LoginResult(const std::string& response);
    void RegisterResult(const std::string& response);
    bool ReadReply(const std::string& response);
    void Accept();
    void ReportNoAnswer();
    void LeaveQuickPlay();

    Account _greeted;
    bool _savesPassword = true;
    RoutineHandle _attempt;
};

} // namespace solvarin
