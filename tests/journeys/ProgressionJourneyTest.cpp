/*
 * Plays the progression screens through taps and checks three sides of each step: the text on
 * show, the client's own state and the requests that reached the sandbox server. Most answers
 * arrive some frames after a tap, so the steps go tap, wait, then check; a check made straight
 * after the tap would read the old state. Where a new character or disciple falls short of what a
 * step asks, the test raises it on the server, which holds the records, and lets the client hear
 * of it. Cells in a list share a node name, so the helpers rename the wanted one for the length of
 * a tap.
 */
#include "characters/disciples/UeThoManager.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "core/Config.hpp"
#include "core/catalogues/DiscipleTables.hpp"
#include "progression/disciples/ItemSelectUeTho.hpp"
#include "progression/skills/UiNhanThuat.hpp"
#include "protocol/CMDClient.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/BtnAttackSkill.hpp"
#include "ui/widgets/cells/SkillIcons.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/Enemy.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::SizeIs;

/// The character's own progress, played by taps: potential points, skills and secret arts.
class ProgressionJourney : public Journey {
protected:
    // Each test starts with the window already open and half a second spent on its entrance. Those
    // that need the world or a fresh window close it through PopupCharacter/btnClose.
    void SetUp() override {
        EnterWorld("TienBo", 1);
        Tap("BtnShowPopup");
        Wait(500ms);
    }

    /// The points shown in strength, vitality, agility and intelligence.
    std::string PointsInStats() {
        // One string for four labels lets a single comparison prove both where points went and
        // that no other stat moved: "8 0 0 2" is eight in strength and two in intelligence.
        return fmt::format("{} {} {} {}", TextOf("txtPointSucManh"), TextOf("txtPointTheLuc"),
                           TextOf("txtPointNhanhNhen"), TextOf("txtPointCharka"));
    }

    /// Runs on the server for the local character.
    template <class Action>
    void OnServer(Action action) {
        // The id links the client's character to its session on the server. The session found is
        // used unchecked, so the character must already be in the world, which SetUp sees to.
        const std::int64_t me = Game().Me().GetMyProperties().GetPlayerID();
        Server().Run([&](sandbox::Game& game) { action(game, game.FindPlayer(me)->Me()); });
        // A few frames let the client take in whatever the action sent before the test taps on.
        Wait(3 * FrameTime);
    }

    /// In the village before a monster that nothing kills, which is the target.
    void FaceADummy() {
        const std::int64_t me = Game().Me().GetMyProperties().GetPlayerID();
        // The order matters: the monsters are cleared from session.room, so the room must be
        // joined first, and the dummy must come after the clearing or it would be removed with the
        // rest. It stands at the player's height, 300 to the side (2900 against 2600), and its id
        // is carried back out for the client's lookup.
        const std::int32_t dummy = Server().Run([&](sandbox::Game& game) {
            sandbox::Session& session = *game.FindPlayer(me);
            sandbox::Quieten(game);
            sandbox::Restore(game, session.Me());
            sandbox::JoinRoom(session, sandbox::Room{.mapId = 0}, sandbox::Spot{2600, 300});
            sandbox::RemoveMonsters(game, *session.room);
            return sandbox::SpawnMonster(game, *session.room, {.kind = 1, .patrols = false, .hp = 1'000'000},
                                         {2900, 300});
        });
        // The dummy exists on the server at once but on the client only after the map has loaded
        // and the monster was announced. Without both conditions the lookup below could find no
        // enemy to select.
        WaitUntil([&] { return Game().Map().readyToPlay && Game().Enemies().CheckExists(dummy); }, "the dummy");
        Wait(1500ms);
        Game().Enemies().GetEnemyByIdInMap(dummy)->OnEnemySelected();
    }

    /// What a label of the popups says, on show or not.
    static std::string Written(std::string_view name) {
        for (Label* label : Ui().GetPopupLayer().GetComponentsInChildren<Label>()) {
            if (label->GetNode().Name() == name) {
                return label->Text();
            }
        }
        // An unknown name gives an empty text, so a check for some part of it fails plainly
        // instead of crashing.
        return {};
    }

