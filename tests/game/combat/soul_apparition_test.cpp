// The soul's vision: where it rises and over what, how it swells and fades
// in its two forms and how long it lives, the monkey's sheet played once
// and held, and what stands in for the sheet when it cannot be loaded.
#include "game/combat/soul_apparition.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/resources.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/data/companion_db.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/game/combat/combat_map.hpp"
#include "tests/support/test_resources.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Keeps every triangle run a drawing makes, with its texture.
class RunSink : public engine::DrawSink {
  public:
    struct Run {
        engine::TexturePtr texture;
        std::vector<engine::Vertex> vertices;
    };
    // The caller writes its vertices through the returned pointer after this returns, so the
    // storage is sized in full here and must not move afterwards.
    engine::Vertex* allocate(size_t count, const engine::TexturePtr& texture, engine::BlendMode,
                             engine::Shader*) override {
        runs.push_back({texture, std::vector<engine::Vertex>(count)});
        return runs.back().vertices.data();
    }
    // Returns the first run with this texture, or null when nothing was drawn with it. The pointer
    // leads into the sink and is good only as long as the sink lives.
    const Run* run_of(const engine::TexturePtr& texture) const {
        for (const Run& r : runs)
            if (r.texture == texture) return &r;
        return nullptr;
    }
    size_t vertex_count() const {
        size_t n = 0;
        for (const Run& r : runs) n += r.vertices.size();
        return n;
    }
    // A deque, because adding at its end leaves the earlier runs where they are.
    std::deque<Run> runs;
};

class SoulApparitionTest : public test::CombatMapFixture {
  protected:
    // Resources without the game's art: an image exists once a test puts it.
    void SetUp() override {
        CombatMapFixture::SetUp();
        // From here on images are looked up in an empty temporary directory. The cache is cleared
        // after the switch, or textures loaded by earlier tests would still be found.
        ASSERT_TRUE(engine::Resources::init(art_.path().string()));
        engine::TextureCache::clear();
    }
    void TearDown() override {
        // The usual resources come back first, then the cache drops the textures this test put in,
        // so that neither reaches the next test.
        test::restore_test_resources();
        engine::TextureCache::clear();
        CombatMapFixture::TearDown();
    }
    SoulApparition* raise(std::string_view id, bool grand = false) {
        SoulApparition::spawn({100.0f, 50.0f}, id, grand);
        const std::vector<SoulApparition*> found = on_layer<SoulApparition>();
        // Gives the newest vision on the layer. When the spawn adds nothing this is the one from
        // an earlier call, or null if there is none, so a non-null result alone does not prove
        // that something was raised.
        return found.empty() ? nullptr : found.back();
    }
    static engine::TexturePtr put(std::string_view path, int w, int h) {
        auto tex = engine::Texture::from_image(engine::Image(w, h, engine::Color(0.6f, 0.4f, 0.2f)));
        // Filed in the cache under the path, so a vision that asks for this path gets the texture
        // without any file. It has to be put there before the vision is raised.
        engine::TextureCache::insert(path, tex);
        return tex;
    }
    engine::test::TempDir art_{"soul-art"};
    static RunSink drawn(SoulApparition& vision) {
        RunSink sink;
        // Marks the drawing as out of date first, so that it is made again for the vision's
        // present age.
        vision.queue_redraw();
        vision.draw_content(sink, {.transform = {}, .modulate = engine::Color::white(), .visible_rect = {}});
        return sink;
    }
};

TEST_F(SoulApparitionTest, RisesOverThePointAboveEveryOtherEffectInTheSoulsColour) {
    SoulApparition* vision = raise("bird");
    ASSERT_NE(vision, nullptr);
    // 26 px above the point it was raised over.
    EXPECT_EQ(vision->position, Vector2(100.0f, 24.0f));
    EXPECT_EQ(vision->z_index(), 30);
    EXPECT_EQ(vision->color, engine::Color(1.0f, 0.4f, 0.2f));
    EXPECT_FALSE(vision->grand);
    EXPECT_EQ(vision->sheet, nullptr) << "only the monkey loads images";

    // The same pointer as before means that no newer vision was added.
    EXPECT_EQ(raise("phoenix"), vision) << "an id outside the soul table raises nothing";
    game->fx_layer = nullptr;
    SoulApparition::spawn({0.0f, 0.0f}, "bird");
    EXPECT_EQ(on_layer<SoulApparition>().size(), 1u) << "without an effects layer nothing is shown";
}

// Clocks are written as a share of the life, 1.3 s or 2 s. Alpha falls evenly from 0.75, or 0.9 in
// the grand form: at 0.4 of the life 0.75 x 0.6 = 0.45 is left. The size goes from 0.6 to 1.1,
// times 1.7 when grand, and at 0.2 of the life it has already made about nine tenths of that
// growth.
TEST_F(SoulApparitionTest, SwellsQuicklyThenFadesOutOverItsLife) {
    struct Case {
        bool grand;
        double clock;
        float grow, alpha;
    } cases[] = {
        {false, 0.0, 0.6f, 0.75f},        {false, 0.4 * 1.3, 1.1f, 0.75f * 0.6f},
        {false, 0.9 * 1.3, 1.1f, 0.075f}, {true, 0.0, 1.02f, 0.9f},
        {true, 0.4 * 2.0, 1.87f, 0.54f},  {true, 0.2 * 2.0, 1.7f * (0.6f + 0.5f * (1.0f - 0.0992f)), 0.72f},
    };
    for (const Case& c : cases) {
        SoulApparition* vision = raise("tiger", c.grand);
        // The whole age is given in one step, so the values must follow from the clock and not
        // from the number of frames.
        if (c.clock > 0.0) vision->_process(c.clock);
        EXPECT_NEAR(vision->grow(), c.grow, 2e-3f) << c.grand << " " << c.clock;
        EXPECT_NEAR(vision->alpha(), c.alpha, 1e-4f) << c.grand << " " << c.clock;
    }
}

