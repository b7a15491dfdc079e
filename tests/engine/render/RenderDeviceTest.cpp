#include "engine/render/RenderDevice.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/DrawList.hpp"

#include <SDL_opengl.h>
#include <SDL_video.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

namespace solvarin {
namespace {

using Rgba = Pixels::Rgba;

constexpr int Side = 64;

/// Rows of four colours, so that a texture coordinate that samples one row off shows.
Pixels Stripes() {
    constexpr Rgba Colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    Pixels pixels(16, 16, {});
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            pixels.At(x, y) = Colours[y % 4];
        }
    }
    return pixels;
}

/// What the process holds in memory of its own outside the heap, where the driver keeps its textures.
double MappedMiB() {
    std::ifstream maps("/proc/self/smaps");
    double kibibytes = 0;
    bool counts = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find('-') < line.find(' ')) {
            // An address range, its permissions, offset, device, inode and, for a file or the heap, a name.
            std::istringstream words(line);
            std::string field;
            int fields = 0;
            while (words >> field) {
                ++fields;
            }
            counts = fields == 5;
        } else if (counts && line.starts_with("Rss:")) {
            kibibytes += std::stod(line.substr(4));
        }
    }
    return kibibytes / 1024;
}

class RenderDeviceTest : public testing::Test {
protected:
    RenderDeviceTest() { Service<Window>().Open({.width = Side, .height = Side, .headless = true}); }

    /// The stripes at their size, at the left, and the last picture added over the right half.
    Pixels Shoot(const AtlasSlot& stripes, const AtlasSlot& last) {
        list.Begin({Side, Side});
        list.DrawSlot(stripes, {}, Rect::FromSize({4, 24}, {16, 16}), Colors::White, Colors::White);
        list.DrawSlot(last, {}, Rect::FromSize({Side / 2, 0}, {Side / 2, Side}), Colors::White, Colors::White);
        return device.Capture(list, Colors::Black, Side, Side);
    }

    Engine engine;
    Atlas atlas;
    DrawList list{atlas};
    RenderDevice device{Service<Window>().Native()};
};

TEST_F(RenderDeviceTest, ASharedPageHoldsOnlyTheColumnsAndRowsInUseAndKeepsWhatItHeldAsItGrows) {
    const AtlasSlot stripes = atlas.Add(Stripes());
    const Pixels first = Shoot(stripes, stripes);
    EXPECT_EQ(device.TextureBytes(), 4 * 256 * 256) << "a page starts with the fewest columns and rows";
    EXPECT_NE(first.At(12, 32), (Rgba{0, 0, 0, 255}));

    // The stripes take a shelf 24 rows tall, and each next shelf holds twenty pictures 202 columns wide and takes 208
    // rows: the columns in use reach 202, 1010 and then the page's width, and the rows 232, 440, 648 and then 1064.
    const struct {
        int pictures;
        std::size_t columns;
        std::size_t rows;
    } growths[] = {{1, 256, 256}, {4, 1024, 256}, {16, 4096, 512}, {20, 4096, 1024}, {40, 4096, 2048}};
    for (const auto& [pictures, columns, rows] : growths) {
        AtlasSlot last;
        for (int picture = 0; picture < pictures; ++picture) {
            last = atlas.Add(Pixels(200, 200, {0, 0, 255, 255}));
        }
        ASSERT_EQ(last.page, stripes.page);
        const Pixels shot = Shoot(stripes, last);
        EXPECT_EQ(device.TextureBytes(), 4 * columns * rows);
        EXPECT_EQ(shot.At(Side - 8, Side / 2), (Rgba{0, 0, 255, 255})) << columns << " x " << rows;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side / 2; ++x) {
                ASSERT_EQ(shot.At(x, y), first.At(x, y))
                    << "at " << x << ", " << y << " once " << columns << " x " << rows;
            }
        }
    }
}