    /// Taps the disciple tab's portrait at that place in the row.
    void TapPortrait(std::size_t place) {
        // Only portraits on show count, so the place is the position in the visible row, from
        // zero: 1 is the second disciple.
        std::vector<ItemSelectUeTho*> cells =
            Ui().GetPopupLayer().GetComponentsInChildren<ItemSelectUeTho>(Search::ActiveOnly);
        // Place 1 needs at least two cells. A failure here leaves this helper only, not the test
        // that called it.
        ASSERT_GT(cells.size(), place);
        // The portraits share the name btnSelect, by which a tap could not tell them apart. The
        // borrowed name goes back right after the tap, or the next call would leave two nodes
        // called "wanted".
        cells[place]->GetNode().SetName("wanted");
        Tap("wanted");
        cells[place]->GetNode().SetName("btnSelect");
    }

    /// Taps the bar's button that holds the skill, and waits for its cooldown to show.
    void CastFromHud(std::int32_t skillId) {
        BtnAttackSkill* button = nullptr;
        // The bar is searched anew on every poll, because it may take up a newly assigned skill
        // only some frames after the window closes.
        WaitUntil(
            [&] {
                for (BtnAttackSkill* each :
                     Ui().GetNode().GetComponentsInChildren<BtnAttackSkill>(Search::ActiveOnly)) {
                    if (each->idskill == skillId) {
                        button = each;
                    }
                }
                return button != nullptr;
            },
            "the skill on the bar");
        // The button's own name is remembered here and restored at the end, so that later lookups
        // on the bar still find it.
        const std::string name = button->GetNode().Name();
        button->GetNode().SetName("wanted");
        // Has to be read before the tap: the cooldown is recognised only by the button's text
        // becoming different from this.
        const std::string before = TextOf("wanted");
        Tap("wanted/BtnActive");
        WaitUntil([&] { return TextOf("wanted") != before; }, "the cooldown");
        button->GetNode().SetName(name);
    }

    /// Taps the cell on show whose name reads `name`.
    template <class Cell>
    void TapCell(std::string_view name) {
        // The cell type picks the list and the name picks the entry, so skills, secret arts and a
        // disciple's skills are never mistaken for one another. Polling covers lists that are
        // still being filled.
        Cell* wanted = nullptr;
        WaitUntil(
            [&] {
                for (Cell* cell : Ui().GetPopupLayer().GetComponentsInChildren<Cell>(Search::ActiveOnly)) {
                    // The word template is required because the type of cell depends on the
                    // parameter; without it the angle bracket would be read as "less than".
                    if (cell->GetNode().Find("nameSkill")->template GetComponent<Label>()->Text() == name) {
                        wanted = cell;
                    }
                }
                return wanted != nullptr;
            },
            "the cell");
        wanted->GetNode().SetName("wanted");
        Tap("wanted/BtnClick");
        // The shared name of these cells is put back as a fixed word, so this helper suits only
        // cells whose node is called SkillIcon.
        wanted->GetNode().SetName("SkillIcon");
    }

    /// The secret arts of the grid, by name, with the level that each shows.
    static std::map<std::string, std::string> ArtsIn(Node& grid) {
        // Keyed by name, so two cells with the same name would count once and the total would fall
        // short of the catalogue.
        std::map<std::string, std::string> arts;
        for (ItemIconBiThuatUi* cell : grid.GetComponentsInChildren<ItemIconBiThuatUi>()) {
            Node& node = cell->GetNode();
            arts[node.Find("nameSkill")->GetComponent<Label>()->Text()] =
                node.FindByName("level")->GetComponent<Label>()->Text();
        }
        return arts;
    }
};

