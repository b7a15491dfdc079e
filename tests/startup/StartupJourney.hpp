/*
 * Gives the start menu tests their shared fixture: short routes through the login and registration
 * panels, built on the taps and waits of Journey, and a filter over the requests the sandbox
 * received. Most routes expect the client to be on the start menu.
 */
#pragma once

#include "engine/scene/Scenes.hpp"
#include "tests/support/Journey.hpp"
#include "tools/drive/Routes.hpp"

#include <gmock/gmock.h>

namespace solvarin {

/// The steps that the journeys through the first screens share.
class StartupJourney : public Journey {
protected:
    using Part = sandbox::Sandbox::Part;

    static constexpr const char* Email = "an@vidu.vn";
    static constexpr const char* Password = "bimat2468";
    static constexpr const char* Unreachable = "Không thể kết nối tới máy chủ";

    void StartToMenu() {
        StartClient();
        PlayToStartMenu(*this);
    }

    void FillRegistration() {
        Type("userReg", Email);
        Type("passReg", Password);
        Type("passReg2", Password);
        Tap("btnReg");
    }

    /// Ends on the creation panel.
    void RegisterAccount() {
        Tap("btnRegister");
        FillRegistration();
        WaitFor("InputName");
    }

    void SubmitLogin(std::string_view password) {
        Type("userLogin", Email);
        Type("passLogin", password);
        // The menu has a btnLogin too, so the path picks the one on the panel.
        Tap("Login/btnLogin");
    }

    // Doesn't wait for an outcome, because callers use it for failures as well as successes.
    void QuickPlay() {
        Tap("btnChangeAccount");
        Tap("btnChoiNgay");
    }

    void WaitForScene(std::string_view name) {
        WaitUntil([name] { return Scenes::CurrentName() == name; }, name);
    }

    // Matches by the start of the path, so "bundles/apk-" gathers a whole family. The result is a
    // filtered copy in the server's order.
    std::vector<sandbox::WebRequest> WebRequests(std::string_view path) {
        std::vector<sandbox::WebRequest> requests = Server().WebRequests();
        std::erase_if(requests, [path](const sandbox::WebRequest& request) { return !request.path.starts_with(path); });
        return requests;
    }
};

} // namespace solvarin
