#include "app/Tables.hpp"
#include "core/Units.hpp"
#include "engine/Engine.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/sound/AudioClip.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"
#include "tests/engine/LogCapture.hpp"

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

TEST_F(Content, NoSoundClipsOrClicks) {
    constexpr int Loudest = 30000;
    constexpr int Seam = 600;
    for (const AssetData& sound : All(AssetKind::Sound)) {
        const std::vector<std::int16_t> samples = AudioClip::Decode(sound)->samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max<int>(-lowest, highest), Loudest) << sound.path;
        EXPECT_LT(std::abs(samples.front() - samples.back()), Seam) << sound.path;
    }
}

} // namespace
} // namespace solvarin