// Follows ten points through the popup. One strength point is worth 2 damage, so the preview opens
// at +2, shows +20 at the maximum of ten and, after two steps down, sends eight for a rise of 16.
TEST_F(ProgressionJourney, SpendsPotentialPointsWithThePreview) {
    Tap(Text("Tiềm năng"));
    WaitUntil([&] { return TextOf("txtPoint") == "10"; }, "the unspent points");
    // Noted before anything is spent, since the later check is on the difference and not on a
    // fixed figure.
    const std::string damage = TextOf("txtValueSatThuong");
    Tap("btnUpSucManh");
    EXPECT_EQ(TextOf("titlePopup"), "SỨC MẠNH");
    EXPECT_EQ(TextOf("txtSatThuong"), "+2");
    // The preview lists gains of the chosen stat alone; strength must not promise health.
    EXPECT_FALSE(Shows("txtHp"));
    Tap("_btnTangMax");
    EXPECT_EQ(TextOf("txtSatThuong"), "+20");
    Tap("_btnGiam");
    Tap("_btnGiam");
    EXPECT_EQ(TextOf("inputFieldValue"), "8");
    Tap("BtnSend");
    WaitUntil([&] { return TextOf("txtPoint") == "2"; }, "the points spent");
    EXPECT_EQ(PointsInStats(), "8 0 0 0");
    EXPECT_EQ(std::stoll(TextOf("txtValueSatThuong")), std::stoll(damage) + 16);

    // Points go into the stat chosen and no other.
    const std::string mana = TextOf("txtValueCharka");
    const std::string hp = TextOf("txtValueHp");
    Tap("btnUpCharka");
    // More than is left gets cut down to what is left: 50 typed with two points remaining becomes
    // 2, and the preview of +100 is for those two.
    Type("inputFieldValue", "50");
    EXPECT_EQ(TextOf("inputFieldValue"), "2");
    EXPECT_EQ(TextOf("txtMp"), "+100");
    Tap("BtnSend");
    WaitUntil([&] { return TextOf("txtPoint") == "0"; }, "the last points spent");
    EXPECT_EQ(PointsInStats(), "8 0 0 2");
    EXPECT_EQ(std::stoll(TextOf("txtValueCharka")), std::stoll(mana) + 2 * Config::RateTiemNangMp);
    EXPECT_EQ(TextOf("txtValueHp"), hp);
    // A request carries the points to add, not the new totals: the second has 0 for damage
    // although strength already stands at 8. The fields below also run in another order than
    // PointsInStats, with chakra third instead of fourth.
    const auto asked = Server().Requests(Request::SetPointLevelUp);
    ASSERT_THAT(asked, SizeIs(2));
    EXPECT_EQ(std::tie(asked[0].pointDamage, asked[0].pointHp, asked[0].pointChakra, asked[0].pointThanPhap),
              std::tuple(8, 0, 0, 0));
    EXPECT_EQ(std::tie(asked[1].pointDamage, asked[1].pointHp, asked[1].pointChakra, asked[1].pointThanPhap),
              std::tuple(0, 0, 2, 0));

    // With no points left the field opens at 0. Sending that brings the notice and no request,
    // which is why the count below is still two.
    Tap("btnUpTheLuc");
    EXPECT_EQ(TextOf("inputFieldValue"), "0");
    Tap("BtnSend");
    WaitFor(Text("Số lượng không hợp lệ!"));
    Tap("btnCloseThongBao");
    EXPECT_THAT(Server().Requests(Request::SetPointLevelUp), SizeIs(2));
}

