#pragma once

#include "protocol/CMDClient.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace solvarin {

class Trial;

namespace sandbox {
class Game;
}

/// Makes up the payload of any server message. A filled record mixes absurd values with ones that mean something to
/// the client, told by the member's name, so that its handler gets past the first look-up.
class Forger {
public:
    enum class Form { NoBody, Defaults, Filled, Garbage };

    explicit Forger(Trial& trial) : _trial(trial) {}

    /// Learns the ids of the catalogues, and of the units that the server's players can see.
    void Study(sandbox::Game& game);

    std::string Payload(const MessageInfo& message, Form form);

private:
    enum class Topic {
        Small,
        Player,
        Monster,
        Disciple,
        Equipment,
        Unit,
        Item,
        Skill,
        Effect,
        Map,
        Npc,
        Place,
        Amount
    };

    static Topic TopicOf(std::string_view name);

    std::string Filled(const MessageInfo& message);
    std::string Garbage(const MessageInfo& message);
    void Fill(const Schema& schema, void* value, const std::string& name);
    int Length();
    std::int64_t Number(const std::string& name);
    std::int64_t Plausible(Topic topic);
    std::int64_t Absurd();
    std::string Words();

    Trial& _trial;
    std::map<Topic, std::vector<std::int64_t>> _known;
    int _absurdPercent = 0;
    int _elementsLeft = 0;
};

} // namespace solvarin
