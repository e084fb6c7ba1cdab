// The administrator panel inside the real HUD of a running game: reachable
// only for a hero whose account the service confirmed as admin, left open by
// the window keys, its commands on the hero (the level cap, gear sets by
// class, a full bag, the soul's last tier, pets, bosses, clearing enemies)
// and its two cheats acting while it is hidden.
#include "game/ui/admin_panel.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_soul.hpp"
#include "game/actors/player.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/hud.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// Runs the administrator panel inside a whole MainScene and checks what its commands do to the
// hero, the bag, the companions and the enemies. A test calls open_game() first, since the scene,
// HUD, hero and panel pointers are null until then. Commands go through press(), which finds a
// button by its caption, emits its signal and runs one frame. Results are read from the game's own
// state and from the last message posted.
class AdminPanelTest : public test::GameFixture {
  protected:
    void TearDown() override {
        // This table is static and would outlive the test, so entries left by one game could reach
        // the next.
        MapDB::TEMP.clear();
        test::GameFixture::TearDown();
    }
    // A game in the village for an account of that standing, faded in.
    void open_game(bool confirmed_admin) {
        start(true);
        // Set before the scene enters the tree, so that the hero and HUD made with it find the
        // account's standing in place.
        account->admin = confirmed_admin;
        auto s = std::make_unique<MainScene>();
        scene = s.get();
        tree->root()->add_child(std::move(s));
        game->message_posted.connect([this](const std::string& text) { messages.push_back(text); });
        frames(40);
        hud = scene->hud();
        // A fatal check leaves this helper but not the test that called it, which would go on with
        // the pointers not yet set.
        ASSERT_NE(hud, nullptr);
        hero = scene->player();
        ASSERT_NE(hero, nullptr);
        panel = hud->admin;
        ASSERT_NE(panel, nullptr);
    }
    // Press and release go into separate frames, so two calls count as two key strokes: the first
    // opens the panel, the second closes it.
    void f10() {
        for (bool down : {true, false}) {
            tree->begin_frame();
            tree->push_input(engine::InputEvent::key(SDL_SCANCODE_F10, down, false, SDLK_F10));
            frames(1);
        }
    }
    // Emitting the signal bypasses the pointer, so commands work without opening the panel first;
    // several tests rely on that. The caption must be the current one, as the cheat buttons change
    // theirs when switched.
    void press(std::string_view text) {
        engine::Button* b = panel->button(text);
        ASSERT_NE(b, nullptr) << text;
        b->pressed.emit();
        frames(1);
    }
    int worn() const {
        int n = 0;
        // An empty slot adds 0 and a filled one adds 1.
        for (const auto& slot : hero->inventory->equipped) n += slot.has_value();
        return n;
    }

    MainScene* scene = nullptr;
    Hud* hud = nullptr;
    Player* hero = nullptr;
    AdminPanel* panel = nullptr;
    std::vector<std::string> messages;
};

TEST_F(AdminPanelTest, OnlyAConfirmedAdministratorReachesThePanel) {
    open_game(false);
    EXPECT_FALSE(hero->is_admin);
    EXPECT_FALSE(hud->admin_button->is_visible());
    f10();
    EXPECT_FALSE(panel->is_visible()) << "F10 does nothing for a player";
    // Calls the HUD directly, past the hidden button and the key, to show that the toggle itself
    // refuses a player.
    hud->toggle_admin();
    EXPECT_FALSE(panel->is_visible());
    EXPECT_FALSE(hud->admin_button->is_visible());

    // Starts a second game within the test. The pointers are overwritten, so nothing fetched from
    // the first game may be used from here on.
    open_game(true);
    ASSERT_TRUE(hero->is_admin);
    ASSERT_TRUE(hud->admin_button->is_visible());
    EXPECT_EQ(hud->admin_button->text(), "Admin");
    EXPECT_EQ(hud->admin_button->tooltip_text, "Bảng admin (F10)");
    f10();
    ASSERT_TRUE(panel->is_visible());
    // Attacks are held back while the panel is up, but general input is not, unlike a window that
    // stops the hero.
    EXPECT_TRUE(game->attack_blocked);
    EXPECT_FALSE(game->input_blocked) << "the administrator still walks";
    EXPECT_FALSE(hud->any_window_open());
    hud->close_windows();
    EXPECT_TRUE(panel->is_visible()) << "closing the windows leaves the panel";
    // The panel is left out of any_window_open() yet listed among the open panels, in last place.
    EXPECT_EQ(hud->open_panels().back(), panel);
    hud->admin_button->pressed.emit();
    EXPECT_FALSE(panel->is_visible());
    f10();
    EXPECT_TRUE(panel->is_visible());
    f10();
    EXPECT_FALSE(panel->is_visible());
}