// Takes a skill and then a secret art along the same road: upgrade to level 2, assign to a slot,
// cast from the bar. The skill is learned over time and hurried along by the quick upgrade, while
// the art rises once the question is answered.
TEST_F(ProgressionJourney, UpgradesAssignsAndCastsASkillAndASecretArt) {
    // Its second level asks for more than a new character has.
    OnServer([](sandbox::Game& game, sandbox::Character& me) { sandbox::RaiseToLevel(game, me, 6); });
    Tap(Text("Kĩ năng"));
    TapCell<ItemIconNhanThuatUI>("Cuồng Phong Chưởng");
    EXPECT_EQ(TextOf("PopupUpgradeSkill/txtLevel"), "1/10");
    Tap("btnUpgrade");
    // Zero means that no skill is being learned, so a value other than zero marks the start of the
    // lesson and the return to zero its end.
    WaitUntil([] { return Game().Skills().idSkillLearning != 0; }, "the lesson");
    WaitFor(Text("Còn"));
    // The whole seconds left: a step after 61 s, a minute.
    auto& page = *Ui().GetPopupLayer().GetComponentInChildren<UiNhanThuat>(Search::ActiveOnly);
    // Puts the countdown at 61'000 ms, just above a minute, so that a single frame crosses the
    // boundary. What remains is then a little under 61 s, which counts as 60 whole seconds, and
    // the part for zero seconds is left out of the text.
    page.SetTextTime(1, 1, 61'000);
    EXPECT_THAT(TextOf("timeNangCap"), testing::EndsWith("\nCòn 1 Phút 1 Giây "));
    RunFrame();
    EXPECT_THAT(TextOf("timeNangCap"), testing::EndsWith("\nCòn 1 Phút "));
    TapCell<ItemIconNhanThuatUI>("Cuồng Phong Chưởng");
    Tap("btnUpgradeNhanh");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return Game().Skills().idSkillLearning == 0; }, "the quick upgrade");
    // The popup is opened again from the cell so that the level read is the one after the upgrade.
    TapCell<ItemIconNhanThuatUI>("Cuồng Phong Chưởng");
    EXPECT_EQ(TextOf("PopupUpgradeSkill/txtLevel"), "2/10");
    Tap("btnGan");
    Tap("lisButtonSkill");
    WaitFor(Text("Gán Skill thành công"));

    Tap("btnCloseThongBao");
    Tap("btnNoiTai");
    TapCell<ItemIconBiThuatUi>("Đại Quang Ba");
    EXPECT_EQ(TextOf("PopupUpgradeSkill/txtLevel"), "1/10");
    Tap("btnUpgrade");
    Tap(Text("Đồng ý"));
    WaitUntil([this] { return Server().Requests(Request::SendUpgradeBiThuat).size() == 1; }, "the art's upgrade");
    TapCell<ItemIconBiThuatUi>("Đại Quang Ba");
    EXPECT_EQ(TextOf("PopupUpgradeSkill/txtLevel"), "2/10");
    Tap("btnGan");
    Tap("lisButtonSkill");
    WaitFor(Text("Gán Tuyệt Kĩ thành công"));
    Tap("btnCloseThongBao");
    // The window has to go before the skills can be tapped on the bar.
    Tap("PopupCharacter/btnClose");

    // The bar follows the slots, and each button casts what it now holds.
    const SkillProperties* skill = Game().Loadout().GetAllEquipSkill().ValueOr(0, nullptr);
    const SkillProperties* art = Game().Loadout().GetAllEquipBiThuat().ValueOr(0, nullptr);
    // An empty slot gives a null pointer, so both slots are checked before their levels are read.
    // Level 2 then shows that the slots hold the upgraded skill and art.
    ASSERT_TRUE(skill && art);
    EXPECT_EQ(skill->LevelSkill, 2);
    EXPECT_EQ(art->LevelSkill, 2);
    FaceADummy();
    CastFromHud(skill->IdSkill);
    // The first cast's pose holds the second back.
    Wait(2s);
    CastFromHud(art->IdSkill);
}

