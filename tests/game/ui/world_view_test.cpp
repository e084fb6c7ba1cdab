// The HUD's view into the world: the minimap's size for its map, the names
// over the hero, NPCs, portals and bosses with the talk prompt, the speech
// bubbles of barking NPCs, and the quest tracker's text.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/text_util.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/core/world_boss_record.hpp"
#include "game/systems/instance_runner.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/map_panel.hpp"
#include "game/ui/minimap.hpp"
#include "game/ui/nameplates.hpp"
#include "game/ui/quest_tracker.hpp"
#include "game/ui/speech_bubbles.hpp"
#include "game/world/portal.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// An enemy whose life the test decides.
class Dummy : public Enemy {
  public:
    bool alive = true;
    // The real life check is bypassed, so a test can kill and revive this enemy by flipping the
    // flag, with no combat and without the node leaving the scene.
    bool is_alive() const override { return alive; }
};

// World pixels to screen pixels: the world shifted by (100, 50).
Vector2 shifted(Vector2 world) {
    // A pure offset without zoom, so a distance in world pixels is the same distance on screen:
    // (400, 300) lands on (500, 350).
    return world + Vector2(100.0f, 50.0f);
}

// Puts a HUD around a fake hero on top of the shared UI fixture. The hero's parent serves as the
// scene for NPCs, portals and enemies. The helpers step once after adding a node, so the HUD has
// had a frame to notice it before a test looks. The tree owns the nodes; the pointers kept here
// and returned by the helpers are only borrowed.
class WorldViewTest : public test::UiFixture {
  protected:
    void SetUp() override {
        test::UiFixture::SetUp();
        hero = add_player();
        hero->position = {400, 300};
        scene = hero->get_parent();
        auto made = std::make_unique<Hud>();
        made->player = hero;
        hud = tree->root()->add_child(std::move(made));
        step();
        // Plates and bubbles both place themselves through to_screen. Swapping in the fixed shift
        // takes the camera out of the sums, so expected positions can be written as plain numbers.
        hud->plates->to_screen = shifted;
        hud->bubbles->to_screen = shifted;
    }
    Npc* add_npc(const char* id, Vector2 at) {
        Npc* npc = scene->add_child(Npc::create(id, at));
        step();
        return npc;
    }
    Portal* add_portal(const char* label, Vector2 at) {
        auto p = std::make_unique<Portal>();
        p->label = label;
        p->position = at;
        Portal* portal = scene->add_child(std::move(p));
        step();
        return portal;
    }
    // Null when the node has no plate, which several tests rely on to prove that one is absent or
    // was removed.
    engine::Label* plate(const engine::Node* node) const { return hud->plates->plate_of(node); }
    // The middle of a label's bottom edge.
    static Vector2 foot(const engine::Label& label) {
        // Tests compare this point because it stays put whatever the width and height of the text,
        // while the label's top left corner would move with them.
        const engine::Rect2 r = label.get_global_rect();
        return {r.position.x + r.size.x * 0.5f, r.position.y + r.size.y};
    }

    test::FakePlayer* hero = nullptr;
    engine::Node* scene = nullptr;
    Hud* hud = nullptr;
};

// ---- minimap ----------------------------------------------------------------------------

TEST_F(WorldViewTest, MinimapFitsTheWholeMapInto210By140KeepingItsShape) {
    // The scale is in minimap pixels per map cell and is the smaller of 210 / width and 140 /
    // height. For 38x30 these are 5.53 and 4.67, so the height decides and the width becomes 38 ×
    // 4.67 = 177.33. For 420x70 they are 0.5 and 2, so the width decides and the height is only
    // 35.
    struct Case {
        MapCell cells;
        double scale;
        Vector2 size;
    };
    for (const Case& c : {Case{{38, 30}, 140.0 / 30, {177.33f, 140}}, Case{{60, 30}, 3.5, {210, 105}},
                          Case{{10, 10}, 14.0, {140, 140}}, Case{{420, 70}, 0.5, {210, 35}}}) {
        WorldMap map;
        map.size = c.cells;
        hud->minimap->map = &map;
        // The map is assigned directly here instead of through set_map, so setup() has to be
        // called by hand to work out the new scale.
        hud->minimap->setup();
        EXPECT_NEAR(hud->minimap->scale(), c.scale, 1e-4) << c.cells.x << "x" << c.cells.y;
        EXPECT_NEAR(hud->minimap->get_combined_minimum_size().x, c.size.x, 0.01f);
        EXPECT_NEAR(hud->minimap->get_combined_minimum_size().y, c.size.y, 0.01f);
        // The map is a local of this pass, so the minimap lets go of it before it is destroyed.
        hud->minimap->map = nullptr;
    }
}

