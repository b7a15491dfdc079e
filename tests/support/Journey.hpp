#pragma once

#include "app/Client.hpp"
#include "sandbox/Sandbox.hpp"
#include "tests/support/SecondClient.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <list>
#include <mutex>
#include <optional>

namespace solvarin {

using namespace std::chrono_literals;

class Lockstep;

/// A test that plays the real client against a sandbox of its own, with the steps of `Driver`:
///
///     TEST_F(Journey, AWrongPasswordIsRefused) {
///         StartClient();
///         Type("inputPassword", "wrong");
///         Tap(Text("Đăng nhập"));
///         WaitFor("CanvasNotice/txtNotice");
///     }
///
/// Client and sandbox advance in lockstep, as fast as the processor allows: what the client sends in one frame is
/// answered in the next. Nothing is rasterised except for `Shot`. A logged exception or missing asset fails the test.
class Journey : public testing::Test, public Driver {
public:
    static constexpr Milliseconds FrameTime{20};

    Journey();
    ~Journey() override;

    /// Starts at the boot scene. A client that is running is closed first; its preferences and cache stay.
    void StartClient();

    /// Starts with all bundles mounted and an empty scene, for a test that builds one screen by itself.
    void StartEmptyClient();

    /// From the boot scene to the world, by quick play; a client is started if none runs. On the first visit the
    /// character is created with this name and class; later ones find it again. Returns once the first map stands.
    void EnterWorld(std::string_view name = "Tester", int classId = 1);

    void StopClient() { _client.reset(); }

    void RunFrame() override;

    /// The sandbox: set its scene, send messages, read the client's requests, cut the connection.
    sandbox::Sandbox& Server() { return _server; }

    /// Another real client on the same sandbox. While it runs, frames keep to real time.
    SecondClient& StartSecondClient();
    /// Kills every other client at once, as a lost connection would end it.
    void StopSecondClients() { _secondClients.clear(); }

    /// Waits until the points that `positions` reads, such as figures that land or walk and the one that the camera
    /// follows, have kept still for a while, so that a tap finds a figure where it is drawn.
    void WaitUntilStill(const std::function<std::vector<Vec2>()>& positions, std::string_view what,
                        Milliseconds timeout = Patience);

    /// Whether a line that contains `part` has been logged.
    bool Logged(std::string_view part) const;

    /// An exception or a missing asset whose line contains `part` is expected, and doesn't fail the test.
    void AllowInLog(std::string part) { _allowed.push_back(std::move(part)); }

    /// Fails the test for the faults that have been logged, and forgets the log. The end of a test does it anyway.
    void ReviewLog();

    /// Goes with the test.
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// What the next client starts with.
    Client::Settings settings;
    /// Longer frames make a long journey cheaper.
    Milliseconds frameTime = FrameTime;
    /// The longest that a frame of the client has taken in real time; a test sets it back to 0 where it measures.
    std::chrono::microseconds longestStep{};

private:
    void Start(bool boot);

    ScratchFolder _folder;
    sandbox::Sandbox _server;
    std::optional<Client> _client;
    std::unique_ptr<Lockstep> _lockstep;
    std::list<SecondClient> _secondClients;
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
    std::vector<std::string> _allowed;
};

} // namespace solvarin