// Reads both grids whole before and after one art is upgraded on another page, so a change that
// fails to arrive and a change that strays to another art both show up.
TEST_F(ProgressionJourney, TheSecretArtsPageShowsEveryArtAndLightsThoseEquippedAsTheSkillsPageDoes) {
    Tap("btnBiThuat");
    Node& active = WaitFor("UiBiThuat/contentChuDong");
    Node& passive = *WaitFor("UiBiThuat").FindByName("contentBiDong");
    // Every art of the catalogue, in the grid of its kind; only the one that a new character has equipped is lit.
    std::map<std::string, std::string> activeArts = ArtsIn(active);
    std::map<std::string, std::string> passiveArts = ArtsIn(passive);
    const std::vector<BiThuatInfoJson>& catalogue = Ui().Catalogues().biThuatInfoJson();
    ASSERT_FALSE(catalogue.empty());
    // The two checks complete each other: the loop finds every catalogue name in its grid, and the
    // equal totals rule out cells that the catalogue does not have.
    EXPECT_EQ(activeArts.size() + passiveArts.size(), catalogue.size());
    for (const BiThuatInfoJson& art : catalogue) {
        // Type 1 belongs to the active grid and any other value to the passive one.
        EXPECT_EQ((art.type == 1 ? activeArts : passiveArts).count(art.name), 1u) << art.name;
    }
    EXPECT_EQ(activeArts.at("Đại Quang Ba"), "1/10");
    EXPECT_EQ(activeArts.at("Khiên Năng Lượng"), "0/10");

    // Upgraded and equipped on the skills page, the art shows its level on both pages.
    Tap(Text("Kĩ năng"));
    EXPECT_FALSE(Shows("UiBiThuat/contentChuDong"));
    Tap("btnNoiTai");
    TapCell<ItemIconBiThuatUi>("Đại Quang Ba");
    Tap("btnUpgrade");
    Tap(Text("Đồng ý"));
    WaitUntil([this] { return Server().Requests(Request::SendUpgradeBiThuat).size() == 1; }, "the art's upgrade");
    TapCell<ItemIconBiThuatUi>("Đại Quang Ba");
    Tap("btnGan");
    Tap("lisButtonSkill");
    WaitFor(Text("Gán Tuyệt Kĩ thành công"));
    Tap("btnCloseThongBao");
    // Checked on the skills page first, so that a later mismatch on the secret arts page points to
    // that page alone.
    EXPECT_EQ(ArtsIn(WaitFor("viewNoiTai/contentChuDong")).at("Đại Quang Ba"), "2/10");
    // The notice slides away over the tab, and takes the taps on its way.
    Wait(300ms);

    Tap("btnBiThuat");
    WaitFor("UiBiThuat/contentChuDong");
    EXPECT_FALSE(Shows("viewNoiTai"));
    // Just one entry of the expected map changes; comparing the whole maps then proves that every
    // other art kept its level.
    activeArts.at("Đại Quang Ba") = "2/10";
    // The grids are the nodes found at the start, so this also relies on the page being hidden and
    // shown again, not built anew, when tabs change.
    EXPECT_EQ(ArtsIn(active), activeArts);
    EXPECT_EQ(ArtsIn(passive), passiveArts);

    // A tap on an art opens its upgrade popup, as on the skills page.
    TapCell<ItemIconBiThuatUi>("Đại Quang Ba");
    EXPECT_EQ(TextOf("PopupUpgradeSkill/txtLevel"), "2/10");
}

// Keeps two ideas apart: the disciple that is chosen for viewing (lastDeTuSelected) and the one
// that is out (lastDeTuUsed). A tap on a portrait changes the first; only the summon button
// changes the second.
TEST_F(ProgressionJourney, SelectsSummonsAndRecallsADisciple) {
    Tap(Text("Đệ tử"));
    WaitFor("btnThuHoi");
    const std::vector<DeTuData>& mine = Ui().Disciples().deTuPBs();
    ASSERT_THAT(mine, SizeIs(2));
    EXPECT_NE(mine[0].quality, mine[1].quality);
    EXPECT_EQ(TextOf("txtName"), "Đệ tử Tiểu Phong");

    // The second one is chosen, called out in place of the first, and then called back.
    TapPortrait(1);
    WaitFor("btnTrieuHoi");
    EXPECT_EQ(Ui().Disciples().lastDeTuSelected, mine[1].id);
    EXPECT_EQ(TextOf("txtBac"), "Bậc 0");
    Tap("btnTrieuHoi");
    WaitUntil([&] { return Ui().Disciples().lastDeTuUsed() == mine[1].id; }, "the second one out");
    WaitFor("btnThuHoi");
    // Disciples on the map are looked up by their owner's player id, not by their own. The map
    // follows the list with a delay, hence a wait of its own.
    WaitUntil([&] { return Game().UeThos().GetUeTho(Game().Me().GetMyProperties().GetPlayerID()) != nullptr; },
              "the second one on the map");
    EXPECT_EQ(Server().Requests(Request::PlayerUseDeTu).back().Value, mine[1].id);

    Tap("btnThuHoi");
    WaitUntil([] { return Game().UeThos().Count() == 0; }, "the disciple called back");
    // The same request serves both ways: a disciple's id calls that one out, and 0 calls back
    // whichever is out.
    EXPECT_EQ(Server().Requests(Request::PlayerUseDeTu).back().Value, 0);
}