TEST_F(AdminPanelTest, StatusLineAndLevelsUpToTheCap) {
    open_game(true);
    f10();
    hero->gold = 1234;
    // The status line is refreshed by the frame, so gold written directly into the hero shows up
    // after it.
    frames(1);
    EXPECT_EQ(
        panel->status()->text(),
        "Lv 1/30 • chuyển chức 0 • 1234 vàng • Hồn Thạch 0 • Đá Chuyên Tinh 0 • aura tier -1 • bất tử tắt • "
        "không hồi chiêu tắt");
    // From level 1 this gives 1 + 10 = 11, well under the cap of 30.
    press("+10 cấp");
    EXPECT_EQ(hero->level, 11);
    // At the cap, 30 + 10 is held to 30. Health is lowered to 1 first, so that the heal can be
    // seen even though the level does not move.
    hero->level = hero->level_cap();
    hero->hp = 1.0;
    press("+10 cấp");
    EXPECT_EQ(hero->level, 30) << "the cap holds";
    EXPECT_DOUBLE_EQ(hero->hp, hero->max_hp()) << "still a full heal";
    EXPECT_EQ(messages.back(), "[Admin] Cấp 30");
    press("Cấp tối đa + chuyển chức 10");
    EXPECT_EQ(hero->advancement, 10);
    // The cap rises with advancement: 30 at none, 330 at ten, so the hero now stands above the
    // earlier limit.
    EXPECT_EQ(hero->level, 330);
    // Searching from position 0 for a match at 0 tests the beginning alone; what follows the dash
    // is not compared.
    EXPECT_EQ(messages.back().rfind("[Admin] Chuyển chức 10, cấp 330 — ", 0), 0u) << messages.back();
}

TEST_F(AdminPanelTest, GearSetsFillElevenSlotsForAShieldBearerAndTenForTwoHands) {
    open_game(true);
    struct Case {
        std::string_view class_id;
        int pieces;
    };
    for (const Case c : {Case{"tank", 11}, Case{"archer", 10}, Case{"warrior", 11}, Case{"mage", 10}}) {
        hero->set_class(c.class_id);
        // Stripped before each set, otherwise an eleventh piece left from the tank could be
        // counted for the archer, who should wear ten.
        press("Bỏ hết trang bị");
        EXPECT_EQ(worn(), 0);
        press(ItemDB::rarity_record(5).name);
        EXPECT_EQ(worn(), c.pieces) << c.class_id;
        for (const auto& item : hero->inventory->equipped)
            if (item) {
                EXPECT_EQ(item->rarity, 5);
            }
        // The aura tier is read from the inventory after the set is worn, so the message is
        // compared with the hero's real state.
        EXPECT_EQ(messages.back(), "[Admin] Mặc bộ " + std::string(ItemDB::rarity_record(5).name) +
                                       " — set " + std::string(ItemDB::set_display_name(5)) + ", aura cấp " +
                                       std::to_string(hero->inventory->aura_tier()));
    }
    // At this rarity the message ends after the name, with neither set nor aura.
    press(ItemDB::rarity_record(1).name);
    EXPECT_EQ(messages.back(), "[Admin] Mặc bộ " + std::string(ItemDB::rarity_record(1).name))
        << "no set below 3";
}

TEST_F(AdminPanelTest, BagFillStopsWithTwoFreeCells) {
    open_game(true);
    Inventory& inv = *hero->inventory;
    // Leaves exactly two free cells, whatever the capacity is.
    while (static_cast<int>(inv.items.size()) < Inventory::CAPACITY - 2)
        inv.items.push_back(ItemDB::generate(1));
    press("Túi: 1 món mỗi cấp hiếm");
    ASSERT_EQ(static_cast<int>(inv.items.size()), Inventory::CAPACITY);
    // Pieces are added from rarity 0 upwards, so the two cells take rarities 0 and 1, and the next
    // piece finds the bag full.
    EXPECT_EQ(inv.items[Inventory::CAPACITY - 2].rarity, 0);
    EXPECT_EQ(inv.items[Inventory::CAPACITY - 1].rarity, 1);
    EXPECT_EQ(messages.back(), "Túi đầy.");
}

