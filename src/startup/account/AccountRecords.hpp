#pragma once

#include "engine/assets/Json.hpp"

// The replies of the account service.
namespace solvarin {

struct LoginResponse {
    std::int32_t code = 0;
    std::string message;
    /// Proves this login to the game server.
    std::string token;
    std::int32_t lastServer = 0;
    /// The lasting key of the account, and the only one of an account that is not linked.
    std::string tokenAccount;

    /// The code alone is not enough: an empty reply has the code of success too.
    bool IsLoggedIn() const { return code == 0 && !token.empty(); }
    bool IsLinked() const { return code == 1; }

    JSON_FIELDS(code, message, token, lastServer, tokenAccount)
};

struct ServerInfo {
    std::int32_t id = 0;
    std::string serverName;
    std::string ip;
    std::int32_t port = 0;
    std::int32_t totalAccount = 0;
    std::int32_t maxAccount = 0;
    std::int32_t serverNew = 0;

    JSON_FIELDS(id, serverName, ip, port, totalAccount, maxAccount, serverNew)
};

struct ListServer {
    std::int32_t code = 0;
    std::string message;
    std::vector<ServerInfo> listServer;

    JSON_FIELDS(code, message, listServer)
};

} // namespace solvarin