TEST_F(ProgressionJourney, CultivatesItsDiscipleAndDismantlesTheSpare) {
    Tap(Text("Đệ tử"));
    WaitFor("btnThuHoi");
    const std::int64_t first = Ui().Disciples().deTuPBs().at(0).id;
    // Fetches the record afresh on each call and returns a copy, so the waits below see every
    // update. It holds only while the first disciple is in the list.
    const auto shown = [first] { return *Ui().Disciples().Get_UeTho(first); };
    Tap(Text("Bồi dưỡng"));
    EXPECT_EQ(TextOf("txtCurBac"), "Bậc 0");
    EXPECT_EQ(TextOf("txtNextBac"), "Bậc 1");
    Tap("btnNangBac");
    WaitUntil([&] { return shown().levelThucTinh == 1; }, "the tier");
    // The record changes first and the label later; waiting for each in turn tells a lost answer
    // from a page that was not redrawn.
    WaitUntil([&] { return TextOf("txtCurBac") == "Bậc 1"; }, "the tier on the page");

    // A star comes at its rate; the clover doubles it.
    Tap(Text("Nâng sao"));
    const std::int32_t star = shown().star;
    EXPECT_EQ(TextOf("txtStarCur"), std::to_string(star));
    Tap("btnCoMayManNangSao");
    // A try may fail, so there are up to five, ending as soon as the star count differs from the
    // one noted above.
    for (int tries = 0; tries < 5 && shown().star == star; ++tries) {
        // The count before the tap makes each round wait for its own request and not be satisfied
        // by that of an earlier round.
        const std::size_t sent = Server().Requests(Request::PlayerNangSaoDeTu).size();
        Tap("btnNangSao");
        WaitUntil([&] { return Server().Requests(Request::PlayerNangSaoDeTu).size() > sent; }, "the try");
        Wait(300ms);
        // Not every try need leave a notice, but one left open would take the next tap on the
        // button.
        if (Shows("btnCloseThongBao")) {
            Tap("btnCloseThongBao");
        }
    }
    WaitUntil([&] { return shown().star == star + 1; }, "the star");
    WaitUntil([&] { return TextOf("txtStarCur") == std::to_string(star + 1); }, "the star on the page");

    Tap(Text("Nội tại"));
    // A copy of the old list, since the only thing known about the new abilities is that they
    // differ.
    const std::vector<std::int32_t> innates = shown().listNoiTai;
    Tap("btnTayNoiTai");
    Tap(Text("Đồng ý"));
    WaitUntil([&] { return shown().listNoiTai != innates; }, "new innate abilities");

    // The spare, which is not out, goes for cards.
    const DeTuData spare = Ui().Disciples().deTuPBs().at(1);
    TapPortrait(1);
    Tap(Text("Phân giải"));
    EXPECT_EQ(TextOf("txtPhanTach"), std::to_string(Config::numberPhanGiaiDeTuRate.at(spare.quality)));
    Tap("btnPhanTach");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return Ui().Disciples().deTuPBs().size() == 1; }, "the spare dismantled");
    EXPECT_EQ(Server().Requests(Request::PlayerTaiCheDeTu).back().Value, spare.id);
}