TEST_F(SoulApparitionTest, LivesItsDurationThenFreesItself) {
    for (bool grand : {false, true}) {
        SoulApparition* vision = raise("qilin", grand);
        engine::NodeRef<engine::Node> alive(vision);
        const double life = grand ? 2.0 : 1.3;
        EXPECT_DOUBLE_EQ(vision->duration(), life);
        // Stops 0.05 s before the end; the next 0.1 s carries it past.
        run(life - 0.05);
        EXPECT_TRUE(alive.is_valid()) << grand;
        run(0.1);
        EXPECT_FALSE(alive.is_valid()) << grand;
    }
}

// Twelve frames a second fit the table: 0.5 s gives frame 6 and 1.09 s gives frame 13. At 1.25 s
// the count would be 15, but row 6 ends with frame 13, which is held. The grand form plays row 5,
// which goes on to frame 16.
TEST_F(SoulApparitionTest, MonkeySheetPlaysItsRowOnceAndHoldsTheLastFrame) {
    struct Case {
        bool grand;
        double clock;
        int row, frame;
    } cases[] = {
        {false, 0.0, 6, 0}, {false, 0.5, 6, 6},  {false, 1.09, 6, 13}, {false, 1.25, 6, 13},
        {true, 0.5, 5, 6},  {true, 1.34, 5, 16}, {true, 1.9, 5, 16},
    };
    // A plain sheet of 17 columns and 7 rows, each cell 64 x 32 px.
    const engine::TexturePtr sheet = put(SoulApparition::MONKEY_SHEET, 17 * 64, 7 * 32);
    for (const Case& c : cases) {
        SoulApparition* vision = raise("monkey", c.grand);
        ASSERT_EQ(vision->sheet, sheet);
        if (c.clock > 0.0) vision->_process(c.clock);
        EXPECT_EQ(vision->monkey_row(), c.row);
        EXPECT_EQ(vision->monkey_frame(), c.frame) << c.grand << " " << c.clock;

        const RunSink sink = drawn(*vision);
        const RunSink::Run* frame = sink.run_of(sheet);
        ASSERT_NE(frame, nullptr) << "the frame is drawn from the sheet";
        // The smallest u and v among the vertices are the upper left corner of the cell that was
        // drawn. Starting from 1, the far edge of the sheet, lets any vertex lower them.
        float u = 1.0f, v = 1.0f;
        for (const engine::Vertex& vertex : frame->vertices) {
            u = std::min(u, vertex.uv.x);
            v = std::min(v, vertex.uv.y);
        }
        // Frame 13 starts at 13 x 64 = 832 of 1088 px, so u is about 0.765; row 6 starts at 192 of
        // 224 px, so v is about 0.857.
        EXPECT_NEAR(u, 64.0f * static_cast<float>(c.frame) / (17.0f * 64.0f), 1e-4f);
        EXPECT_NEAR(v, 32.0f * static_cast<float>(c.row) / (7.0f * 32.0f), 1e-4f);
    }
}

TEST_F(SoulApparitionTest, WithoutItsSheetTheMonkeyShowsStaffAndPortrait) {
    // Only the portrait is put in place, so the lookup of the sheet finds nothing.
    const engine::TexturePtr face = put(SoulApparition::MONKEY_PORTRAIT, 28, 28);
    SoulApparition* with_face = raise("monkey");
    ASSERT_EQ(with_face->sheet, nullptr);
    EXPECT_NE(drawn(*with_face).run_of(face), nullptr);

    // Now the portrait is gone as well, and a newly raised vision finds neither image. The first
    // one keeps what it took when it was raised.
    engine::TextureCache::clear();
    SoulApparition* bare = raise("monkey");
    ASSERT_EQ(bare->portrait, nullptr);
    const RunSink staff_only = drawn(*bare);
    // Something is still drawn with no image at all, which leaves the staff.
    EXPECT_GT(staff_only.vertex_count(), 0u);
    EXPECT_EQ(staff_only.run_of(face), nullptr);
}

TEST_F(SoulApparitionTest, EverySoulDrawsItsEmblemAndTheTrueFormAddsRays) {
    for (const SoulRecord& soul : CompanionDB::SOULS) {
        SoulApparition* normal = raise(soul.id);
        SoulApparition* grand = raise(soul.id, true);
        normal->_process(0.3);
        grand->_process(0.3);
        const size_t plain = drawn(*normal).vertex_count();
        EXPECT_GT(plain, 0u) << soul.id;
        EXPECT_GT(drawn(*grand).vertex_count(), plain) << soul.id << ": rays and halo";
    }
}

}  // namespace
}  // namespace lomavia
