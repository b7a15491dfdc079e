#pragma once

#include "core/Singleton.hpp"

#include <string>

namespace solvarin {

/// Fetches the NPC dialogue file from cloud storage when it starts, and only logs it. No scene holds one: the game
/// reads its dialogue from the bundles.
class DataJson : public Singleton<DataJson> {
public:
    /// Logs the body, or the error, and hands the body to `callback`.
    static Routine Loadtext(std::string url, Callback<std::string> callback);

    /// Logs an error, if there is one. The picture is not kept.
    static Routine LoadImage(std::string url);

    /// The build setting `SOLVARIN_NPC_CHAT_URL`, with its download token.
    std::string urlNpc = DefaultUrl();

protected:
    void OnStart() override;

private:
    static std::string DefaultUrl();
};

} // namespace solvarin