TEST_F(ProgressionJourney, AtTheLastTierAndStarNothingOfTheDiscipleStaysForTheNext) {
    // The first disciple has risen as far as it can; the second is new.
    const std::int64_t me = Game().Me().GetMyProperties().GetPlayerID();
    // The record is changed on the server and then sent, as the client learns of it only by
    // message. The number of rows in the tier table serves as the last tier: with that many rows
    // passed, no row is left to describe a next one.
    Server().Run([&](sandbox::Game& game) {
        sandbox::Session& session = *game.FindPlayer(me);
        DeTuPB& top = session.Me().disciples.front();
        top.levelThucTinh = static_cast<std::int32_t>(game.catalogues.Rows<ThucTinhReqData>("de_tu_thuc_tinh").size());
        top.Star = 10;
        session.Send(CMDClient::DE_TU_DATA, top);
    });
    Tap(Text("Đệ tử"));
    Tap(Text("Bồi dưỡng"));
    // The question mark stands in the place of a rate when there is no next tier; the upgrade
    // button goes with it.
    WaitUntil([&] { return TextOf("rateNangBac") == "?%"; }, "the last tier");
    EXPECT_FALSE(Shows("btnNangBac"));
    Tap(Text("Nâng sao"));
    EXPECT_EQ(TextOf("rateNangSao"), "Tỉ lệ thành công ?%");
    EXPECT_FALSE(Shows("txtNextInfo"));

    const DeTuData second = Ui().Disciples().deTuPBs().at(1);
    TapPortrait(1);
    WaitUntil([&] { return TextOf("txtStarCur") == std::to_string(second.star); }, "the second disciple");
    // What was hidden for the first disciple has to come back for the second, because the same
    // page shows both.
    EXPECT_TRUE(Shows("txtNextInfo"));
    EXPECT_TRUE(Shows("txtNangSaoItemReq"));
    EXPECT_EQ(TextOf("txtStarNextInfo"), std::to_string(second.star + 1));
    // The portrait was changed while the star page was open, so this proves that the tier page,
    // too, dropped the first disciple's last-tier look.
    Tap(Text("Nâng bậc"));
    EXPECT_EQ(TextOf("txtCurBac"), "Bậc 0");
    EXPECT_EQ(TextOf("txtNextBac"), "Bậc 1");
    EXPECT_TRUE(Shows("btnNangBac"));
    EXPECT_NE(TextOf("rateNangBac"), "?%");
}

TEST_F(ProgressionJourney, ReadsAndUpgradesItsDisciplesSkills) {
    Tap(Text("Đệ tử"));
    WaitFor("btnThuHoi");
    Tap(Text("Kĩ năng"));
    // A disciple of one star has one open place for an active secret art; the others open with stars.
    WaitFor(Text("Chưa học"));
    EXPECT_TRUE(Shows(Text("2 Sao để mở")));
    TapCell<ItemIconNhanThuatDeTuUI>("Liên Hoàn Khí Đạn");
    EXPECT_EQ(TextOf("PopupUpgradeSkill/txtLevel"), "1/10");
    // A disciple's skill opens the same upgrade popup as the character's, but without the button
    // to assign it to a slot.
    EXPECT_FALSE(Shows("btnGan"));
    Tap("btnUpgrade");
    // The next level asks for more than a new disciple has.
    WaitFor(Text("Cần đạt cấp"));
    const std::int64_t me = Game().Me().GetMyProperties().GetPlayerID();
    Server().Run([&](sandbox::Game& game) {
        sandbox::Session& session = *game.FindPlayer(me);
        // Raised on the first disciple, which is the one on show, and sent so that the client's
        // copy agrees with the server's.
        session.Me().disciples.front().Level = 20;
        session.Send(CMDClient::DE_TU_DATA, session.Me().disciples.front());
    });
    TapCell<ItemIconNhanThuatDeTuUI>("Liên Hoàn Khí Đạn");
    Tap("btnUpgrade");
    // Two, because the attempt refused for its level also reached the server; the second request
    // is the one that succeeds.
    WaitUntil([this] { return Server().Requests(Request::DeTuUpgradeSkill).size() == 2; }, "the upgrade");
    Wait(300ms);
    TapCell<ItemIconNhanThuatDeTuUI>("Liên Hoàn Khí Đạn");
    WaitUntil([&] { return TextOf("PopupUpgradeSkill/txtLevel") == "2/10"; }, "the second level");
}