TEST_F(AdminPanelTest, SoulTiersStopAtTheLastAndPetsFollow) {
    open_game(true);
    CompanionState& c = *hero->companions;
    // With no soul chosen there is no tier to raise, so the button answers with a hint.
    press("Giai võ hồn +1");
    EXPECT_EQ(messages.back(), "[Admin] Chưa có võ hồn — chọn một võ hồn ở trên trước.");
    press(CompanionDB::SOULS[0].name);
    EXPECT_EQ(c.soul, CompanionDB::SOULS[0].id);
    EXPECT_EQ(c.soul_star, 10);
    EXPECT_DOUBLE_EQ(hero->soul_skill().cooldown(), 0.0);
    // Written directly to stand at the end of the range; one more press must leave the tier
    // unchanged and still report it.
    c.soul_tier = CompanionDB::SOUL_MAX_TIER;
    press("Giai võ hồn +1");
    EXPECT_EQ(c.soul_tier, CompanionDB::SOUL_MAX_TIER) << "the last tier holds";
    EXPECT_EQ(messages.back(),
              "[Admin] Võ hồn: " + std::string(CompanionDB::soul_tier_name(CompanionDB::SOUL_MAX_TIER)) +
                  " 10 sao.");
    press("Về Sơ cấp");
    EXPECT_EQ(c.soul_tier, 0);
    EXPECT_EQ(c.soul_star, 1);

    press(CompanionDB::PETS[3].name);
    EXPECT_EQ(c.active_pet, CompanionDB::PETS[3].id);
    // The map is keyed by std::string, hence the conversion; at() throws if the pet was not added.
    EXPECT_EQ(c.pets.at(std::string(CompanionDB::PETS[3].id)).level, 50);
    press("Nhận tất cả");
    EXPECT_EQ(c.pets.size(), CompanionDB::PETS.size());
    EXPECT_EQ(c.active_pet, CompanionDB::PETS[3].id) << "the pet that followed keeps following";
}

TEST_F(AdminPanelTest, CheatsHoldWhileHiddenAndAreNeverSaved) {
    open_game(true);
    f10();
    press("Bất tử: tắt");
    press("Không hồi chiêu: tắt");
    // The caption names the current state, so finding the button under its new caption shows that
    // the switch took effect.
    EXPECT_NE(panel->button("Bất tử: BẬT"), nullptr);
    EXPECT_NE(panel->button("Không hồi chiêu: BẬT"), nullptr);
    f10();
    ASSERT_FALSE(panel->is_visible());
    // Spoiled after the panel is hidden, so that the single frame below can restore these values
    // only through the cheats.
    hero->hp = 1.0;
    hero->mp = 0.0;
    hero->cooldowns[2].left = 5.0;
    frames(1);
    EXPECT_DOUBLE_EQ(hero->hp, hero->max_hp());
    // Allows one frame to have been counted off the 0.2 s of protection: 0.2 - 1/60 is about
    // 0.183.
    EXPECT_GE(hero->motor()->invulnerable, 0.2 - 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(hero->mp, hero->max_mp());
    EXPECT_DOUBLE_EQ(hero->cooldowns[2].left, 0.0);
    const SaveRecord saved = hero->to_save();
    // Searches the whole dumped record, keys and values alike.
    EXPECT_EQ(saved.dump().find("god"), std::string::npos);
    EXPECT_EQ(saved.dump().find("no_cooldown"), std::string::npos);
}

TEST_F(AdminPanelTest, SummonedBossesAreHostileAndClearingKillsWhatIsNear) {
    open_game(true);
    ASSERT_GT(panel->boss_chooser()->item_count(), 0);
    press("Gọi boss");
    EXPECT_EQ(messages.back().rfind("[Admin] Gọi ", 0), 0u);
    EXPECT_NE(messages.back().find(" ở " + scene->map()->map_id), std::string::npos);
    // Collected before the clearing command, so the same enemies can be checked afterwards. Those
    // already dead or more than 300 units away are left out.
    std::vector<Enemy*> near;
    for (engine::Node* node : tree->get_nodes_in_group("enemies")) {
        auto* e = dynamic_cast<Enemy*>(node);
        if (e && e->is_alive() && (e->get_global_position() - hero->get_global_position()).length() <= 300.0f)
            near.push_back(e);
    }
    ASSERT_FALSE(near.empty());
    // Takes the last enemy collected to be the summoned boss, which depends on the group listing
    // its members in the order they joined.
    EXPECT_TRUE(near.back()->always_aggro);
    const int64_t exp_before = hero->experience;
    press("Diệt quái quanh đây");
    for (Enemy* e : near) EXPECT_FALSE(e->is_alive());
    // A level gained can leave the experience lower than before, so a level above 1 is accepted as
    // proof too.
    EXPECT_TRUE(hero->experience > exp_before || hero->level > 1) << "the usual rewards";
}

}  // namespace
}  // namespace lomavia
