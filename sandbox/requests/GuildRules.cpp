/*
 * Keeps the guilds as one saved list in the game's state and answers the players' requests about
 * them. A handler usually finds the player's guild through Mine or MineIf, which also check the
 * position, then tests the remaining conditions, takes the price, changes the guild, writes its
 * log and tells the members. Applications and invitations both end in Admit, while leaving and
 * kicking end in Part. The list is reached through World, which founds the scripted players' guild
 * on first use. Pointers to guilds and members lead into vectors, so they must not outlive a
 * change to those vectors.
 */
#include "core/Config.hpp"
#include "core/catalogues/GuildCatalogues.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/text/TextChecks.hpp"
#include "protocol/records/GuildRecords.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Troupe.hpp"

#include <algorithm>
#include <chrono>
#include <ranges>

// Guilds: their members and positions, the applications that wait, the fund, the level, the techniques and the log.
// Every right is checked here, whatever the client offers.
namespace solvarin::sandbox {
namespace {

// The numbers are saved and sent to clients, so they must not change. They are not in order of
// rank: Elder is 4 but may review applications, which Plain, 3, may not. Test for the named
// positions instead of comparing with less or greater.
enum Position : int32_t { Leader = 1, Deputy = 2, Plain = 3, Elder = 4 };

constexpr std::size_t LongestLog = 50;
constexpr int32_t NameShortest = 5, NameLongest = 15, SloganLongest = 150;

// Holds only the character's id and what belongs to the membership; names are looked up when they
// are needed.
struct Member {
    void Persist(Archive& archive) {
        archive("id", id);
        archive("position", position);
        archive("contribution", contribution);
    }

    int64_t id = 0;
    int32_t position = Plain;
    // Raised by Contribute, and lost with the entry when the member goes.
    int64_t contribution = 0;
};

// A new field must also be named in Persist, or it is not saved with the rest.
struct Guild {
    void Persist(Archive& archive) {
        archive("id", id);
        archive("flagId", flagId);
        archive("name", name);
        archive("slogan", slogan);
        archive("created", created);
        archive("level", level);
        archive("exp", exp);
        archive("coins", coins);
        archive("members", members);
        archive("applicants", applicants);
        archive("invited", invited);
        archive("techs", techs);
        archive("log", log);
    }

    // The pointer leads into `members` and is good only until a member is added or removed.
    Member* Find(int64_t characterId) {
        const auto found = std::ranges::find(members, characterId, &Member::id);
        return found == members.end() ? nullptr : &*found;
    }
    // Needs a member in the leader's position at all times. Found creates the guild with one,
    // Leave refuses the leader, Kick cannot remove them, and ChangePosition names the successor
    // before the old leader steps down.
    const Member& Leader() const { return *std::ranges::find(members, Position::Leader, &Member::position); }

    int32_t id = 0;
    int32_t flagId = 1;
    std::string name;
    std::string slogan;
    std::string created;
    int32_t level = 1;
    // Contribute adds to it and LevelUp subtracts what the level required, so it counts progress
    // since the last level, with any surplus carried over.
    int64_t exp = 0;
    int64_t coins = 0; ///< the fund, in guild coins
    std::vector<Member> members;
    std::vector<int64_t> applicants;  ///< oldest first
    // An entry lasts until the player answers, whether with yes or no.
    std::vector<int64_t> invited;     ///< players whom an officer has invited
    // Saved guilds refer to the catalogue by position, so moving its rows would change which
    // techniques they own.
    std::map<int32_t, int32_t> techs; ///< slot to the position + 1 of its row of the techniques' catalogue
    std::vector<GuildLogInfoPB> log;  ///< newest first
};

/// Whoever leaves a guild joins no other for a day.
struct Departure {
    static constexpr std::string_view Name = "guildDeparture";
    void Persist(Archive& archive) { archive("leftAt", leftAt); }

    // In milliseconds of the game's clock; -1 means the character has not left a guild.
    int64_t leftAt = -1;
};

constexpr int64_t RejoinWaitMs = 24 * 3'600'000;

struct Guilds {
    static constexpr std::string_view Name = "guilds";
    void Persist(Archive& archive) {
        archive("guilds", guilds);
        archive("lastId", lastId);
        archive("founded", founded);
    }