// Opens the info page on the first disciple, then changes the portrait while the page is open: the
// figures must be redrawn and the item times asked for again with the new id.
TEST_F(ProgressionJourney, ReadsItsDisciplesInfoAndFollowsTheChoice) {
    Tap(Text("Đệ tử"));
    WaitFor("btnThuHoi");
    Tap(Text("Thông tin"));
    const DeTuData& first = Ui().Disciples().deTuPBs().at(0);
    WaitUntil([&] { return TextOf("txtHPBar") == fmt::format("{}/{}", first.currentHp(), first.maxHp()); },
              "the health bar");
    EXPECT_EQ(TextOf("txtPointSucManh"), std::to_string(first.pointDamage));
    EXPECT_EQ(TextOf("txtValueSatThuong"), std::to_string(first.GetChiSo(PlayerStats::CURRENT_DAMAGE)));
    // Further down the page, out of sight until scrolled to.
    EXPECT_THAT(Written("txtNoitai"), testing::HasSubstr("Tăng 5% sát thương cho chủ nhân"));
    EXPECT_THAT(Written("txtNoitai"), testing::HasSubstr("Lv. 50:"));
    EXPECT_THAT(TextOf("txtValueExp"), testing::HasSubstr(" / "));
    EXPECT_FALSE(Server().Requests(Request::GetTimeItemByDeTu).empty());

    const DeTuData second = Ui().Disciples().deTuPBs().at(1);
    TapPortrait(1);
    WaitUntil([&] { return TextOf("txtHPBar") == fmt::format("{}/{}", second.currentHp(), second.maxHp()); },
              "the second one's health");
    EXPECT_EQ(Server().Requests(Request::GetTimeItemByDeTu).back().Value, second.id);
}

// Holds both confirmations to one rule: the target is fixed when the question opens. Each half
// changes the chosen disciple between question and answer, and the request must still name the
// original target.
TEST_F(ProgressionJourney, AYesGoesToWhatWasShownWhenTheQuestionWasAsked) {
    // The character's own secret art, asked about while no disciple is chosen; one is chosen before the answer.
    Tap(Text("Kĩ năng"));
    Tap("btnNoiTai");
    TapCell<ItemIconBiThuatUi>("Đại Quang Ba");
    Tap("btnUpgrade");
    WaitFor(Text("Đồng ý"));
    // Set directly, because the open question stands between a tap and the portraits.
    Ui().Disciples().lastDeTuSelected = Ui().Disciples().deTuPBs().at(0).id;
    Tap(Text("Đồng ý"));
    WaitUntil([this] { return Server().Requests(Request::SendUpgradeBiThuat).size() == 1; }, "the character's art");
    // Had the target been read at the time of the answer, the request would have been this one,
    // for the disciple chosen meanwhile.
    EXPECT_TRUE(Server().Requests(Request::DeTuUpgradeSkillBiThuat).empty());
    // Clears the choice made by hand, so that the second half starts as a fresh window would.
    Ui().Disciples().lastDeTuSelected = DiscipleList::None;

    // The spare is asked about; the first is shown by the time of the answer, and stays.
    Tap("PopupCharacter/btnClose");
    Tap("BtnShowPopup");
    Tap(Text("Đệ tử"));
    WaitFor("btnThuHoi");
    // Both ids are taken now, while the list still has two entries; after the dismantling, place 1
    // is gone.
    const std::int64_t first = Ui().Disciples().deTuPBs().at(0).id;
    const std::int64_t spare = Ui().Disciples().deTuPBs().at(1).id;
    TapPortrait(1);
    Tap(Text("Bồi dưỡng"));
    Tap(Text("Phân giải"));
    Tap("btnPhanTach");
    WaitFor(Text("Đồng ý"));
    // Brings the first disciple onto the page while the question about the spare is still open.
    Ui().Disciples().Call_GetInfoDetu(first);
    Tap(Text("Đồng ý"));
    WaitUntil([this] { return !Server().Requests(Request::PlayerTaiCheDeTu).empty(); }, "the dismantling");
    EXPECT_EQ(Server().Requests(Request::PlayerTaiCheDeTu).back().Value, spare);
    WaitUntil([] { return Ui().Disciples().deTuPBs().size() == 1; }, "the spare gone");
    // The size alone would not tell which one went; the id proves that the first has stayed.
    EXPECT_EQ(Ui().Disciples().deTuPBs().at(0).id, first);
}

} // namespace
} // namespace solvarin
