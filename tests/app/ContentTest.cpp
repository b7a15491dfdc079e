#include "app/Tables.hpp"
#include "core/Units.hpp"
#include "core/bundles/Resources.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemKinds.hpp"
#include "engine/Engine.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/sound/AudioClip.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"
#include "tests/engine/LogCapture.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

// These tests find their subjects in the packed content, so they cover whatever is added to it.
namespace solvarin {
namespace {

using testing::IsEmpty;

class Content : public testing::Test {
protected:
    Content() { Restart(); }

    void Restart() {
        engine.emplace();
        Assets::MountPacked();
        RegisterComponents(Service<ComponentRegistry>());
    }

    static std::vector<AssetData> All(AssetKind kind) {
        std::vector<AssetData> assets;
        for (const std::string& path : Assets::List("", kind)) {
            assets.push_back(Assets::Read(path, kind).value());
        }
        EXPECT_FALSE(assets.empty());
        return assets;
    }

    static std::string RootTag(const AssetData& xml) { return Element::Parse(xml.bytes, xml.source).tag; }

    std::optional<Engine> engine;
    LogCapture log;
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void CollectIncluded(const Element& element, std::set<std::string>& keys) {
    if (element.tag == "Include") {
        keys.insert(AssetPath::Key(element.Text("src")));
    }
    for (const Element& child : element.children) {
        CollectIncluded(child, keys);
    }
}

TEST(BuiltInResources, OpenedAheadTheyHoldWhatTheyHoldOpenedAtTheirFirstUse) {
    std::vector<std::vector<std::string>> lists;
    for (const bool ahead : {false, true}) {
        Engine engine;
        if (ahead) {
            Assets::BeginOpening();
        }
        EXPECT_TRUE(Assets::Exists("Scenes/Boot", AssetKind::Xml));
        lists.push_back(Assets::List("", AssetKind::Image));
        EXPECT_THAT(Assets::MountedNames(), IsEmpty());
    }
    EXPECT_FALSE(lists[0].empty());
    EXPECT_EQ(lists[0], lists[1]);
}

TEST_F(Content, EveryTemplateBuildsWithAllItsBindingsStylesAndSprites) {
    const std::vector<AssetData> documents = All(AssetKind::Xml);
    std::set<std::string> included;
    for (const AssetData& xml : documents) {
        CollectIncluded(Element::Parse(xml.bytes, xml.source), included);
    }
    for (const AssetData& xml : documents) {
        // What is included may need arguments, and is checked as a part of the templates that give them.
        if (included.contains(AssetPath::Key(xml.path))) {
            continue;
        }
        const std::string tag = RootTag(xml);
        if (tag == "Rig" || tag == "Outline" || xml.path.starts_with("Theme/") || xml.path.starts_with("Widgets/")) {
            continue;
        }
        Restart();
        Node& holder = Node::Create("holder");
        holder.SetActive(false);
        try {
            Templates::Instantiate(xml.path, &holder);
        } catch (const TemplateError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // A component may miss the world around it here. What counts is what names an asset or a line of a source.
    std::erase_if(log.lines, [](const std::string& line) {
        return !Contains(line, Assets::MissingMessage) && !Contains(line, ".xml:");
    });
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Content, EveryKindThatThePoolMakesHasItsTemplate) {
    for (const char* kind : {"PlayerHandler", "PetVisual", "EnemyHandle", "EnemyBossHandle", "UeThoVisual",
                             "RongThanVisual", "ItemDropOnGround", "BulletSkill", "ImpactSkill", "TextUp", "VeTinhObj",
                             "DayTroi", "TuChuong", "Thienxa", "CharacterBuffIcon"}) {
        EXPECT_NE(UtilityCode::GetUrlPrefab(kind), nullptr) << kind;
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Content, TheThemesColoursForTextsKeepTheLookTheTextsHadWithCodes) {
    const std::pair<const char*, const char*> colours[] = {
        {"lime", "#1FEF20"},        {"battleTitle", "#ECDF44"}, {"accountName", "#CF442F"}, {"missionOffer", "#C0570E"},
        {"requirement", "#18A621"}, {"bonus", "#0456FF"},       {"price", "#FF4118"},       {"unset", "#BDBDBD"},
        {"lit", "#F7DBA5"},         {"learnt", "#FFEB04"},      {"partyLevel", "#61B655"},  {"partyName", "#E23D14"},
        {"partyGuild", "#1E8BD8"},  {"partyPlayer", "#07FF07"}, {"solved", "#00FF00"},      {"gradeC", "#2CFF00"},
        {"gradeB", "#0C9CE7"},      {"gradeA", "#D500FF"},      {"gradeSSS", "#FFB400"},    {"chatWorld", "#FF0000"},
        {"chatNear", "#EC6B13"},    {"chatGuild", "#FFEB04"},   {"chatParty", "#00FF00"},   {"chatPrivate", "#FF33CC"},
        {"chatChannel", "#DE4118"}, {"chatSender", "#228BD5"},  {"chatOther", "#00CCFF"},   {"ink", "#633B18"},
        {"red", "#E70803"},         {"blue", "#0064DE"},        {"offer", "#FF1919"},       {"warning", "#FF4118"},
    };
    for (const auto& [name, code] : colours) {
        EXPECT_EQ(Templates::ThemeColor(name), *Color::Parse(code)) << name;
    }
}

TEST_F(Content, EveryRigAndOutlineDecodes) {
    for (const AssetData& xml : All(AssetKind::Xml)) {
        const std::string tag = RootTag(xml);
        EXPECT_TRUE(tag != "Rig" || Assets::Load<RigData>(xml.path)) << xml.path;
        EXPECT_TRUE(tag != "Outline" || Assets::Load<OutlineMaterial>(xml.path)) << xml.path;
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Content, EveryCatalogueIsAListOfRecordsWhoseKeysKeepOneType) {
    for (const AssetData& catalogue : All(AssetKind::Json)) {
        SCOPED_TRACE(catalogue.source);
        const Json rows = Json::Parse(catalogue.bytes);
        ASSERT_TRUE(rows.IsArray());
        std::map<std::string, char> shapes;
        for (const Json& row : rows.Elements()) {
            ASSERT_TRUE(row.IsObject());
            for (const auto& [key, value] : row.Members()) {
                const char first = value.Dump().front();
                const char shape = Contains("\"[{", {&first, 1}) ? first : '0';
                EXPECT_TRUE(value.IsNull() || shapes.emplace(key, shape).first->second == shape) << key;
            }
        }
    }
}

std::vector<Json> Rows(std::string_view catalogue) {
    const auto data =
        Assets::Read(fmt::format("Assets/AssetBundles/Resource/Json/{}.json", catalogue), AssetKind::Json);
    return Json::Parse(data.value().bytes).Elements();
}

template <class T>
std::int32_t Number(const Json& row, std::string_view key) {
    return row[key].As<T>();
}

// A row asks for its pictures and sounds by its ids as soon as it shows, and the game quietly shows nothing for one
// that is missing; so each id of these catalogues must find its asset.
TEST_F(Content, EveryPictureAndSoundThatARowNamesExists) {
    constexpr std::int32_t BasicAttack = 1;
    constexpr std::int32_t ActiveArt = 1;
    std::set<std::string> missing;
    const auto need = [&](bool found, std::string what) {
        if (!found) {
            missing.insert(std::move(what));
        }
    };
    const auto sound = [](std::string_view name) {
        return Assets::Exists<AudioClip>(fmt::format("Assets/AssetBundles/Resource/Sounds/fxatk/{}.mp3", name));
    };

    for (const Json& enemy : Rows("enemy_info")) {
        const std::int32_t skin = Number<std::int32_t>(enemy, "spin_id");
        need(Assets::Exists<RigData>(fmt::format("Assets/AssetBundles/Resource/Enemy/{}/SkeletonAsset.asset", skin)),
             fmt::format("the rig of monster skin {}", skin));
        need(UtilityCode::GetIconEnemy_Bundle(skin) != nullptr, fmt::format("the icon of monster skin {}", skin));
    }
    for (const Json& skill : Rows("skill_info")) {
        const std::int32_t type = Number<std::int32_t>(skill, "idCharacter");
        const std::int32_t index = Number<std::int32_t>(skill, "idSkill");
        need(UtilityCode::GetSpriteIconSkillInResource(type, index) != nullptr,
             fmt::format("skill icon {}_{}", type, index));
        need(Assets::Exists<Sprite>(fmt::format("IconNhanThuat/{}_{}_Off", type, index)),
             fmt::format("unlearnt skill icon {}_{}", type, index));
        const std::string cast =
            index == BasicAttack ? fmt::format("Combo{}", type) : fmt::format("Skill{}_{}", index, type);
        need(sound(cast), "the sound " + cast);
    }
    for (const Json& art : Rows("motatuyetki_json")) {
        const std::int32_t id = Number<std::int32_t>(art, "id");
        const bool active = Number<std::int32_t>(art, "type") == ActiveArt;
        const std::string icon = fmt::format("IconBiThuat/{}{}", active ? "ChuDong/spell" : "BiDong/passive", id);
        need(Assets::Exists<Sprite>(icon), icon);
        need(Assets::Exists<Sprite>(icon + "x"), icon + "x");
        need(!active || sound(fmt::format("ZSkill{}", id)), fmt::format("the sound ZSkill{}", id));
    }
    for (const Json& item : Rows("item_info")) {
        const std::int32_t id = Number<std::int32_t>(item, "id");
        if (TypeEquip{Number<std::int32_t>(item, "itemType")} == TypeEquip::ThuCuoi) {
            need(Assets::Exists<RigData>(fmt::format("@MountFly/{}/cuon_giay_SkeletonData", id)),
                 fmt::format("mount {}", id));
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Content, NoSoundClipsOrClicks) {
    constexpr int Loudest = 30000;
    constexpr int Seam = 600;
    for (const AssetData& sound : All(AssetKind::Sound)) {
        const std::vector<std::int16_t> samples = *AudioClip::Decode(sound)->Read();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max<int>(-lowest, highest), Loudest) << sound.path;
        EXPECT_LT(std::abs(samples.front() - samples.back()), Seam) << sound.path;
    }
}

} // namespace
} // namespace solvarin