    // Adding or erasing a guild can move the others, so no Guild pointer or reference may be kept
    // across Found or Disband.
    std::vector<Guild> guilds;
    // Only ever raised, so the id of a disbanded guild is not handed out again.
    int32_t lastId = 0;
    bool founded = false; ///< the scripted players' guild has been made
};

const std::vector<JsonGuidInfo>& Levels(Game& game) {
    return game.catalogues.Rows<JsonGuidInfo>(std::string(JsonGuidInfo::Catalogue));
}

const std::vector<GuildTechInfo>& Techniques(Game& game) {
    return game.catalogues.Rows<GuildTechInfo>(std::string(GuildTechInfo::Catalogue));
}

// Levels count from 1 and rows from 0, so level 1 reads row 0. If the level has no row, the room
// equals the present number of members, which makes the guild full and keeps newcomers out.
int32_t RoomOf(Game& game, const Guild& guild) {
    const JsonGuidInfo* row = RowAt(Levels(game), guild.level - 1);
    return row ? row->maxMember : static_cast<int32_t>(guild.members.size());
}

std::string Today(Game& game) {
    // Integer division drops the time of day, leaving whole days since 1 January 1970, without any
    // shift for a time zone. The value 90'000'000 gives day 1, written 02/01/1970.
    const std::chrono::sys_days day{std::chrono::days(game.Now() / 86'400'000)};
    const std::chrono::year_month_day date{day};
    return fmt::format("{:02}/{:02}/{}", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                       static_cast<int>(date.year()));
}

std::string Clock(Game& game) {
    const int64_t minutes = game.Now() / 60'000;
    // Minute 1'500 since 1970 is hour 25, which wraps to 1, so it reads "01:00 02/01/1970".
    return fmt::format("{:02}:{:02} {}", minutes / 60 % 24, minutes % 60, Today(game));
}

/// The row's technique, as the log names it.
std::string TechName(const GuildTechInfo& row) {
    std::string name = UtilityCode::GetStringItemBuff(static_cast<ItemTypeBuff>(row.typeBuff));
    // The test for empty comes first, because back() must not be called on an empty string.
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

// The actor's name becomes the first value, ahead of whatever the caller passes, such as the name
// of a kicked player. The position is the one held at this moment, so the actor must be among the
// members when this is called; otherwise 0 is recorded.
void Write(Game& game, Guild& guild, GuildLogType type, const Character& actor, std::vector<std::string> values = {}) {
    values.insert(values.begin(), actor.main.Name);
    const Member* member = guild.Find(actor.Id());
    guild.log.insert(guild.log.begin(), {.Type = static_cast<int32_t>(type),
                                         .Time = Clock(game),
                                         .dataLogs = std::move(values),
                                         .memberType = member ? member->position : 0});
    // Each call adds one entry at the front, so dropping one from the back, the oldest, is enough
    // to hold the limit.
    if (guild.log.size() > LongestLog) {
        guild.log.pop_back();
    }
}

/// Tells the character's map who it now stands with.
void ShowGuildName(Game& game, Character& character, const Guild* guild) {
    // The character's own record changes even when they are offline; only the message to the map
    // needs a player who is online and in a room. A null guild clears the id to 0 and the name to
    // empty.
    character.main.guildId = guild ? guild->id : 0;
    character.main.guildName = guild ? guild->name : "";
    if (Session* session = game.FindPlayer(character.Id()); session && session->room) {
        game.SendToRoom(
            *session->room, CMDClient::UPDATE_GUILD_ID,
            {.playerId = character.Id(), .guildId = character.main.guildId, .nameGuild = character.main.guildName});
    }
}

// Checks neither name nor price; that is up to the caller. The leader is entered as the first
// member together with the guild, so Leader() has someone to find from the start. The returned
// reference lasts until the list of guilds next changes.
Guild& Found(Game& game, Character& leader, std::string name, int32_t flagId) {
    Guilds& world = game.State<Guilds>();
    Guild& guild = world.guilds.emplace_back(Guild{.id = ++world.lastId,
                                                   .flagId = flagId,
                                                   .name = std::move(name),
                                                   .created = Today(game),
                                                   .members = {{.id = leader.Id(), .position = Leader}}});
    Write(game, guild, GuildLogType::CREATE_GUILD, leader);
    ShowGuildName(game, leader, &guild);
    return guild;
}

/// The scripted players keep a guild of their own, which takes whoever asks.
void FoundTheTroupesGuild(Game& game) {
    Character* leader = ScriptedCharacter(game, "LaoDaiBang");
    if (!leader) {
        return;
    }
    Guild& guild = Found(game, *leader, "rongmay", 2);
    guild.level = 2;
    guild.exp = 1800;
    guild.coins = 8000;
    guild.slogan = "Săn boss mỗi tối, ai cũng được chào đón!";
    // The stored numbers are one above the row's index: slot 1 holds row index 1 and slot 2 holds
    // row index 5.
    guild.techs = {{1, 2}, {2, 6}};
    for (const auto [name, position] : {std::pair{"TieuLinh", Deputy}, std::pair{"HaiYen", Plain}}) {
        if (Character* member = ScriptedCharacter(game, name)) {
            // Entered directly and not through Admit, so there are no applications to clear and no
            // guild messages to send; the name on the map and the log entry are still made here.
            guild.members.push_back({.id = member->Id(), .position = position, .contribution = 1500});
            ShowGuildName(game, *member, &guild);
            Write(game, guild, GuildLogType::JOIN_GUILD, *member);
        }
    }
}

Guilds& World(Game& game) {
    Guilds& world = game.State<Guilds>();
    if (!world.founded) {
        // The flag is saved with the list, so a loaded world does not found this guild a second
        // time, even if the guild itself is gone.
        world.founded = true;
        FoundTheTroupesGuild(game);
    }
    return world;
}

Guild* GuildById(Game& game, int32_t id) {
    auto& guilds = World(game).guilds;
    const auto found = std::ranges::find(guilds, id, &Guild::id);
    return found == guilds.end() ? nullptr : &*found;
}

Guild* GuildOf(Game& game, int64_t characterId) {
    // The first match is enough because a character belongs to one guild at a time: Create, Apply,
    // Review and AnswerInvitation each test this before anyone is added.
    for (Guild& guild : World(game).guilds) {
        if (guild.Find(characterId)) {
            return &guild;
        }
    }
    return nullptr;
}

int32_t RankOf(Game& game, const Guild& guild) {
    const auto ahead = std::ranges::count_if(World(game).guilds, [&](const Guild& other) {
        // Pairs compare the level first and use experience only to break a tie: level 3 with 0
        // experience is ahead of level 2 with 1800. Equal guilds share a rank, so two at the top
        // are both 1 and the next is 3.
        return std::pair{other.level, other.exp} > std::pair{guild.level, guild.exp};
    });
    return static_cast<int32_t>(ahead) + 1;
}

// The viewer decides only the position that is filled in. Without one, as in search results, or
// for someone outside the guild, `typeMember` keeps its default.
GuildInfoPBResponse Describe(Game& game, const Guild& guild, int64_t viewer = 0) {
    const Member& leader = guild.Leader();
    const Character* master = game.FindCharacter(leader.id);
    GuildInfoPBResponse pb{.Id = guild.id,
                           .flagId = guild.flagId,
                           .Name = guild.name,
                           .masterId = leader.id,
                           .masterName = master ? master->main.Name : "",
                           .Slogan = guild.slogan,
                           .Level = guild.level,
                           .Exp = static_cast<int32_t>(guild.exp),
                           .guildGold = guild.coins,
                           .timeCreate = guild.created,
                           .currentMember = static_cast<int32_t>(guild.members.size()),
                           .maxMember = RoomOf(game, guild),
                           .numberWaitJoin = static_cast<int32_t>(guild.applicants.size()),
                           .Rank = RankOf(game, guild)};
    for (const auto& [slot, row] : guild.techs) {
        pb.guildTechMaps[slot] = row;
    }
    for (const Member& member : guild.members) {
        if (member.id == viewer) {
            pb.typeMember = member.position;
        }
    }
    return pb;
}

/// A member's card carries their position and contribution.
InfoCharacterPB Card(const Game& game, const Member& member) {
    InfoCharacterPB card = game.CardOf(member.id);
    card.Value1 = member.position;
    card.Value2 = member.contribution;
    return card;
}

// Wrapping the second use of Record in type_identity_t keeps it out of deduction. The type then
// comes from the message id alone, and callers can pass a bare braced list such as {guild->coins}.
template <class Record>
void TellAll(Game& game, const Guild& guild, MessageId<Record> id, const std::type_identity_t<Record>& record = {}) {
    for (const Member& member : guild.members) {
        game.SendTo(member.id, id, record);
    }
}

/// Every member who is online gets the guild's record again, with their own position.
void TellRecord(Game& game, const Guild& guild) {
    for (const Member& member : guild.members) {
        game.SendTo(member.id, CMDClient::GUILD_INFO, Describe(game, guild, member.id));
    }
}

ListGuildInfoPB AllGuilds(Game& game, std::string_view named = {}) {
    ListGuildInfoPB list;
    for (const Guild& guild : World(game).guilds) {
        // Matches any part of the name, with case counting. An empty search text is found at the
        // start of each name, so the default lists all guilds.
        if (guild.name.find(named) != std::string::npos) {
            list.listGuilds.push_back(Describe(game, guild));
        }
    }
    return list;
}

void SendMine(Session& session) {
    Game& game = session.game;
    if (const Guild* guild = GuildOf(game, session.Id())) {
        session.Send(CMDClient::GUILD_INFO, Describe(game, *guild, session.Id()));
    } else {
        // A player without a guild gets the full list instead, sent as a search result.
        session.Send(CMDClient::SEARCH_GUILD, AllGuilds(game));
    }
}

/// The player's guild and place in it, or null after saying why not.
Guild* Mine(Session& session, Member*& me) {
    Guild* guild = GuildOf(session.game, session.Id());
    if (!guild) {
        session.Notice("Bạn chưa có Bang Hội");
        return nullptr;
    }
    // Cannot be null, since GuildOf has just matched this same id. On the null return above, `me`
    // is left as it was, so callers must test the guild before they read it.
    me = guild->Find(session.Id());
    return guild;
}

/// The same for a player whose position is among `allowed`.
Guild* MineIf(Session& session, std::initializer_list<int32_t> allowed) {
    Member* me = nullptr;
    Guild* guild = Mine(session, me);
    if (guild && std::ranges::find(allowed, me->position) == allowed.end()) {
        session.Notice("Bạn không có quyền làm việc này");
        return nullptr;
    }
    return guild;
}

// The right needed to kick, invite, edit the slogan, raise the level, and open or upgrade
// techniques. Disbanding and changing positions ask for the leader alone.
Guild* Officers(Session& session) {
    return MineIf(session, {Leader, Deputy});
}

// Elders are added here: they may see and answer applications but have none of the officers' other
// rights.
Guild* Reviewers(Session& session) {
    return MineIf(session, {Leader, Deputy, Elder});
}

void Create(Session& session, const PBIntString& wish) {
    Game& game = session.game;
    const std::string& name = wish.Value;
    if (GuildOf(game, session.Id())) {
        return session.Notice("Bạn đã có Bang Hội");
    }
    if (!UtilityCode::CheckValidStringName(name, NameShortest, NameLongest)) {
        return session.Notice("Tên Bang Hội không hợp lệ!");
    }
    if (std::ranges::find(World(game).guilds, name, &Guild::name) != World(game).guilds.end()) {
        return session.Notice("Tên Bang Hội đã có người dùng");
    }
    const auto& emblems = game.catalogues.Rows<JsonGuildFlagInfo>(std::string(JsonGuildFlagInfo::Catalogue));
    const JsonGuildFlagInfo* emblem = RowAt(emblems, wish.Key - 1);
    // 0 stands for "no usable price", which covers both an emblem number without a row and a price
    // type that is neither gold nor diamonds. The test below therefore also keeps a null emblem
    // from being read further on.
    const int32_t currency = !emblem                                         ? 0
                             : emblem->priceType == GuildFlagPrice::Gold     ? Currency::Gold
                             : emblem->priceType == GuildFlagPrice::Diamonds ? Currency::Diamond
                                                                             : 0;
    if (currency == 0) {
        return session.Notice("Biểu tượng không hợp lệ");
    }
    // Comes after every check that can refuse, so the price is taken only for a guild that is then
    // founded.
    if (!Bag::Take(game, session.Me(), currency, emblem->price)) {
        return;
    }
    const Guild& guild = Found(game, session.Me(), name, wish.Key);
    session.Notice("Tạo Bang Hội thành công");
    session.Send(CMDClient::GUILD_INFO, Describe(game, guild, session.Id()));
}

/// The newcomer is in, and its other applications are withdrawn.
void Admit(Game& game, Guild& guild, Character& newcomer) {
    // This guild's own list is cleared too, so the waiting count sent at the end no longer
    // includes the newcomer. Callers must already have checked that the character has no guild and
    // that there is room.
    for (Guild& other : World(game).guilds) {
        std::erase(other.applicants, newcomer.Id());
    }
    // Must come before the log and the messages: Write looks up the newcomer's position, and
    // Describe counts the members and fills in that position.
    guild.members.push_back({.id = newcomer.Id(), .position = Plain});
    Write(game, guild, GuildLogType::JOIN_GUILD, newcomer);
    ShowGuildName(game, newcomer, &guild);
    game.SendTo(newcomer.Id(), CMDClient::GUILD_INFO, Describe(game, guild, newcomer.Id()));
    TellAll(game, guild, CMDClient::UPDATE_NUMBER_WAIT, {static_cast<int32_t>(guild.applicants.size())});
}

bool IsFull(Game& game, const Guild& guild) {
    // At least, not exactly: a guild with more members than its room also counts as full.
    return std::ssize(guild.members) >= RoomOf(game, guild);
}

/// Says so when the player left a guild too lately to join another.
bool IsWaitingToRejoin(Session& session) {
    const int64_t leftAt = session.Me().State<Departure>().leftAt;
    // The test for 0 or more leaves out those who have not left a guild. Someone who left at time
    // T may join again from T + 86'400'000 ms.
    if (leftAt >= 0 && session.game.Now() - leftAt < RejoinWaitMs) {
        session.Notice("Bạn vừa rời Bang Hội, cần chờ 24h để gia nhập Bang Hội mới");
        return true;
    }
    return false;
}

// `guild` may be null, since the callers pass the result of their search straight on. The player's
// own obstacles are reported first, then a missing guild.
void Apply(Session& session, Guild* guild) {
    Game& game = session.game;
    if (GuildOf(game, session.Id())) {
        return session.Notice("Bạn đã có Bang Hội");
    }
    if (IsWaitingToRejoin(session)) {
        return;
    }
    if (!guild) {
        return session.Notice("Không tìm thấy Bang Hội");
    }
    if (IsFull(game, *guild)) {
        return session.Notice("Bang Hội đã đủ thành viên");
    }
    const Character* leader = game.FindCharacter(guild->Leader().id);
    // A scripted leader does not answer applications, so the player is admitted at once instead of
    // being left waiting.
    if (leader && leader->isScripted) {
        Admit(game, *guild, session.Me());
        return session.Notice(fmt::format("Bạn đã gia nhập Bang Hội {}", guild->name));
    }
    // Applying twice adds no second entry and sends the members no new count, though the player
    // gets the same answer.
    if (std::ranges::find(guild->applicants, session.Id()) == guild->applicants.end()) {
        guild->applicants.push_back(session.Id());
        TellAll(game, *guild, CMDClient::UPDATE_NUMBER_WAIT, {static_cast<int32_t>(guild->applicants.size())});
    }
    session.Notice("Đã gửi đơn xin vào Bang Hội");
}

void SendApplicants(Session& session) {
    if (const Guild* guild = Reviewers(session)) {
        ListCharacterPB list;
        for (const int64_t id : guild->applicants) {
            list.Friends.push_back(session.game.CardOf(id));
        }
        session.Send(CMDClient::GUILD_MEMBER_WAIT, list);
    }
}

void Review(Session& session, int64_t applicant, bool accepted) {
    Game& game = session.game;
    Guild* guild = Reviewers(session);
    if (!guild) {
        return;
    }
    // The application is used up whatever happens next. The number erased also shows whether it
    // was still there: if two reviewers answer the same one, the second gets this notice.
    if (std::erase(guild->applicants, applicant) == 0) {
        return session.Notice("Đơn xin vào không còn nữa");
    }
    Character* newcomer = game.FindCharacter(applicant);
    if (!accepted || !newcomer) {
        return TellAll(game, *guild, CMDClient::UPDATE_NUMBER_WAIT, {static_cast<int32_t>(guild->applicants.size())});
    }
    // Possible even though Admit withdraws other applications: founding a guild through Create
    // leaves them standing.
    if (GuildOf(game, applicant)) {
        session.Notice("Người chơi đã có Bang Hội");
    } else if (IsFull(game, *guild)) {
        session.Notice("Bang Hội đã đủ thành viên");
    } else {
        Admit(game, *guild, *newcomer);
        if (Session* them = game.FindPlayer(applicant)) {
            them->Notice(fmt::format("Bạn đã gia nhập Bang Hội {}", guild->name));
        }
        // Admit has already sent the new waiting count, so the message below is only for
        // applications that ended without a new member.
        return;
    }
    TellAll(game, *guild, CMDClient::UPDATE_NUMBER_WAIT, {static_cast<int32_t>(guild->applicants.size())});
}

void SendMembers(Session& session) {
    Member* me = nullptr;
    if (const Guild* guild = Mine(session, me)) {
        ListCharacterPB list;
        for (const Member& member : guild->members) {
            list.Friends.push_back(Card(session.game, member));
        }
        session.Send(CMDClient::GUILD_MEMBER, list);
    }
}

/// Whoever goes is told, and the rest see one member fewer.
void Part(Game& game, Guild& guild, int64_t id) {
    // Member pointers taken before this call must not be read after it, because the erase shifts
    // the entries.
    std::erase_if(guild.members, [id](const Member& member) { return member.id == id; });
    if (Character* gone = game.FindCharacter(id)) {
        ShowGuildName(game, *gone, nullptr);
    }
    // Sent by id, because whoever has gone is no longer among the members that TellRecord goes
    // through.
    game.SendTo(id, CMDClient::EXIT_GUILD);
    TellRecord(game, guild);
}

void Leave(Session& session) {
    Member* me = nullptr;
    Guild* guild = Mine(session, me);
    if (!guild) {
        return;
    }
    // Keeps the rule that a guild has a leader. They can hand the position over first, or disband
    // the guild.
    if (me->position == Leader) {
        return session.Notice("Bang chủ không thể rời Bang Hội");
    }
    // Written while the player is still a member, so that the entry carries their position and not
    // 0.
    Write(session.game, *guild, GuildLogType::EXIT_GUILD, session.Me());
    Part(session.game, *guild, session.Id());
    // Only leaving of one's own accord starts the wait; Kick and Disband do not set it. Apply and
    // AnswerInvitation check it, Create does not.
    session.Me().State<Departure>().leftAt = session.game.Now();
}

void Kick(Session& session, const PBLong& target) {
    Game& game = session.game;
    Guild* guild = Officers(session);
    if (!guild) {
        return;
    }
    const Member* me = guild->Find(session.Id());
    const Member* them = guild->Find(target.Value);
    const Character* character = game.FindCharacter(target.Value);
    if (!them || !character) {
        return session.Notice("Người chơi không ở trong Bang Hội");
    }
    // The leader may remove anyone but themselves. A deputy may remove only plain members and
    // elders, which rules out the leader, other deputies and the deputy's own entry.
    const bool outranks =
        me->position == Leader ? them->id != me->id : them->position == Plain || them->position == Elder;
    if (!outranks) {
        return session.Notice("Bạn không có quyền làm việc này");
    }
    Write(game, *guild, GuildLogType::KICK_PLAYER, session.Me(), {character->main.Name});
    Part(game, *guild, target.Value);
    SendMembers(session);
}

void Disband(Session& session) {
    Game& game = session.game;
    Guild* guild = MineIf(session, {Leader});
    if (!guild) {
        return;
    }
    // The members have to be told and their names cleared while the guild still exists; the erase
    // at the end leaves `guild` pointing at something else.
    TellAll(game, *guild, CMDClient::GUILD_DISBAND, {guild->name});
    for (const Member& member : guild->members) {
        if (Character* character = game.FindCharacter(member.id)) {
            ShowGuildName(game, *character, nullptr);
        }
    }
    // Copied out because erase_if moves guilds while it compares them; reading `guild->id` inside
    // the test could then give another guild's id.
    const int32_t id = guild->id;
    std::erase_if(World(game).guilds, [id](const Guild& other) { return other.id == id; });
}

// `Key` is the new position and `Value` the character's id.
void ChangePosition(Session& session, const PBIntLong& change) {
    Game& game = session.game;
    Guild* guild = MineIf(session, {Leader});
    if (!guild) {
        return;
    }
    Member* them = guild->Find(change.Value);
    const Character* character = game.FindCharacter(change.Value);
    // The leader cannot change their own position, so they step down only by naming a successor.
    if (!them || !character || them->id == session.Id()) {
        return session.Notice("Người chơi không ở trong Bang Hội");
    }
    // A range test works because the four positions are numbered 1 to 4 without a gap.
    if (change.Key < Leader || change.Key > Elder) {
        return session.Notice("Chức vụ không hợp lệ");
    }
    them->position = change.Key;
    TellAll(game, *guild, CMDClient::CHANGE_PERMISSION_GUILD, {change.Key, them->id});
    if (change.Key == Leader) {
        // A guild has one leader: the one who hands it over steps down.
        guild->Find(session.Id())->position = Plain;
        TellAll(game, *guild, CMDClient::CHANGE_PERMISSION_GUILD, {Plain, session.Id()});
    }
    // Comes after a handover, so the entry then shows the former leader as Plain, the position
    // they hold by now.
    Write(game, *guild, GuildLogType::CHANGE_TYPE_MEMBER, session.Me(), {character->main.Name});
    TellRecord(game, *guild);
}

void EditSlogan(Session& session, const PBString& slogan) {
    Guild* guild = Officers(session);
    if (!guild) {
        return;
    }
    if (!UtilityCode::CheckLengthString(slogan.Value, 1, SloganLongest)) {
        return session.Notice("Thông báo giới hạn từ 1 đến 150 ký tự");
    }
    guild->slogan = slogan.Value;
    Write(session.game, *guild, GuildLogType::EDIT_GUILD, session.Me());
    TellAll(session.game, *guild, CMDClient::EDIT_GUILD_SLOGAN, {guild->slogan});
}

/// Gold from the bag becomes guild coins and experience, one for one.
void Contribute(Session& session, const PBLong& amount) {
    Game& game = session.game;
    Member* me = nullptr;
    Guild* guild = Mine(session, me);
    if (!guild) {
        return;
    }
    // A negative amount would lower the fund, the experience and the member's contribution below.
    if (amount.Value < 1) {
        return session.Notice("Giá trị nhập không hợp lệ");
    }
    if (!Bag::Take(game, session.Me(), Currency::Gold, amount.Value)) {
        return;
    }
    guild->coins += amount.Value;
    guild->exp += amount.Value;
    // `me` is still good here because nothing since Mine has added or removed a member.
    me->contribution += amount.Value;
    Write(game, *guild, GuildLogType::DONG_GOP, session.Me(), {std::to_string(amount.Value)});
    // Carries the fund's new total, not the amount that was given.
    TellAll(game, *guild, CMDClient::UPGRADE_GUILD_GOLD, {guild->coins});
    session.Notice("Đóng góp thành công");
}

void LevelUp(Session& session) {
    Game& game = session.game;
    Guild* guild = Officers(session);
    if (!guild) {
        return;
    }
    // `row` is the present level, which sets the costs; `next` is the level to reach, which sets
    // the new room. At level 2 these are row indexes 1 and 2. No next row means the guild is at
    // the top.
    const JsonGuidInfo* row = RowAt(Levels(game), guild->level - 1);
    const JsonGuidInfo* next = RowAt(Levels(game), guild->level);
    if (!row || !next) {
        return session.Notice("Bang Hội của bạn đã đạt cấp độ tối đa!");
    }
    if (guild->exp < row->expRequire) {
        return session.Notice("Bang Hội chưa đủ kinh nghiệm");
    }
    if (guild->coins < row->pointRequire) {
        return session.Notice("Quỹ Bang Hội không đủ");
    }
    guild->coins -= row->pointRequire;
    // Only the requirement is subtracted: 2000 experience against a requirement of 1800 leaves 200
    // for the next level. One request raises one level, even if more could be paid for.
    guild->exp -= row->expRequire;
    ++guild->level;
    Write(game, *guild, GuildLogType::GUILD_UP_LEVEL, session.Me());
    TellAll(game, *guild, CMDClient::GUILD_UP_LEVEL, {guild->level, next->maxMember, guild->coins});
}

/// The position of the catalogue's row for that technique and level, or -1.
int32_t TechRow(Game& game, int32_t techId, int32_t level) {
    const auto& rows = Techniques(game);
    // The index returned counts from 0; callers add 1 before they store or send it.
    for (int32_t position = 0; position < std::ssize(rows); ++position) {
        if (rows[position].techId == techId && rows[position].level == level) {
            return position;
        }
    }
    return -1;
}

void OpenTech(Session& session, const PBInt& slot) {
    Game& game = session.game;
    Guild* guild = Officers(session);
    if (!guild) {
        return;
    }
    // The range has to be checked before the slot serves as an index into GuildTechSlotLevels
    // below. A slot that is already open is refused here too, so it is not paid for twice or set
    // back to level 1.
    if (slot.Value < 1 || slot.Value > std::ssize(GuildTechSlotLevels) || guild->techs.contains(slot.Value)) {
        return session.Notice("Không thể mở Nội Tại này");
    }
    if (guild->level < GuildTechSlotLevels[slot.Value - 1]) {
        return session.Notice("Bang Hội chưa đủ cấp độ");
    }
    // The slot's number doubles as the technique's id: slot 3 opens technique 3 at level 1.
    const int32_t row = TechRow(game, slot.Value, 1);
    if (row < 0) {
        return session.Notice("Không thể mở Nội Tại này");
    }
    // Paid in diamonds from the officer's own bag, whereas upgrades are paid from the guild's
    // fund.
    if (!Bag::Take(game, session.Me(), Currency::Diamond, Config::priceOpenGiaTocCongNghe)) {
        return;
    }
    guild->techs[slot.Value] = row + 1;
    Write(game, *guild, GuildLogType::UNLOCK_TECH, session.Me(), {TechName(Techniques(game)[row])});
    TellAll(game, *guild, CMDClient::OPEN_NEW_TECH, {slot.Value, row + 1});
}

/// Paid from the fund whether or not it succeeds.
void UpgradeTech(Session& session, const PBInt& slot) {
    Game& game = session.game;
    Guild* guild = Officers(session);
    if (!guild) {
        return;
    }
    const auto open = guild->techs.find(slot.Value);
    // Null when the slot has not been opened or its stored position has no row. `next` then stays
    // -1, and the test below refuses with the same notice as for a technique at its top.
    const GuildTechInfo* row = open == guild->techs.end() ? nullptr : RowAt(Techniques(game), open->second - 1);
    const int32_t next = row ? TechRow(game, row->techId, row->level + 1) : -1;
    if (!row || next < 0 || row->level >= GuildTechTopLevel) {
        return session.Notice("Nội Tại đã đạt cấp tối đa");
    }
    if (guild->coins < row->pointUpLevel) {
        return session.Notice("Quỹ Bang Hội không đủ");
    }
    guild->coins -= row->pointUpLevel;
    const std::string name = TechName(*row);
    // The chance, like the cost, comes from the row held now: going from level 3 to 4 uses the
    // numbers of level 3.
    if (game.Chance(row->rateUpgrade)) {
        open->second = next + 1;
        Write(game, *guild, GuildLogType::UPGRADE_TECH_SUCCESS, session.Me(), {name});
        TellAll(game, *guild, CMDClient::GUILD_TECH_UP_LEVEL, {slot.Value, next + 1});
    } else {
        Write(game, *guild, GuildLogType::UPGRADE_TECH_FAIL, session.Me(), {name});
        session.Notice("Nâng cấp thất bại");
    }
    // Sent after either outcome, since the fund has fallen in both.
    TellAll(game, *guild, CMDClient::UPGRADE_GUILD_GOLD, {guild->coins});
}

void SendLog(Session& session) {
    Member* me = nullptr;
    if (const Guild* guild = Mine(session, me)) {
        session.Send(CMDClient::GUILD_LOG_INFO, {guild->log});
    }
}

void Invite(Session& session, const PBLong& target) {
    Game& game = session.game;
    Guild* guild = Officers(session);
    if (!guild) {
        return;
    }
    if (!game.FindPlayer(target.Value)) {
        return session.Notice("Người chơi không online");
    }
    if (GuildOf(game, target.Value)) {
        return session.Notice("Người chơi đã có Bang Hội");
    }
    // Inviting the same player again adds no second entry, but the message is sent once more.
    if (std::ranges::find(guild->invited, target.Value) == guild->invited.end()) {
        guild->invited.push_back(target.Value);
    }
    game.SendTo(target.Value, CMDClient::MASTER_INVITE_JOIN_GUILD, {guild->id, session.Me().main.Name});
    session.Notice("Đã gửi lời mời vào Bang Hội");
}

/// An invitation is taken as an application that its guild has already accepted; only the invited may take it.
void AnswerInvitation(Session& session, const PBIntBool& answer) {
    Game& game = session.game;
    Guild* guild = GuildById(game, answer.Value1);
    // The invitation is used up by either answer, and the number erased shows whether there was
    // one. The null test must stay on the left, because the right side reads the guild.
    if (!guild || std::erase(guild->invited, session.Id()) == 0) {
        return session.Notice("Lời mời không còn nữa");
    }
    if (!answer.Value2) {
        return;
    }
    // Checked again, since the player may have joined or founded a guild after the invitation was
    // sent.
    if (GuildOf(game, session.Id())) {
        return session.Notice("Bạn đã có Bang Hội");
    }
    if (IsWaitingToRejoin(session)) {
        return;
    }
    if (IsFull(game, *guild)) {
        return session.Notice("Không thể gia nhập Bang Hội này");
    }
    // No notice is needed here: Admit sends the newcomer the guild's record.
    Admit(game, *guild, session.Me());
}

} // namespace

void AddGuildRules(Rules& rules) {
    // A scripted player shows its guild from its first step on, before anyone has asked about guilds.
    rules.onJoin.push_back([](Session& session, InfoMapToPlayerJoinPB& /*map*/) {
        if (session.Me().isScripted) {
            // Called only for its side effect of founding the scripted players' guild; later calls
            // find it done.
            World(session.game);
        }
    });
    rules.On(Request::GetMyGuild, SendMine);
    rules.On(Request::SearchListGuild,
             [](Session& session) { session.Send(CMDClient::SEARCH_GUILD, AllGuilds(session.game)); });
    rules.On(Request::SearchListGuildByName, [](Session& session, const PBString& name) {
        session.Send(CMDClient::SEARCH_GUILD, AllGuilds(session.game, name.Value));
    });
    rules.On(Request::CreateNewGuild, Create);
    rules.On(Request::PlayerSendJoinGuild,
             [](Session& session, const PBInt& guild) { Apply(session, GuildById(session.game, guild.Value)); });
    // The player may also apply through any member of a guild. If that character has none, Apply
    // receives null and says so.
    rules.On(Request::PlayerJoinGuildByPlayerId,
             [](Session& session, const PBLong& member) { Apply(session, GuildOf(session.game, member.Value)); });
    rules.On(Request::CancelRequestJoinGuild, [](Session& session, const PBInt& guild) {
        if (Guild* applied = GuildById(session.game, guild.Value)) {
            // Needs no check of rights, since it can remove only the sender's own application.
            std::erase(applied->applicants, session.Id());
        }
    });
    rules.On(Request::ListGuildMemberWait, SendApplicants);
    rules.On(Request::MasterAcceptJoinGuild,
             [](Session& session, const PBLong& applicant) { Review(session, applicant.Value, true); });
    rules.On(Request::MasterDenyJoinGuild,
             [](Session& session, const PBLong& applicant) { Review(session, applicant.Value, false); });
    rules.On(Request::ListGuildMember, SendMembers);
    rules.On(Request::ExitGuildMember, Leave);
    rules.On(Request::KickGuildMember, Kick);
    rules.On(Request::DisbandGuild, Disband);
    rules.On(Request::SetChucVuNguoiChoi, ChangePosition);
    rules.On(Request::PlayerEditSlogan, EditSlogan);
    rules.On(Request::PlayerCongHien, Contribute);
    rules.On(Request::GuildUpLevel, LevelUp);
    rules.On(Request::PlayerOpenNewTech, OpenTech);
    rules.On(Request::PlayerUpgradeTech, UpgradeTech);
    rules.On(Request::ListGuildHistoryLog, SendLog);
    rules.On(Request::MasterInviteGuildMember, Invite);
    rules.On(Request::AcceptInviteJoinGuild, AnswerInvitation);
}

} // namespace solvarin::sandbox