TEST_F(RenderDeviceTest, AGrownPageLeavesNoneOfItsShorterTexturesWithTheDriver) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer keeps memory its own way";
#endif
#endif
    const AtlasSlot stripes = atlas.Add(Stripes());
    Shoot(stripes, stripes);
    const double before = MappedMiB();
    AtlasSlot last;
    for (int picture = 0; picture < 100; ++picture) {
        last = atlas.Add(Pixels(200, 200, {0, 0, 255, 255}));
        if (picture % 4 == 0) {
            Shoot(stripes, last);
        }
    }
    const Pixels shot = Shoot(stripes, last);
    ASSERT_EQ(last.page, stripes.page);
    ASSERT_EQ(device.TextureBytes(), std::size_t{4 * 4096 * 2048});
    EXPECT_EQ(shot.At(Side - 8, Side / 2), (Rgba{0, 0, 255, 255}));
    // The texture of 32 MiB; the shorter ones, of 1, 8 and 16 MiB, would stay if they were left drawn into.
    EXPECT_LT(MappedMiB() - before, 44);
}

TEST_F(RenderDeviceTest, TheWindowHasNoDepthBuffer) {
    const auto getIntegers = reinterpret_cast<void (*)(GLenum, GLint*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(getIntegers, nullptr);
    GLint depthBits = -1;
    getIntegers(GL_DEPTH_BITS, &depthBits);
    EXPECT_EQ(depthBits, 0);
}

TEST_F(RenderDeviceTest, APictureOfItsOwnGetsATextureOfItsSize) {
    const AtlasSlot stripes = atlas.Add(Stripes());
    const AtlasSlot big = atlas.Add(Pixels(1000, 700, {0, 0, 255, 255}));
    ASSERT_NE(big.page, stripes.page);
    const Pixels shot = Shoot(stripes, big);
    EXPECT_EQ(device.TextureBytes(), 4 * 256 * 256 + 4 * 1002 * 702);
    EXPECT_EQ(shot.At(Side - 8, Side / 2), (Rgba{0, 0, 255, 255}));
}

TEST_F(RenderDeviceTest, ABatchOfQuadsPaintsAllItsQuadsHoweverManyMoreThanTheLastFrame) {
    const AtlasSlot stripes = atlas.Add(Stripes());
    const AtlasSlot blue = atlas.Add(Pixels(16, 16, {0, 0, 255, 255}));
    ASSERT_EQ(blue.page, stripes.page);
    const Pixels first = Shoot(stripes, stripes);
    EXPECT_NE(first.At(Side - 8, Side / 2), (Rgba{0, 0, 255, 255}));

    // Each frame's last quad covers the right half; the quads before it, the left. Beyond 16,384 quads their corners
    // no longer have numbers of 16 bits.
    for (const int count : {3, 40, 1000, 20, 5000, 16384, 16385, 20000, 7}) {
        list.Begin({Side, Side});
        for (int quad = 1; quad < count; ++quad) {
            list.DrawSlot(stripes, {}, Rect::FromSize({4, 24}, {16, 16}), Colors::White, Colors::White);
        }
        list.DrawSlot(blue, {}, Rect::FromSize({Side / 2, 0}, {Side / 2, Side}), Colors::White, Colors::White);
        ASSERT_EQ(list.Batches().size(), 1u);
        ASSERT_TRUE(list.Batches()[0].quads);
        const Pixels shot = device.Capture(list, Colors::Black, Side, Side);
        EXPECT_EQ(shot.At(Side - 8, Side / 2), (Rgba{0, 0, 255, 255})) << count << " quads";
        EXPECT_EQ(shot.At(12, 32), first.At(12, 32)) << count << " quads";
    }
}

TEST_F(RenderDeviceTest, ALargeBatchOfQuadsGivesSdlNoRoomOfAMegabyteForItsCopyOfTheVertices) {
    // As in a shown window: every block from 1 MiB on is mapped on its own, and counted apart.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const auto mappedBytes = [] { return mallinfo2().hblkhd; };
    const AtlasSlot stripes = atlas.Add(Stripes());
    // The driver's first frame maps room of its own.
    Shoot(stripes, stripes);
    for (const int count : {100, 20'000, 50'000}) {
        list.Begin({Side, Side});
        for (int quad = 0; quad < count; ++quad) {
            list.DrawSlot(stripes, {}, Rect::FromSize({4, 24}, {16, 16}), Colors::White, Colors::White);
        }
        ASSERT_EQ(list.Batches().size(), 1u);
        // What the frame's statistics count as its draw calls.
        EXPECT_EQ(RenderDevice::DrawCount(list), count == 100 ? 1u : count == 20'000 ? 10u : 25u) << count << " quads";
        const std::size_t before = mappedBytes();
        const Pixels shot = device.Capture(list, Colors::Black, Side, Side);
        // SDL writes each of a draw's indices out as a vertex of 20 bytes: 20,000 quads in one draw took 4 MiB.
        EXPECT_EQ(mappedBytes(), before) << count << " quads";
        EXPECT_NE(shot.At(12, 32), (Rgba{0, 0, 0, 255})) << count << " quads";
    }
}

TEST_F(RenderDeviceTest, ARecordingHoldsTheTexturesAndDrawsAsTheDriverIsHandedThem) {
    const AtlasSlot stripes = atlas.Add(Stripes());
    const AtlasSlot big = atlas.Add(Pixels(1000, 700, {0, 0, 255, 255}));
    list.Begin({Side, Side});
    constexpr int Quads = 5000;
    for (int quad = 0; quad < Quads; ++quad) {
        list.DrawSlot(stripes, {}, Rect::FromSize({4, 24}, {16, 16}), Colors::White, Colors::White);
    }
    const MeshVertex corners[] = {
        {{0, 0}, {0, 0}, Colors::White}, {{8, 0}, {1, 0}, Colors::White}, {{0, 8}, {0, 1}, Colors::White}};
    const uint16_t triangle[] = {0, 1, 2};
    list.DrawSlot(big, {}, Rect::FromSize({Side / 2, 0}, {Side / 2, Side}), Colors::White, Colors::White);
    list.DrawMesh(nullptr, {}, corners, triangle);
    device.Capture(list, Color::Hex(0x204060), Side, Side);

    const RenderDevice::Recording recording = device.Record(list, Color::Hex(0x204060));
    EXPECT_EQ(recording.background, 0xff604020u);
    ASSERT_EQ(recording.textures.size(), 2u);
    EXPECT_EQ(recording.textures[stripes.page].columns, 256);
    EXPECT_EQ(recording.textures[stripes.page].rows, 256);
    EXPECT_TRUE(recording.textures[stripes.page].target);
    EXPECT_EQ(recording.textures[big.page].columns, 1002);
    EXPECT_FALSE(recording.textures[big.page].target);
    // The quads in draws of at most `QuadsPerDraw`, the picture of its own, the triangle.
    ASSERT_EQ(recording.draws.size(), RenderDevice::DrawCount(list));
    ASSERT_EQ(recording.draws.size(), (Quads + RenderDevice::QuadsPerDraw - 1) / RenderDevice::QuadsPerDraw + 2);
    EXPECT_EQ(recording.draws.back().indices, (std::vector<uint32_t>{0, 1, 2}));

    size_t vertices = 0;
    for (const RenderDevice::Recording::Draw& draw : recording.draws) {
        vertices += draw.vertices.size();
        for (const uint32_t index : draw.indices) {
            ASSERT_LT(index, draw.vertices.size());
        }
        if (draw.texture != stripes.page || draw.indices.size() == 3) {
            continue;
        }
        // The quads' draws: two triangles a quad from its first corner, and the stripes' texels as the page's
        // texture of 256 x 256 holds them, at its top left.
        ASSERT_EQ(draw.indices.size(), 6 * draw.vertices.size() / 4);
        EXPECT_EQ(std::vector<uint32_t>(draw.indices.begin(), draw.indices.begin() + 12),
                  (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
        for (const DrawList::Vertex& vertex : draw.vertices) {
            ASSERT_GE(vertex.u * 256, 1);
            ASSERT_LT(vertex.u * 256, 24);
            ASSERT_LT(vertex.v * 256, 24);
        }
    }
    EXPECT_EQ(vertices, list.Vertices().size());
}

} // namespace
} // namespace solvarin
