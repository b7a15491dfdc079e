#pragma once

#include <map>
#include <optional>
#include <string>

namespace solvarin::sandbox {

class Game;

/// A request to the account service or the data server.
struct WebRequest {
    /// Empty when the query has no such key.
    std::string Value(const std::string& key) const;

    std::string path; ///< without the leading slash: "home/login"
    std::map<std::string, std::string> query;
};

/// The body with which the account service answers; none for a path that it does not have.
std::optional<std::string> AnswerAccountRequest(Game& game, int gamePort, const WebRequest& request);

} // namespace solvarin::sandbox
