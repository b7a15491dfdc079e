#pragma once

#include "app/Tables.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "net/MessageCenter.hpp"
#include "protocol/Codec.hpp"
#include "protocol/RequestIds.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "tests/engine/LogCapture.hpp"
#include "tests/net/LoopbackServer.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

#include <string>
#include <type_traits>
#include <vector>

namespace solvarin {

/// The real world scene, content and handlers, with the test in the server's place. No map has been joined.
class WorldFixture : public NetTest {
protected:
    static constexpr std::int64_t MyId = 100001;

    void SetUp() override {
        Assets::MountPacked();
        RegisterComponents(Service<ComponentRegistry>());
        RegisterScenes();
        GameSocketHandler::RegisterHandlers(Service<MessageCenter>().Handlers());
        Scenes::Register("FirstSceneNew", [] {});
        Templates::Instantiate(CanvasNotice::TemplatePath).KeepAcrossScenes();
        Connect();
        Scenes::Load("Gameplay");
        Scenes::ApplyPendingChange();
        Game().Me().Init({.Id = MyId, .Name = "Mây", .Type = 1, .Level = 1});
    }

    /// Handles a message as it would come off the wire, where a record of defaults is no record.
    template <class Record>
    void Receive(MessageId<Record> id, const std::type_identity_t<Record>& record) {
        Service<MessageCenter>().Handlers().Dispatch(id, Codec::Encode(record).empty() ? nullptr : &record);
    }

    void Receive(std::int32_t id) { Service<MessageCenter>().Handlers().Dispatch(id, nullptr); }

    /// The requests made since the last call, keep-alives left out.
    std::vector<ClientFrame> TakeFrames() {
        constexpr std::int32_t EndMark = -1;
        socket.SendMsgBase(SocketManager::GeneratePackage(EndMark, EndMark));
        socket.CurrentConnection()->Flush();
        std::vector<ClientFrame> frames;
        for (auto frame = server.ReadRequest(); frame && frame->request.code != EndMark; frame = server.ReadRequest()) {
            if (frame->request != Request::Ping) {
                frames.push_back(std::move(*frame));
            }
        }
        return frames;
    }

    /// The requests made since the last call, each as "code,type".
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> requests;
        for (const ClientFrame& frame : TakeFrames()) {
            requests.push_back(fmt::format("{},{}", frame.request.code, frame.request.type));
        }
        return requests;
    }

    /// The markup of one of the notice canvas's labels: "textNoticeTxt" is the toast, "textYesNo" the question.
    static std::string NoticeText(std::string_view label) {
        return CanvasNotice::Instance()->GetNode().FindByName(label)->GetComponent<Label>()->Text();
    }

    /// Answers the yes/no dialog, and waits until it has gone.
    void Answer(bool yes) {
        engine.Advance(std::chrono::seconds(1));
        CanvasNotice::Instance()->GetNode().FindByName(yes ? "yesBtn" : "noBtn")->GetComponent<Button>()->Click();
        engine.Advance(std::chrono::seconds(1));
    }

    /// Puts these rows in place of a catalogue that has not been read yet.
    static void ProvideCatalogue(std::string_view name, std::string json) {
        Assets::Provide(fmt::format("@Json/{}", name), AssetKind::Json, std::move(json));
    }

    /// Owns the test's listeners.
    Object observer;
    std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

} // namespace solvarin