TEST_F(WorldViewTest, SetMapHandsTheMapAndHeroToTheMinimapUnderTheMapLabel) {
    WorldMap forest;
    forest.build("forest");
    hud->set_map(&forest);
    step();
    EXPECT_EQ(hud->minimap->map.get(), &forest);
    EXPECT_EQ(hud->minimap->player.get(), hero);
    const engine::Rect2 box = hud->minimap->get_global_rect();
    const engine::Rect2 label = hud->map_panel->label().get_global_rect();
    EXPECT_GE(box.position.y, label.position.y + label.size.y);
    EXPECT_NEAR(box.size.x, forest.size.x * hud->minimap->scale(), 0.01);
    const engine::Rect2 tracker = hud->quest_tracker->get_global_rect();
    EXPECT_GE(tracker.position.y, hud->map_panel->get_global_rect().end().y)
        << "the tracker is under the map";
    EXPECT_FLOAT_EQ(tracker.size.x, QuestTracker::WIDTH);
    EXPECT_FLOAT_EQ(tracker.end().x, Hud::SCREEN_W - Hud::FRAME_MARGIN);
    // A world position is drawn at position × scale / 16.
    EXPECT_EQ(hud->minimap->to_minimap({160, 32}),
              Vector2(160, 32) * static_cast<float>(hud->minimap->scale() / WorldMap::TILE));
}

// ---- nameplates ---------------------------------------------------------------------------

TEST_F(WorldViewTest, NearbyPortalsAndNpcsGetTheirPlatesOverTheirHeads) {
    Portal* portal = add_portal("Đồng Cỏ Gió", {520, 300});
    Npc* elder = add_npc("elder", {700, 400});
    step();
    // The offset is how far above the node's position the plate's bottom edge sits, in world
    // pixels. The portal at (520, 300) with offset 26 gets its foot at (620, 324) on screen.
    struct Case {
        const engine::Node* node;
        std::string text;
        engine::Color color;
        double offset;
    };
    for (const Case& c : {Case{portal, "➜ Đồng Cỏ Gió", Portal::PLATE_COLOR, 26.0},
                          Case{elder, "Trưởng Làng Bảo", Npc::PLATE_COLOR, 30.0}}) {
        engine::Label* label = plate(c.node);
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->font_color(), c.color);
        EXPECT_TRUE(label->is_visible());
        // The table holds plain nodes, as plate_of takes them; the position only exists on
        // CanvasItem.
        const auto* item = dynamic_cast<const engine::CanvasItem*>(c.node);
        const Vector2 want = shifted(item->position - Vector2(0, static_cast<float>(c.offset)));
        EXPECT_NEAR(foot(*label).x, want.x, 0.5f) << c.text;
        EXPECT_NEAR(foot(*label).y, want.y, 0.5f) << c.text;
    }
    // The hero keeps a plate even with nothing to write on it, so the text is what must be empty,
    // not the pointer null.
    EXPECT_EQ(plate(hero)->text(), "") << "a hero without a title";
}

