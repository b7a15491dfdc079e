/*
 * Hosts one game behind a game socket and a web server, which share one mutex. Calls that may
 * cause messages hold a Turn, which locks the game and flushes the socket before it unlocks. Web
 * requests come in through Answer, which serves bundles, the payment page and account replies,
 * unless a part is down or a reply is forced. The mutex isn't recursive, so a function that holds
 * it can't call another that takes it.
 */
#include "sandbox/Sandbox.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Stage.hpp"

#include <fmt/format.h>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view BundlePath = "bundles/";
constexpr std::string_view SaveFile = "sandbox.json";
constexpr int NotFound = 404;

int64_t WallClockMs() {
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

} // namespace

Sandbox::Sandbox(Options options) : _options(std::move(options)) {
    if (_options.bundleDir.empty()) {
        _options.bundleDir = Folders::PackedBundles();
    }
    const int64_t now = _options.manualClock ? TestEpochMs : WallClockMs();
    // An empty dataDir stays an empty path. Joining it would give a plain sandbox.json in the
    // working directory.
    const auto saveFile = _options.dataDir.empty() ? _options.dataDir : _options.dataDir / SaveFile;
    // With the manual clock the seed is constant too, 1736164800000, so chance repeats from run to
    // run.
    _game = std::make_unique<Game>(saveFile, _options.bundleDir, now, /*seed=*/now);
    // Better to stop now than to lose every account made in a folder that keeps nothing.
    if (!_game->Save()) {
        throw std::runtime_error(fmt::format("cannot keep anything in {}", _options.dataDir.string()));
    }
    _game->State<Liveliness>().scriptedPlayers = _options.scriptedPlayers;
    _game->State<Liveliness>().story = _options.story;
    if (_options.recordRequests) {
        _game->requestLog.emplace();
    }
    // The web server comes after the socket because Answer uses the game and the socket's port,
    // and may be called as soon as the server listens.
    _socket = std::make_unique<GameSocket>(*_game, _mutex, !_options.manualClock);
    _web = std::make_unique<WebServer>(_options.port, [this](const WebRequest& request) { return Answer(request); });
    _game->webAddress = AccountUrl();
}

Sandbox::~Sandbox() {
    // Taken down in the reverse order, so that Answer can't run once the socket is gone, and the
    // last save comes after both servers have been destroyed.
    _web.reset();
    _socket.reset();
    _game->Save();
}

std::string Sandbox::AccountUrl() const {
    return fmt::format("http://127.0.0.1:{}/", HttpPort());
}

std::string Sandbox::BundleUrl() const {
    return AccountUrl().append(BundlePath);
}

bool Sandbox::AwaitUntil(const std::function<bool(Game&)>& holds) {
    // The wait frees the mutex between checks and gives up after 20 s. `holds` runs with the mutex
    // held, so it must not call the sandbox.
    std::unique_lock lock(_mutex);
    return _socket->progressed.wait_for(lock, 20s, [&] { return holds(*_game); });
}

void Sandbox::Advance(std::chrono::milliseconds time) {
    Run([time](Game& game) { game.Advance(time.count()); });
}

Delivery Sandbox::AwaitHandled(int clientPort, uint64_t bytes) {
    std::unique_lock lock(_mutex);
    return _socket->AwaitHandled(lock, clientPort, bytes);
}

void Sandbox::SendFrame(int32_t id, std::string payload) {
    SendRaw(ServerFrame{id, std::move(payload)}.ToBytes());
}

void Sandbox::SendRaw(std::string_view bytes) {
    const Turn turn(*this);
    for (const auto& session : _game->Sessions()) {
        session->SendRaw(bytes);
    }
}

std::vector<std::string> Sandbox::RequestBodies(RequestPair request) {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> bodies;
    // value() throws if the sandbox was built with recordRequests off.
    for (const LoggedRequest& logged : _game->requestLog.value()) {
        if (logged.request == request) {
            bodies.push_back(logged.payload);
        }
    }
    return bodies;
}

std::vector<WebRequest> Sandbox::WebRequests() {
    const std::lock_guard lock(_mutex);
    return _webRequests;
}

void Sandbox::ForgetRequests() {
    const std::lock_guard lock(_mutex);
    _game->requestLog.value().clear();
    _webRequests.clear();
}

void Sandbox::CutConnections() {
    const Turn turn(*this);
    _socket->CutAll();
}

void Sandbox::SetUp(Part part, bool up) {
    std::unique_lock lock(_mutex);
    // The game socket is given the held lock to work with, while a web part is only noted in
    // _down, which Answer checks at each request.
    if (part == Part::GameServer) {
        _socket->SetUp(lock, up);
    } else if (up) {
        _down.erase(part);
    } else {
        _down.insert(part);
    }
}

void Sandbox::OverrideReply(const std::string& path, std::optional<WebReply> reply) {
    const std::lock_guard lock(_mutex);
    if (reply) {
        _overrides[path] = std::move(*reply);
    } else {
        _overrides.erase(path);
    }
}

WebReply Sandbox::Answer(const WebRequest& request) {
    const bool wantsBundle = request.path.starts_with(BundlePath);
    std::unique_lock lock(_mutex);
    if (_options.recordRequests) {
        _webRequests.push_back(request);
    }
    // Checked before the overrides, so a forced reply isn't given while its part is down.
    if (_down.contains(wantsBundle ? Part::Bundles : Part::Accounts)) {
        return {.broken = true};
    }
    if (const auto forced = _overrides.find(request.path); forced != _overrides.end()) {
        return forced->second;
    }
    if (wantsBundle) {
        // Reading a bundle needs nothing that the mutex guards, so the game isn't held up by the
        // disk. For "bundles/Android.json" the file asked for is "Android.json".
        lock.unlock();
        return ServeBundle(std::string_view(request.path).substr(BundlePath.size()));
    }
    if (request.path == PaymentPath) {
        return PaymentPage();
    }
    const auto body = AnswerAccountRequest(*_game, GamePort(), request);
    return body ? WebReply{*body} : WebReply{.status = NotFound};
}

WebReply Sandbox::PaymentPage() {
    return {.body =
                "<!doctype html><html lang=\"vi\"><head><meta charset=\"utf-8\"><title>Thanh toán</title></head>"
                "<body><h1>Thanh toán</h1><p>Đây là máy chủ thử nghiệm: không có khoản thanh toán nào được thu ở "
                "đây.</p></body></html>",
            .contentType = "text/html; charset=utf-8"};
}

WebReply Sandbox::ServeBundle(std::string_view file) const {
    // Only the version list and names that pass as bundle names are looked up on disk. Any other
    // name gets the same 404 as a file that can't be read.
    const bool isServed = file == BundleFormat::VersionListFile || AssetPath::IsBundleName(file);
    auto bytes = isServed ? Files::Read(_options.bundleDir / file) : std::nullopt;
    return bytes ? WebReply{std::move(*bytes)} : WebReply{.status = NotFound};
}

} // namespace solvarin::sandbox
