/*
 * Packs small content folders with the real packer and checks the bundles through Assets, Bundle,
 * Atlas and libzip. A test writes sources under the fixture's root, packs them there, and mounts
 * the art bundle if it needs to load by path. The expectations cover sprite geometry, manifests,
 * error positions, repeatable output, lifetimes, partial reads, memory use and damaged files.
 * Content has to be written before the packer runs, since the tests load what it put out and not
 * the sources.
 */
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Bundle.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/sound/AudioClip.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

#include <malloc.h>
#include <zip.h>
#include <cstdlib>
#include <cstring>

namespace solvarin {
namespace {

namespace fs = std::filesystem;

/// Whether the heap's own count (`mallinfo2`) sees the blocks: a sanitizer's allocator keeps them its own way.
constexpr bool HeapIsCounted() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return false;
#else
    return true;
#endif
}
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the decoded pixels in memory, so that tests can look at single points and compare a whole
// picture with what Sprite::Image returns.
struct Picture : Bitmap {
    static constexpr AssetKind Kind = AssetKind::Image;
    static std::shared_ptr<Picture> Decode(const AssetData& data) { return std::make_shared<Picture>(data.ToBitmap()); }

    /// 0xRRGGBBAA at a point given in pixels from the pivot.
    std::uint32_t At(int x, int y) const {
        // The pivot is rounded to a whole pixel and y grows downwards. With width 22 and pivot
        // (21, 41), the point (-1, -1) is column 20 of row 40, so its bytes start at (40 * 22 +
        // 20) * 4 = 3600. Only the buffer's ends are checked: an x beyond the row's edge reads a
        // neighbouring row.
        const auto index = static_cast<std::size_t>((y + std::lround(pivotY)) * width + x + std::lround(pivotX)) * 4;
        return pixels.at(index) << 24 | pixels.at(index + 1) << 16 | pixels.at(index + 2) << 8 | pixels.at(index + 3);
    }
};

/// Runs the real packer on a content folder of the test's own, and reads the result as the client does.
class Packer : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view text) {
        ASSERT_TRUE(Files::Write(root / "content" / file, text, Files::Durability::Cache));
    }

    /// Returns what it complained of.
    std::string Run(const std::string& output = "out", const std::string& cache = "cache") {
        const fs::path program = Folders::PackedContent().parent_path() / "bin" / "solvarin-pack";
        // The command changes to the test's root first, so content, output, cache and errors are
        // all relative to it. Pointing XDG_CACHE_HOME there keeps runs from sharing a cache unless
        // they name the same one.
        const std::string command = fmt::format("cd '{}' && XDG_CACHE_HOME=\"$PWD/{}\" '{}' content {} 2>errors",
                                                root.string(), cache, program.string(), output);
        const bool succeeded = std::system(command.c_str()) == 0;
        const std::string errors = Files::Read(root / "errors").value();
        // The exit status and the error text must agree: a run succeeds exactly when it writes
        // nothing to stderr. Tests can therefore judge a run by the returned text alone.
        EXPECT_EQ(succeeded, errors.empty());
        return errors;
    }

    // The bundle file's name is in lower case while the mount name keeps its capital. A failed
    // pack leaves this function before mounting.
    void PackAndMount() {
        ASSERT_EQ(Run(), "");
        Assets::Mount("Art", std::make_shared<Bundle>(root / "out/bundles/apk-art"));
    }

    // Has to stay above root, whose initializer asks for the Folders service: members are built in
    // the order of their declaration.
    Engine engine;
    fs::path root = Service<Folders>().Data();
};