TEST_F(WorldViewTest, OnlyTheNpcWithinTalkingRangeShowsThePromptAndNotWhileTheDialogueIsOpen) {
    // 20 px is inside the talking range and 60 px is outside it. The prompt goes on a line of its
    // own above the name.
    Npc* near = add_npc("elder", hero->position + Vector2(20, 0));
    Npc* far = add_npc("merchant", hero->position + Vector2(60, 0));
    step();
    EXPECT_EQ(plate(near)->text(), "[E] Nói chuyện\nTrưởng Làng Bảo");
    EXPECT_EQ(plate(far)->text(), std::string(far->data.name));
    // The hero does not move, so the open dialogue is the only thing that can take the prompt
    // away. Two frames are allowed for it to reach the plate.
    hud->dialog->show_dialog("Trưởng Làng Bảo", "Chào con!", {{"Tạm biệt"}});
    step();
    step();
    EXPECT_EQ(plate(near)->text(), "Trưởng Làng Bảo");
}

TEST_F(WorldViewTest, PlatesHideFarOffScreenAndGoWithTheirNodes) {
    Portal* portal = add_portal("Hang Sói", {400, 300});
    auto made = std::make_unique<Dummy>();
    // The type is set before the node enters the tree. The test never sets is_boss itself; the
    // asserts below confirm that it follows from the type and stays false for the enemy without
    // one.
    made->type_id = "boss_mushroom";
    Dummy* boss = scene->add_child(std::move(made));
    step();
    Dummy* wolf = scene->add_child(std::make_unique<Dummy>());
    step();
    ASSERT_TRUE(boss->is_boss);
    ASSERT_FALSE(wolf->is_boss);
    EXPECT_NE(plate(boss), nullptr);
    EXPECT_EQ(plate(wolf), nullptr) << "an ordinary enemy has no plate";

    // On screen the plate points are x = -50 and -70, x = 1330 and 1350, then y = -50 and -66. A
    // plate therefore stays visible a little beyond the edge, at least 50 px, and is hidden by the
    // farther of each pair.
    struct Case {
        Vector2 at;
        bool shown;
    };
    // The plate point is 26 px above the portal, shifted by (100, 50).
    for (const Case& c : {Case{{-150, 300}, true}, Case{{-170, 300}, false}, Case{{1230, 300}, true},
                          Case{{1250, 300}, false}, Case{{400, -74}, true}, Case{{400, -90}, false}}) {
        portal->position = c.at;
        step();
        // An off-screen plate is only made invisible. It still exists, which is why the pointer
        // can be used without a null check.
        EXPECT_EQ(plate(portal)->is_visible(), c.shown) << c.at.x << ", " << c.at.y;
    }

    boss->alive = false;
    step();
    EXPECT_EQ(plate(boss), nullptr) << "gone the frame the boss dies";
    boss->alive = true;
    step();
    EXPECT_NE(plate(boss), nullptr) << "a boss that lives again gets a new plate";
    // Two frames leave room for both the queued deletion and the plates' own pass to drop the
    // entry.
    portal->queue_free();
    step();
    step();
    EXPECT_EQ(hud->plates->size(), 2u) << "the hero's and the boss's";
}

TEST_F(WorldViewTest, TheHerosPlateShowsItsTitleFromTheNextFrame) {
    step();
    EXPECT_EQ(plate(hero)->text(), "");
    EXPECT_EQ(plate(hero)->font_color(), Player::PLATE_COLOR);
    // Setting the flag is enough: the text is worked out again during the frame, with no call to
    // the HUD.
    hero->progress.peerless = true;
    step();
    EXPECT_EQ(plate(hero)->text(), "《Chiến Thần Vô Song》");
}

TEST_F(WorldViewTest, ANewMapStartsWithoutPlatesOrBubbles) {
    Npc* elder = add_npc("elder", {450, 300});
    hud->bark(elder, "Chào con!");
    step();
    ASSERT_NE(plate(elder), nullptr);
    // Kept because set_map makes the plates forget this label. It may be looked at until the next
    // step, since a queued deletion has not yet freed it.
    engine::Label* old_plate = plate(elder);
    WorldMap forest;
    forest.build("forest");
    hud->set_map(&forest);
    // Checked before any step, so the clearing has to happen inside set_map itself and not on a
    // later frame.
    EXPECT_EQ(hud->bubbles->bubbles().size(), 0u);
    EXPECT_EQ(hud->plates->size(), 0u);
    EXPECT_TRUE(old_plate->is_queued_for_deletion());
    // The elder is still in the scene, so the next frame gives it a plate again.
    step();
    EXPECT_NE(plate(elder), nullptr) << "made anew";
}

