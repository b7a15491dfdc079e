/*
 * Feeds the game's state with server messages and direct calls, then checks what listeners are
 * told and what the state holds afterwards. Several tests write each notice as a text line into
 * `heard` and compare the whole list, so the order and the number of notices count as much as
 * their values. Updates about me and about another player go through the same calls, and the id
 * alone tells them apart. The listeners have to be added before the messages arrive, as the tests
 * replay nothing to them.
 */
#include "characters/PlayerManager.hpp"
#include "core/PlayerEvents.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/UiHub.hpp"
#include "world/state/ChatSystem.hpp"
#include "world/state/GuildState.hpp"
#include "world/state/PartyState.hpp"
#include "world/state/PkState.hpp"
#include "world/state/ProgressState.hpp"
#include "world/state/TradeState.hpp"

#include <algorithm>

namespace solvarin {
namespace {

using namespace CMDClient;
using WorldStateTest = WorldFixture;

constexpr std::int64_t FriendId = 100002;

TEST_F(WorldStateTest, MyStatsReachTheSheetThenHpThenMana) {
    WorldHub& hub = Game().Hub();
    // The listeners are added in the reverse of the order that is expected below, so "sheet, hp,
    // ki" cannot come from the order of subscription.
    hub.AddSubUpdateMyMana(
        {&observer, [this](auto now, auto most) { heard.push_back(fmt::format("ki {}/{}", now, most)); }});
    hub.AddSubUpdateMyHp(
        {&observer, [this](auto now, auto most) { heard.push_back(fmt::format("hp {}/{}", now, most)); }});
    hub.AddSubUpdateMyProperties({&observer, [this] { heard.push_back("sheet"); }});

    // This update about somebody else must stay silent: `heard` is compared whole, so a second
    // "sheet" would fail the test.
    Game().Me().SetUpdateMyProperties({.Id = FriendId, .Props = {{1, 500}}});
    // The properties come as pairs of key and value. Keys 1 and 2 turn up as "hp 70/90", 3 and 4
    // as "ki 5/8", and 22 as the move speed of 1500.
    Game().Me().SetUpdateMyProperties({.Id = MyId, .Props = {{24, 9}, {1, 70}, {2, 90}, {3, 5}, {4, 8}, {22, 1500}}});

    EXPECT_EQ(heard, (Lines{"sheet", "hp 70/90", "ki 5/8"}));
    const MyPlayerProperties& me = Game().Me().GetMyProperties();
    EXPECT_EQ(me.MoveSpeed, 1500);
    // Both the class and its base have a `MoveSpeed`. The unqualified name above reads the derived
    // one, and the base's own stays at 0, so code that holds me as a plain `PlayerProperties`
    // reads a different value.
    EXPECT_EQ(me.PlayerProperties::MoveSpeed, 0);
}

TEST_F(WorldStateTest, ExperienceAimsAtTheNextLevelWhileTheTableHasOne) {
    ProvideCatalogue("levelup_info",
                     R"([{"level": 1, "exp": 10, "des": "Mầm"}, {"level": 2, "exp": 50, "des": "Cây"}])");
    const auto note = [this](const Struct_UpdateExp& exp) {
        heard.push_back(fmt::format("{}/{} {}>{}", exp.ExpCurrent, exp.ExpMax, exp.TitleCurrent, exp.TitleNext));
    };
    Game().Hub().AddSubUpdateMyExp({&observer, note});

    Game().Me().UpdateExpPlayer({.Id = FriendId, .currentValue = 3});
    Game().Me().UpdateExpPlayer({.Id = MyId, .currentValue = 20});
    // `CallSubUpdateMyExp` repeats the last experience, 20, for each level. Level 1 finds the
    // second row, which gives 50 and "Cây" as the next title. Level 2 has no row after it, so the
    // next title becomes "Chưa mở" while the maximum is still 50. Level 999 has no row at all: the
    // number stands in for the title and the current 20 serves as the maximum.
    for (const int level : {1, 2, 999}) {
        Game().Me().GetMyProperties().PlayerLevel = level;
        Game().Me().CallSubUpdateMyExp(true);
    }
    EXPECT_EQ(heard, (Lines{"20/50 >", "20/50 Mầm>Cây", "20/50 Cây>Chưa mở", "20/20 999>Chưa mở"}));
}

TEST_F(WorldStateTest, APartyFollowsItsMembersAndIsGoneWithoutARecord) {
    const auto note = [this](const PartyInfo& party, bool leads) {
        // The list is replaced, not added to, so it shows the party as of the latest notice only.
        heard = {leads ? "leads" : "follows"};
        for (const PartyInfoCharacter& member : party.Friends) {
            heard.push_back(fmt::format("{} {}/{}", member.PlayerName, member.CurrentHp, member.MaxHp));
        }
    };
    Game().Hub().AddSub_InfoParty({&observer, note});
    PubSub::Scope(PlayerScope).Subscribe<ToDoiGiaiTanInfo>({&observer, [this] { heard = {"disbanded"}; }});
    const InfoCharacterPB me{.playerId = MyId, .Name = "Mây"};
    const InfoCharacterPB other{.playerId = FriendId, .Name = "Gió"};

    Receive(PLAYER_JOIN_TO_DOI, other);
    Receive(PLAYER_JOIN_TO_DOI, other);
    EXPECT_EQ(heard, (Lines{"leads", "Gió 0/1"}));

    // A full record replaces the party: its `masterId` makes me a follower, and the members keep
    // the order in which it lists them.
    Receive(INFO_TO_DOI, {.masterId = FriendId, .Friends = {other, me}});
    Game().Party().Call_UpdateMyHpPlayerParty(40, 80);
    Game().Party().Call_UpdateHpPlayerParty(FriendId, 5, 9);
    // A maximum of 0 means that none was sent: the hp drops to 4 and the 9 from the call before
    // stays.
    Game().Party().Call_UpdateHpPlayerParty(FriendId, 4, 0);
    EXPECT_EQ(heard, (Lines{"follows", "Gió 4/9", "Mây 40/80"}));

    Receive(REMOVE_PLAYER_TO_DOI, {FriendId});
    EXPECT_EQ(heard, (Lines{"follows", "Mây 40/80"}));

    // The same message without a record ends the party. That news goes out through `PubSub`, not
    // through the hub's party notice, and the pointer is null from then on.
    Receive(INFO_TO_DOI);
    EXPECT_EQ(heard, Lines{"disbanded"});
    EXPECT_EQ(Game().Party().GetPartyInfo(), nullptr);
}

TEST_F(WorldStateTest, AnotherPlayerOnTheMapTakesItsStatsAndBringsThemToTheParty) {
    Game().Players().AddPlayer(PlayerProperties(OtherCharacterPB{.Id = FriendId, .currentHp = 7, .maxHp = 900}));
    // The order matters: the stats reach the player on the map first, and the join that follows
    // copies them into the party. Key 1 sets the hp to 500, and since key 2 is not sent, the
    // maximum of 900 remains.
    Game().Me().SetUpdateMyProperties({.Id = FriendId, .Props = {{1, 500}, {3, 1}}});
    Receive(PLAYER_JOIN_TO_DOI, {.playerId = FriendId});

    const PartyInfoCharacter& member = Game().Party().GetPartyInfo()->Friends.at(0);
    EXPECT_EQ(member.CurrentHp, 500);
    EXPECT_EQ(member.MaxHp, 900);
}

TEST_F(WorldStateTest, OnlyMyOwnDuelRaisesItsFlags) {
    const Player& rival = Game().Players().AddPlayer(PlayerProperties(OtherCharacterPB{.Id = FriendId}));
    Game().Hub().AddSub_FlagPlayer({&observer, [this](int flag) { heard.push_back(std::to_string(flag)); }});

    // Neither side of this duel is me, so the rival's flag must not change even though the rival
    // is on my map.
    Game().Pk().Handle_PlayerAcceptPK({FriendId, FriendId + 1});
    EXPECT_EQ(rival.GetIdFlag(), PkFlag::Peace);

    Game().Pk().Handle_PlayerAcceptPK({FriendId, MyId});
    EXPECT_EQ(rival.GetIdFlag(), PkFlag::Duel);
    EXPECT_EQ(NoticeText("textNoticeTxt"), "Trận đấu bắt đầu");

    Game().Pk().Handle_RemoveStatePK({FriendId, MyId});
    EXPECT_EQ(rival.GetIdFlag(), PkFlag::DuelWon);
    EXPECT_EQ(heard, (Lines{"14", "16"}));
}

TEST_F(WorldStateTest, ATradeIsSeenFromMySideWithItsGoldApart) {
    const auto note = [this](const TradeOffer& mine, const TradeOffer& theirs) {
        // My offer is written first, so each notice adds two lines: mine, then the partner's.
        for (const TradeOffer* offer : {&mine, &theirs}) {
            heard.push_back(fmt::format("{} items, {} gold, {}", offer->items.size(), offer->gold, offer->isLocked));
        }
    };
    Game().Hub().AddSub_PlayerLockItemTrade({&observer, note});
    Ui().Hub().AddHandleActionTrade(
        {&observer, [this](TradeStep step) { heard.push_back(fmt::format("step {}", static_cast<int>(step))); }});
    Game().Players().AddPlayer(PlayerProperties(OtherCharacterPB{.Id = FriendId}));
    const TradeDataPB bothLocked{.Player1 = FriendId, .Player2 = MyId, .player1Lock = true, .player2Lock = true};

    LogCapture log;
    Receive(TRADE_DATA, bothLocked);
    EXPECT_EQ(heard, Lines{}) << "no trade is open";
    EXPECT_EQ(log.lines, Lines{"Offers of 0 pieces came with no trade open, and are ignored"});

    Receive(ACCEPT_TRADE, {FriendId});
    // Entry 5 is taken out of the items and becomes 1000 gold, which leaves one item. The partner
    // has not locked yet, so no step is announced.
    Receive(TRADE_DATA,
            {.Player1 = FriendId, .Player2 = MyId, .mapVatPham1s = {{5, 1000}, {10, 2}}, .player2Lock = true});
    EXPECT_EQ(heard, (Lines{"0 items, 0 gold, true", "1 items, 1000 gold, false"})) << "only my lock: no news";
    heard.clear();
    // Each record replaces both offers, so the item and the gold are gone again. The step follows
    // the offers, once both locks are on.
    Receive(TRADE_DATA, bothLocked);
    EXPECT_EQ(heard, (Lines{"0 items, 0 gold, true", "0 items, 0 gold, true", "step 1"}));

    Receive(CANCEL_TRADE);
    EXPECT_TRUE(Game().Trade().PartnersOffer().items.empty());
    EXPECT_FALSE(Game().Trade().IsOpen());
    heard.clear();
    Receive(TRADE_DATA, bothLocked);
    EXPECT_EQ(heard, Lines{});
}

TEST_F(WorldStateTest, ARealZeroFromTheServerIsApplied) {
    // With no guild loaded, a change of its gold must not create one.
    Receive(UPGRADE_GUILD_GOLD, {5});
    EXPECT_EQ(Game().Guild().GetGuild(), nullptr);

    Receive(GUILD_INFO, {.Id = 7, .Slogan = "Tiến lên", .guildGold = 900, .numberWaitJoin = 2});
    Receive(COLLECTION_BOOK, {{1, 2}});
    // Zero, an empty slogan and an empty book are values to store, not fields that were left out.
    // The text form omits fields at their defaults, so "{Id: 7}" proves in one comparison that
    // slogan, gold and waiting count were all reset.
    Receive(UPGRADE_GUILD_GOLD, {0});
    Receive(EDIT_GUILD_SLOGAN, {""});
    Receive(UPDATE_NUMBER_WAIT, {0});
    Receive(COLLECTION_BOOK, {});

    EXPECT_EQ(Codec::ToText<GuildInfoPBResponse>(*Game().Guild().GetGuild()), "{Id: 7}");
    EXPECT_TRUE(Game().Progress().ListSuuTam().empty());
}

TEST_F(WorldStateTest, BothChatLogsKeepTheNewestHundredLines) {
    ChatSystem& chat = Game().ChatSys();
    for (int line = 0; line < 102; ++line) {
        Receive(CHAT, {.playerId = FriendId, .Type = 2, .Content = std::to_string(line)});
        chat.AddNewChatSys(fmt::format("#{}", line));
    }
    ASSERT_EQ(chat.Messages().size(), 100);
    EXPECT_EQ(chat.Messages().front().Content, "2");
    EXPECT_EQ(chat.Messages().back().Content, "101");
    // The system log is one string. Each line put in carries a single '#', so counting that sign
    // counts the lines.
    EXPECT_EQ(std::ranges::count(chat.SystemLog(), '#'), 100);
    EXPECT_TRUE(chat.SystemLog().ends_with(":\n#101\n"));
}

TEST_F(WorldStateTest, AFloodOfChatReachesTheListsOnceAFrame) {
    Object list;
    // This hides the fixture's `heard` and keeps only the length of each list that was delivered.
    std::vector<std::size_t> heard;
    const Callback<std::vector<ChatPB>> hear(&list,
                                             [&](const std::vector<ChatPB>& lines) { heard.push_back(lines.size()); });
    Game().Hub().AddSub_ShowChat(hear);
    for (int line = 0; line < 5000; ++line) {
        Receive(CHAT, {.playerId = FriendId, .Type = 1, .Content = std::to_string(line)});
    }
    // Receiving only stores the lines; the listener is called from the engine's step. The 5000
    // messages thus cost one call, with the list already cut to `MaxLines`.
    EXPECT_TRUE(heard.empty());
    engine.Step(std::chrono::milliseconds(20));
    EXPECT_EQ(heard, std::vector<std::size_t>{ChatSystem::MaxLines});
    engine.Step(std::chrono::milliseconds(20));
    EXPECT_EQ(heard.size(), 1u) << "a frame without news";
    // `list` and `heard` are locals, so the callback that refers to them is taken off before they
    // go.
    Game().Hub().RemoveSub_ShowChat(hear);
}

} // namespace
} // namespace solvarin