TEST_F(Packer, CutsASheetIntoSpritesThatKeepTheirPivots) {
    Write("bundles/Art/_defs.svg", R"(<svg><defs><rect id="tile" width="10" height="20"/></defs></svg>)");
    // The arm's tile ends at the group's own origin, so its pivot is the tile's lower right
    // corner. The ghost reuses the arm at half opacity, and the frame sets its box, border, scale
    // and pixels per unit itself.
    Write("bundles/Art/Parts.svg", R"svg(<svg viewBox="0 0 50 50" sheet="true" fill="#ff0000">
        <include href="_defs.svg"/>
        <g id="arm" transform="translate(30 30)"><use href="#tile" x="-10" y="-20"/></g>
        <g id="ghost" opacity="0.5"><use href="#arm"/></g>
        <g id="frame" box="0 0 10 20" border="1 2 3 4" scale="3" ppu="10"><use href="#tile"/></g>
    </svg>)svg");
    PackAndMount();

    // The loads in this test spell paths in different ways: this long form with a # before the
    // sprite, an @ path in lower case, and one with an extension. All must reach sprites of the
    // same sheet.
    const auto arm = Assets::Load<Picture>("Assets/AssetBundles/Resource/Art/Parts.spriteatlas#arm");
    ASSERT_TRUE(arm);
    // The 10 by 20 tile is drawn at twice its size with a margin of one pixel on each side: 2 * 10
    // + 2 = 22 and 2 * 20 + 2 = 42. The pivot is at 2 * 10 + 1 = 21 and 2 * 20 + 1 = 41, so (-1,
    // -1) is the tile's last pixel and (0, 0) is in the margin.
    EXPECT_THAT((std::array{arm->width, arm->height}), ElementsAre(22, 42));
    EXPECT_THAT((std::array{arm->pivotX, arm->pivotY}), ElementsAre(21, 41));
    EXPECT_EQ(arm->At(-1, -1), 0xff0000ff);
    EXPECT_EQ(arm->At(0, 0), 0u);
    // It lies outside the view box, where a translucent group is easily cut off.
    EXPECT_EQ(Assets::Load<Picture>("@art/parts/ghost")->At(-10, -10), 0x80000080);

    const auto frame = Assets::Load<Picture>("@Art/Parts/frame.png");
    // A sprite with a box has no margin and its pivot in the middle: 10 * 3 / 2 = 15 and 20 * 3 /
    // 2 = 30. Borders and pixels per unit grow with the scale too: 1 * 3 = 3, 4 * 3 = 12 and 10 *
    // 3 = 30.
    EXPECT_THAT(
        (std::array{frame->pivotX, frame->pivotY, frame->borderLeft, frame->borderBottom, frame->pixelsPerUnit}),
        ElementsAre(15, 30, 3, 12, 30));
    EXPECT_THAT(Assets::List("@Art/Parts", AssetKind::Image),
                ElementsAre("@Art/Parts/arm", "@Art/Parts/frame", "@Art/Parts/ghost"));
}