// ---- speech bubbles ---------------------------------------------------------------------------

TEST_F(WorldViewTest, ABarkShowsABubbleThatFadesInAndOutAndThenGoes) {
    Npc* elder = add_npc("elder", {450, 300});
    hud->bark(elder, "Chào con!");
    // While a bubble is up, a further bark from the same node neither replaces its text nor adds a
    // second bubble.
    hud->bark(elder, "Lần nữa");
    ASSERT_EQ(hud->bubbles->bubbles().size(), 1u) << "a second bark is ignored";
    const SpeechBubbles::Bubble& b = *hud->bubbles->bubble_of(elder);
    EXPECT_EQ(b.label->text(), "Chào con!");
    struct Sample {
        double t;
        float alpha;
    };
    double t = 0.0;
    // Times count from the bark: half faded in at 0.1 s, full from 0.2 s, still full at 3.0 s, and
    // fading out at 3.65 s.
    for (const Sample& s : {Sample{0.1, 0.5f}, Sample{0.2, 1.0f}, Sample{3.0, 1.0f}, Sample{3.65, 0.45f}}) {
        // The samples are absolute times, so only the difference is run: 6, 6, 168 and 39 frames.
        // Rounding matters, as a product just under 6 would otherwise be cut to 5.
        frames(static_cast<int>(std::lround((s.t - t) * 60.0)));
        t = s.t;
        // The bubble is looked up afresh on each pass instead of through the earlier reference,
        // since any frame might have removed it.
        ASSERT_NE(hud->bubbles->bubble_of(elder), nullptr) << s.t;
        EXPECT_NEAR(hud->bubbles->bubble_of(elder)->panel.get()->modulate.a, s.alpha, 0.03f) << s.t;
    }
    const engine::Rect2 r = hud->bubbles->bubble_of(elder)->panel.get()->get_global_rect();
    EXPECT_NEAR(r.position.x + r.size.x * 0.5f, shifted(elder->position).x, 0.5f);
    EXPECT_NEAR(r.end().y, shifted(elder->position).y - SpeechBubbles::LIFT, 0.5f);
    // 219 frames have run so far; 10 more make 229, or about 3.82 s, just past the bubble's life.
    frames(10);
    EXPECT_EQ(hud->bubbles->bubble_of(elder), nullptr) << "gone after 3.8 s";
    hud->bark(elder, "Lại là ta");
    EXPECT_NE(hud->bubbles->bubble_of(elder), nullptr) << "a new bubble may follow";
    elder->queue_free();
    step();
    step();
    EXPECT_TRUE(hud->bubbles->bubbles().empty()) << "gone with its node";
}

TEST_F(WorldViewTest, BubbleTextsLongerThan30CharactersWrapAt220Px) {
    const std::string thirty = "Trời hôm nay đẹp quá đi thôi!!";  // 30 characters, more bytes
    ASSERT_EQ(engine::TextUtil::length(thirty), 30u);
    Npc* a = add_npc("elder", {450, 300});
    Npc* b = add_npc("merchant", {460, 300});
    hud->bark(a, thirty);
    // One character over the limit. Counted in bytes, the line of thirty would wrap too, and the
    // first check below would fail.
    hud->bark(b, thirty + "?");
    step();
    EXPECT_FALSE(hud->bubbles->bubble_of(a)->label->autowrap());
    EXPECT_TRUE(hud->bubbles->bubble_of(b)->label->autowrap());
    EXPECT_FLOAT_EQ(hud->bubbles->bubble_of(b)->label->get_size().x, SpeechBubbles::WRAP_WIDTH);
}

