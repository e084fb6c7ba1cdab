// Pictures packed onto atlas pages draw exactly as textures of their own,
// batch into one draw call with the shapes between them, and the vertex
// stream uploads only what it draws without giving its buffer up per draw.
#include "engine/render/texture_atlas.hpp"

#include <gtest/gtest.h>

#include "engine/render/canvas.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::test {
namespace {

// A picture whose every pixel differs from its neighbours, with a
// transparent corner, so a shifted or bled sample shows.
Image pattern(int w, int h, int seed) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<uint8_t>((x * 37 + y * 91 + seed * 53) % 256);
            image.set_rgba8(x, y, {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(seed * 40), 255});
        }
    }
    image.set_rgba8(0, 0, {0, 0, 0, 0});
    return image;
}

class TextureAtlasTest : public RenderFixture {
  protected:
    // Whole pictures, a part of one, a mirrored one and scaled ones, with
    // shapes drawn between them.
    void draw_scene(const std::vector<TexturePtr>& pictures) {
        Canvas canvas(*renderer_);
        canvas.draw_texture(pictures[0], {1, 1});
        canvas.draw_rect(Rect2(20, 2, 6, 6), Color(0.2f, 0.9f, 0.4f));
        // Scaled by 3 (at scales where a pixel centre falls on a texel edge
        // either side is right, and float rounding may pick the other one).
        canvas.draw_texture_rect_region(pictures[1], Rect2(30, 2, 24, 36), Rect2());
        canvas.draw_texture_rect_region(pictures[2], Rect2(2, 30, 10, 10), Rect2(3, 2, 5, 5));
        canvas.draw_texture_rect_region(pictures[2], Rect2(14, 30, 9, 9), Rect2(0, 0, 9, 9), Color::white(),
                                        /*flip_h=*/true);
        canvas.draw_circle({50, 50}, 6, Color(1, 0.5f, 0.1f, 0.7f));
        canvas.draw_texture_rect_region(pictures[0], Rect2(40, 30, 24, 24), Rect2());  // scaled by 2
    }
    Image frame(const std::vector<TexturePtr>& pictures) {
        renderer_->begin_frame(target_.get(), kWidth, kHeight);
        renderer_->clear(Color::black());
        draw_scene(pictures);
        return finish();
    }
};

TEST_F(TextureAtlasTest, PackedPicturesDrawTheSamePixelsAsTexturesOfTheirOwn) {
    const std::vector<Image> images = {pattern(12, 12, 1), pattern(8, 12, 2), pattern(9, 9, 3)};
    std::vector<TexturePtr> own, packed;
    TextureAtlas atlas;
    for (const Image& image : images) {
        own.push_back(Texture::from_image(image));
        packed.push_back(atlas.add(image));
    }
    ASSERT_TRUE(packed[0]->is_region());
    EXPECT_EQ(packed[0]->page(), packed[2]->page());
    const Image expected = frame(own);
    keep(expected, "atlas_own");
    const Image got = frame(packed);
    keep(got, "atlas_packed");
    EXPECT_TRUE(got == expected);
    // Three pictures and two shapes from one page: one draw call.
    EXPECT_EQ(renderer_->stats().draw_calls, 1);
    EXPECT_EQ(renderer_->stats().texture_switches, 0);
}

// With a software driver a page kept its CPU copy next to the driver's, so
// every packed picture sat in memory twice. Once uploaded the page lets go
// of it; pictures packed later still reach the GPU, and the regions keep
// their own pixels for anyone who reads them.
TEST_F(TextureAtlasTest, AnUploadedPageGivesUpItsCopyAndStillTakesNewPictures) {
    struct Release {
        Release() { Texture::release_uploaded_pages(true); }
        ~Release() { Texture::release_uploaded_pages(false); }
    } release;
    const std::vector<Image> images = {pattern(12, 12, 1), pattern(8, 12, 2), pattern(9, 9, 3)};
    std::vector<TexturePtr> own, packed;
    TextureAtlas atlas;
    for (const Image& image : images) own.push_back(Texture::from_image(image));
    packed.push_back(atlas.add(images[0]));
    const TexturePtr page = packed[0]->page();
    ASSERT_TRUE(page->holds_pixels());
    frame({packed[0], packed[0], packed[0]});
    EXPECT_FALSE(page->holds_pixels());
    EXPECT_EQ(page->width(), TextureAtlas::kPageSize);
    // Packed after the upload: straight to the GPU.
    packed.push_back(atlas.add(images[1]));
    packed.push_back(atlas.add(images[2]));
    ASSERT_EQ(packed[2]->page(), page);
    EXPECT_TRUE(frame(packed) == frame(own));
    EXPECT_TRUE(packed[2]->image() == images[2]);
}

TEST_F(TextureAtlasTest, BigPicturesKeepATextureOfTheirOwn) {
    TextureAtlas atlas;
    EXPECT_FALSE(atlas.add(Image(TextureAtlas::kMaxWidth + 1, 4))->is_region());
    EXPECT_FALSE(atlas.add(Image(4, TextureAtlas::kMaxHeight + 1))->is_region());
    EXPECT_EQ(atlas.page_count(), 0u);
    // A page that fills up opens the next one.
    for (int i = 0; i < 20; ++i) atlas.add(Image(TextureAtlas::kMaxWidth, TextureAtlas::kMaxHeight));
    EXPECT_GT(atlas.page_count(), 1u);
}

// The faults this guards: every flush reallocated (orphaned) the whole vertex
// buffer and the driver cleared it, most of a frame's time; later the ring
// still reallocated its store each time it wrapped, and those stores piled
// up on the heap.
TEST_F(TextureAtlasTest, FlushesUploadOnlyTheirBytesAndNeverReallocateTheBuffer) {
    auto a = Texture::from_image(Image(4, 4, Color::white()));
    auto b = Texture::from_image(Image(4, 4, Color::white()));
    int64_t orphans = 0;
    for (int f = 0; f < 40; ++f) {
        renderer_->begin_frame(target_.get(), kWidth, kHeight);
        Canvas canvas(*renderer_);
        for (int i = 0; i < 500; ++i) canvas.draw_texture(i % 2 ? a : b, {float(i % 60), 0});
        renderer_->end_frame();
        const RenderStats& stats = renderer_->stats();
        EXPECT_EQ(stats.draw_calls, 500);
        EXPECT_EQ(stats.uploaded_bytes, stats.vertices * static_cast<int64_t>(sizeof(Vertex)));
        orphans += stats.stream_orphans;
    }
    // 120,000 vertices over forty frames: the ring wraps without a new store.
    EXPECT_EQ(orphans, 0);
}

}  // namespace
}  // namespace engine::test