TEST_F(Packer, ManifestsMapManyPathsToOneSource) {
    Write("bundles/Art/_dot.svg", R"(<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="#FF0000"/></svg>)");
    Write("bundles/Art/_rig.xml", R"(<Rig id="${id}" size="${size=1}" title="${title:none}"/>)");
    // The ids stand for 1, 2 and 9. The group hands its source and size down to the asset inside
    // it, and the first alias goes through the second, which is declared after it: Chained leads
    // to Spare/9 and on to Dots/9.
    Write("bundles/Art/a.manifest.xml", R"(<Manifest>
        <Asset path="./Dots/{id}" ids="1-2 9" source="_dot.svg" colors="#ff0000=#0000ff"/>
        <Group source="_rig.xml" size="a&amp;b"><Asset path="@Art/{id}/Rig" ids="7"/></Group>
        <Alias path="./Chained" to="./Spare/9"/>
        <Alias path="./Spare" to="./Dots"/>
    </Manifest>)");
    PackAndMount();

    const auto dot = Assets::Load<Picture>("@Art/Dots/2");
    EXPECT_EQ(dot->At(0, 0), 0x0000ffffu);
    // Compares pointers, not pixels: Dots/2 and Dots/9 come from the same source with the same
    // colours, so they must be one shared asset.
    EXPECT_EQ(dot, Assets::Load<Picture>("@Art/Chained"));
    EXPECT_FALSE(Assets::Exists<Picture>("@Art/_dot"));
    const AssetData rig = Assets::Read("@Art/7/Rig.asset", AssetKind::Xml).value();
    // The id is filled in, the group's size wins over the default of 1 and is escaped again for
    // XML, and the placeholder with a colon passes through untouched.
    EXPECT_EQ(rig.bytes, R"(<Rig id="7" size="a&#38;b" title="${title:none}"/>)");
    // A leading dot stands for the bundle's root, not for the folder of the asset that holds the
    // path.
    EXPECT_EQ(rig.Resolve("./Dots/1"), "@Art/Dots/1");
}

TEST_F(Packer, NamesTheFileAndLineOfEveryFault) {
    // Each text puts its fault on the second line, which is why the check below can look for the
    // same line number in all of them. They are packed in one run, so the packer must carry on
    // after a fault to report the rest.
    const std::pair<std::string, std::string> faults[] = {
        {"open.xml", "<A>\n<B></A>"},
        {"twice.xml", "<A>\n<B x='1' x='2'/></A>"},
        {"comma.json", "[1,\n,2]"},
        {"link.svg", "<svg viewBox='0 0 1 1'>\n<use href='#nothing'/></svg>"},
        {"huge.svg", "\n<svg viewBox='0 0 9000 10'/>"},
        {"unset.svg", "<svg viewBox='0 0 1 1'>\n<g fill='${skin}'/></svg>"},
        {"note.sound.xml", "<Sound length='1'>\n<Notes>H4</Notes></Sound>"},
        {"source.manifest.xml", "<Manifest>\n<Asset path='x' source='absent.svg'/></Manifest>"},
        {"alias.manifest.xml", "<Manifest>\n<Alias path='x' to='y'/></Manifest>"},
        {"name.manifest.xml", "<Manifest>\n<Bundle name='../x'/></Manifest>"},
    };
    for (const auto& [file, text] : faults) {
        Write("builtin/" + file, text);
    }
    const std::string errors = Run();
    for (const auto& [file, text] : faults) {
        EXPECT_THAT(errors, HasSubstr(file + ":2: error"));
    }
}

TEST_F(Packer, IsDeterministicAndRewritesOnlyWhatChanged) {
    Write("bundles/Art/Dot.svg", R"(<svg viewBox="0 0 4 4"><circle r="3"/></svg>)");
    Write("bundles/Art/Hiss.sound.xml", R"(<Sound length="0.1"><Tone wave="noise"/></Sound>)");
    Write("bundles/Json/rows.json", "[]");
    Write("bundles/Old/rows.json", "[]");
    // The second run has its own output and its own cache, so equal results cannot come from
    // reusing the first run's work.
    ASSERT_EQ(Run() + Run("again", "another-cache"), "");
    const std::string versions = Files::Read(root / "out/bundles/Android.json").value();
    EXPECT_EQ(versions, Files::Read(root / "again/bundles/Android.json"));
    EXPECT_THAT(versions, HasSubstr(BundleFormat::Digest(Files::Read(root / "out/bundles/apk-art").value())));

    // The next run changes one bundle's source and removes another's. The version list must change
    // and the old bundle must go, while the art bundle's file keeps its time because it is not
    // written again.
    const auto written = fs::last_write_time(root / "out/bundles/apk-art");
    Write("bundles/Json/rows.json", "[1]");
    fs::remove_all(root / "content/bundles/Old");
    ASSERT_EQ(Run(), "");
    EXPECT_NE(versions, Files::Read(root / "out/bundles/Android.json"));
    EXPECT_EQ(written, fs::last_write_time(root / "out/bundles/apk-art"));
    EXPECT_FALSE(fs::exists(root / "out/bundles/apk-old"));
}

TEST_F(Packer, AMissingAssetIsLoggedOnceAndUnusedOnesAreReleased) {
    Write("bundles/Art/Dot.svg", R"(<svg viewBox="0 0 4 4"/>)");
    LogCapture log;
    EXPECT_FALSE(Assets::TryLoad<Picture>("@Art/Quiet"));
    // Nothing is mounted yet, so the first load gives null and the second one runs as well. Two
    // failures must leave one line in the log, and TryLoad before them none.
    EXPECT_FALSE(Assets::Load<Picture>("@Art/Dot") || Assets::Load<Picture>("@Art/Dot"));
    EXPECT_THAT(log.lines, ElementsAre("Missing asset: @Art/Dot"));

    PackAndMount();
    auto held = Assets::Load<Picture>("@Art/Dot");
    // Watches the asset without keeping it alive. The first UnloadUnused must spare it because
    // held still owns it; after the reset, the next one must let it go.
    const std::weak_ptr watched = held;
    Assets::UnloadUnused();
    EXPECT_EQ(held, Assets::Load<Picture>("@Art/Dot"));
    held.reset();
    Assets::UnloadUnused();
    EXPECT_TRUE(watched.expired());
    Assets::Unmount("ART");
    EXPECT_FALSE(Assets::Exists<Picture>("@Art/Dot"));
}

TEST_F(Packer, ASpriteReadsItsPixelsFromItsBundleWhenAskedEvenOnceTheBundleIsGone) {
    Write("bundles/Art/Dot.svg", R"(<svg viewBox="0 0 4 4"><circle r="3"/></svg>)");
    PackAndMount();
    const auto picture = Assets::Load<Picture>("@Art/Dot");
    const auto sprite = Assets::Load<Sprite>("@Art/Dot");
    ASSERT_TRUE(picture && sprite);
    // The sprite has not been asked for its pixels yet. With the bundle unmounted and its file's
    // name removed, it has to reach them through what it holds itself.
    Assets::Unmount("Art");
    fs::remove(root / "out/bundles/apk-art");

    const Pixels image = sprite->Image();
    ASSERT_EQ(image.width, picture->width);
    // One element of the image's data is a whole pixel of four bytes, while the picture counts
    // single bytes. The sizes must match before memcmp reads both buffers.
    EXPECT_EQ(image.data.size() * 4, picture->pixels.size());
    EXPECT_EQ(std::memcmp(image.data.data(), picture->pixels.data(), picture->pixels.size()), 0);
}

TEST_F(Packer, TheSpritesOfOneBundleAreUnpackedOnSeveralThreadsAtOnce) {
    constexpr int Count = 16;
    for (int index = 0; index < Count; ++index) {
        // The radii run from 10 to 10 + 3 * 15 = 55, so no two pictures are alike and a mix-up
        // between threads would show.
        Write(fmt::format("bundles/Art/Dot{}.svg", index),
              fmt::format(R"(<svg viewBox="0 0 120 120"><circle cx="60" cy="60" r="{}"/></svg>)", 10 + 3 * index));
    }
    PackAndMount();
    Atlas atlas;
    std::vector<Asset<Sprite>> sprites;
    for (int index = 0; index < Count; ++index) {
        sprites.push_back(Assets::Load<Sprite>(fmt::format("@Art/Dot{}", index)));
        ASSERT_TRUE(sprites.back());
        atlas.SlotOf(*sprites.back(), 0, false);
    }
    int painted = 0;
    // Pictures must arrive in the order in which SlotOf was called, because painted serves as the
    // index into sprites. It is a plain int, so the callback must not run on two threads at once.
    atlas.PaintUploads([&](const Atlas::Painted& picture) {
        ASSERT_FALSE(picture.failure);
        const Pixels image = sprites[painted++]->Image();
        // The picture itself within a frame of one pixel.
        ASSERT_EQ(picture.pixels.width, image.width + 2);
        for (int y = 0; y < image.height; ++y) {
            // Skips the frame's top row and left column. Rows are compared one by one because the
            // framed picture is two pixels wider than the image.
            const Pixels::Rgba* row = picture.pixels.data.data() + (y + 1) * picture.pixels.width + 1;
            ASSERT_EQ(std::memcmp(row, image.data.data() + y * image.width, image.width * sizeof(Pixels::Rgba)), 0);
        }
    });
    EXPECT_EQ(painted, Count);
}

TEST_F(Packer, AStoredEntryIsReadAPartAtATimeAndALongSoundStreams) {
    Write("bundles/Art/Wind.sound.xml", R"(<Sound length="5"><Tone wave="noise"/></Sound>)");
    Write("bundles/Art/Table.json", R"({"rows": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]})");
    PackAndMount();
    const Bundle bundle(root / "out/bundles/apk-art");
    EXPECT_FALSE(bundle.OpenParts(bundle.EntriesOf(AssetKind::Json).begin()->second)) << "compressed";

    const Bundle::Entry& entry = bundle.EntriesOf(AssetKind::Sound).begin()->second;
    const std::string whole = bundle.Read(entry).bytes;
    const AssetData::PartReader read = bundle.OpenParts(entry);
    ASSERT_TRUE(read);
    std::string part(20, '\0');
    // The offsets jump back and forth, so a read may not depend on the one before. The last leaves
    // three bytes for a part of 20: the reader must return 3, and substr cuts the expected text to
    // the same length.
    for (const std::size_t offset : {std::size_t{17}, std::size_t{0}, whole.size() / 2, whole.size() - 3}) {
        const std::size_t count = read(offset, part);
        EXPECT_EQ(part.substr(0, count), whole.substr(offset, 20)) << offset;
    }
    EXPECT_EQ(read(whole.size(), part), 0u);

    const auto wind = Assets::Load<AudioClip>("@Art/Wind");
    ASSERT_TRUE(wind && wind->Streams());
    const std::shared_ptr<const AudioClip::Samples> samples = wind->Read();
    ASSERT_EQ(samples->size(), wind->Length());
    const std::unique_ptr<AudioClip::Stream> stream = wind->OpenStream();
    AudioClip::Samples some(1000);
    const std::size_t middle = wind->Length() / 2;
    // A stream can start anywhere, counted in samples, and must give the same values as reading
    // the clip whole. Ten samples before the end, a request for 1000 returns 10.
    ASSERT_EQ(stream->Read(middle, some), some.size());
    EXPECT_TRUE(std::equal(some.begin(), some.end(), samples->begin() + static_cast<std::ptrdiff_t>(middle)));
    EXPECT_EQ(stream->Read(wind->Length() - 10, some), 10u);
}

TEST_F(Packer, ABundleKeepsItsIndexInAFewBlocks) {
    constexpr int Count = 500;
    for (int table = 0; table < Count; ++table) {
        Write(fmt::format("bundles/Art/Tables/A table with a long name that is one of many, number {}.json", table),
              fmt::format("[{}]", table));
    }
    ASSERT_EQ(Run(), "");
    const fs::path file = root / "out/bundles/apk-art";
    // An entry with nothing but its blob name set is enough for Read, which is how the index's own
    // size is found.
    const std::size_t indexBytes = Bundle(file).Read({.blob = BundleFormat::IndexEntry}).bytes.size();

    // The second count is taken while the opened object still lives, since it is destroyed only
    // after the return value is computed. The difference is thus what the object holds, without
    // what opening it used for a while.
    const auto heldBy = [](const auto& open) {
        const std::size_t before = mallinfo2().uordblks;
        const auto opened = open();
        return mallinfo2().uordblks - before;
    };
    // What libzip needs for the same file is measured by itself and subtracted below, which leaves
    // the share of Bundle's own index.
    const std::size_t archive = heldBy(
        [&] { return std::unique_ptr<zip, void (*)(zip*)>(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard); });
    const std::size_t bundle = heldBy([&] { return std::make_unique<Bundle>(file); });
    // The index itself, the keys, which are shorter, and 64 bytes for each entry: 1.66 times the index. With a tree's
    // node for each entry, it took 1.9 times as much, and with a block for each name as well, 2.5 times.
    EXPECT_LT(bundle - archive, 7 * indexBytes / 4) << indexBytes;

    // A hundred bundles stay open, so a bundle's file has no read buffer of its own (4 KiB): with its index, a small
    // one holds less than libzip's archive alone, opened by name.
    Write("bundles/Json/Alone.json", "[0]");
    ASSERT_EQ(Run(), "");
    const fs::path small = root / "out/bundles/apk-json";
    const std::size_t smallArchive = heldBy([&] {
        return std::unique_ptr<zip, void (*)(zip*)>(zip_open(small.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    });
    const std::size_t smallBundle = heldBy([&] { return std::make_unique<Bundle>(small); });
    // Where the heap is not counted, both figures may be zero, and a strict comparison would then
    // fail.
    if (HeapIsCounted()) {
        EXPECT_LT(smallBundle, smallArchive);
    }

    const Bundle opened(file);
    ASSERT_EQ(opened.EntriesOf(AssetKind::Json).size(), std::size_t{Count});
    // The index must be right as well as small. Keys are in lower case without the extension, and
    // number 7 must not be taken for 70 or 700-like names that begin the same way.
    const auto& seventh =
        opened.EntriesOf(AssetKind::Json).at("@art/tables/a table with a long name that is one of many, number 7");
    EXPECT_EQ(opened.Read(seventh).bytes, "[7]");
}

TEST_F(Packer, ADamagedBundleGivesTheRightPictureOrNone) {
    Write("bundles/Art/Dot.svg", R"(<svg viewBox="0 0 4 4"><circle r="3"/></svg>)");
    PackAndMount();
    const auto original = Assets::Load<Picture>("@Art/Dot");
    const std::string bytes = Files::Read(root / "out/bundles/apk-art").value();
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        std::string damaged = bytes;
        // Inverting all the bits changes the byte whatever it was. Each round starts from the
        // intact copy, so exactly one byte is wrong at a time.
        damaged[index] = static_cast<char>(~damaged[index]);
        ASSERT_TRUE(Files::Write(root / "damaged", damaged, Files::Durability::Cache));
        std::optional<Bitmap> read;
        try {
            const Bundle bundle(root / "damaged");
            read = bundle.Read(bundle.EntriesOf(AssetKind::Image).at("@art/dot")).ToBitmap();
        } catch (const std::exception&) {
            // An exception at any step, from opening the bundle to decoding the picture, is an
            // accepted outcome. A read that gets through must match the original in pixels and
            // pivot.
            continue;
        }
        EXPECT_EQ(read->pixels, original->pixels) << index;
        EXPECT_EQ(read->pivotX, original->pivotX) << index;
    }
}

} // namespace
} // namespace solvarin