TEST_F(WorldViewTest, AnNpcsIdleLineShowsInItsBubble) {
    Npc* elder = add_npc("elder", hero->position + Vector2(100, 0));
    // The NPC's own bark() has to reach the HUD here, without the test calling hud->bark. The
    // returned line is compared, so the test does not depend on which one is spoken.
    const std::string line = elder->bark();
    ASSERT_FALSE(line.empty());
    ASSERT_NE(hud->bubbles->bubble_of(elder), nullptr);
    EXPECT_EQ(hud->bubbles->bubble_of(elder)->label->text(), line);
}

// ---- quest tracker ---------------------------------------------------------------------------

TEST_F(WorldViewTest, TrackerShowsWhereTheQuestStands) {
    struct Case {
        int index;
        QuestState state;
        int progress;
        std::string text;
    };
    for (const Case& c : {
             Case{0, QuestState::available, 0,
                  "[!] Gặp Trưởng Làng Bảo (Làng Khởi Đầu) để nhận nhiệm vụ mới."},
             Case{0, QuestState::active, 3, "Nhiệm vụ: Dọn dẹp đồng cỏ\nSlime: 3/8"},
             Case{0, QuestState::ready, 8,
                  "Nhiệm vụ: Dọn dẹp đồng cỏ\n✔ Hoàn thành — về gặp Trưởng Làng Bảo"},
             Case{25, QuestState::finished, 0, "Đã hoàn thành mọi nhiệm vụ!"},
         }) {
        // The log's fields are written directly, which skips accepting and fighting; the tracker
        // picks them up on the next step. An active quest shows its count, such as 3/8, and a
        // ready one shows where to hand it in instead.
        hero->quests->index = c.index;
        hero->quests->state = c.state;
        hero->quests->progress = c.progress;
        step();
        EXPECT_EQ(hud->quest_tracker->label().text(), c.text);
    }
}

TEST_F(WorldViewTest, TrackerEndsWithTheWorldBossWhileOneIsOut) {
    auto* director = tree->root()->add_child(std::make_unique<WorldBossDirector>());
    game->world_boss_director = director;
    game->world_boss =
        WorldBossRecord{.type = "boss_mushroom", .map = "forest", .level = 20, .time_left = 300};
    step();
    const std::string quest = QuestTracker::quest_text(hero->quests.get());
    // The boss line is compared with the director's own text, so only its place after the quest is
    // tested here, not its wording.
    EXPECT_EQ(hud->quest_tracker->label().text(), quest + "\n" + director->status_text());
    EXPECT_EQ(QuestTracker::text(hero->quests.get(), std::string("Đợt 2/5"), director->status_text()),
              "Đợt 2/5\n" + director->status_text())
        << "a challenge run's status replaces the quest, the boss stays";
    game->world_boss.reset();
    step();
    // An exact match, so no empty line may be left behind where the boss stood.
    EXPECT_EQ(hud->quest_tracker->label().text(), quest);
}

TEST_F(WorldViewTest, TrackerShowsTheRunInPlaceOfTheQuest) {
    auto made = std::make_unique<InstanceRunner>();
    // One entry in waves gives 1/1, and 75 seconds are written as 01:15. The wave's count of 2 is
    // not what the remaining number shows; it reads 0 here.
    made->run = RunRecord{.kind = "trial", .name = "Thí Luyện 7", .waves = {{.count = 2}}, .time = 75.0};
    InstanceRunner* runner = scene->add_child(std::move(made));
    step();
    EXPECT_EQ(hud->quest_tracker->label().text(), "Thí Luyện 7\nĐợt 1/1   Quái còn: 0   ⏱ 01:15");
    // Nothing else ends the run: once the runner has left the scene, the tracker falls back to the
    // quest.
    runner->queue_free();
    step();
    step();
    EXPECT_EQ(hud->quest_tracker->label().text(), QuestTracker::quest_text(hero->quests.get()));
}

}  // namespace
}  // namespace lomavia
