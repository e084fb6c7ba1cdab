// The hero's class switch and its stat assembly through a real hero: gear the
// new class cannot use comes off (or stays worn, giving nothing, when the bag
// is full), cooldowns reset, an announced switch shows its message and ring;
// every bonus source the hero holds reaches its stats by its real table
// lookup, and an ordinary assembly cuts health to the new maximum but never
// raises it.
#include <gtest/gtest.h>

#include <functional>

#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/combat/fx.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/talent_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/inventory.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// Puts pieces that carry a single stat on a hero and compares the assembled stats with sums worked
// out by hand. The HeroClassTest cases use a hero inside a running game, where the inventory and
// companion signals trigger the assembly and a layer collects the effects. The HeroStatSources
// cases use a bare Player, write its fields directly and call recalc_stats themselves. In both, a
// direct write changes no stats until a signal, a class switch or that call follows it.
ItemRecord gear(ItemSlot slot, ItemKind kind, Stat stat, double value) {
    ItemRecord item;
    item.slot = slot;
    item.kind = kind;
    item.rarity = 1;  // below the set rarities: no set bonus muddles the sums
    item.stats.set(stat, value);
    return item;
}

// The 30 attack is what the full-bag test adds to the warrior's 110; the test of combined sources
// overwrites it with 20.
ItemRecord weapon(ItemKind kind) {
    return gear(ItemSlot::weapon, kind, Stat::atk, 30);
}

ItemRecord shield() {
    return gear(ItemSlot::off_hand, ItemKind::shield, Stat::def, 20);
}

// Writes straight into the slot, so no class rule is applied and whatever was worn there is
// overwritten, not returned to the bag.
void wear(Player& hero, const ItemRecord& item) {
    hero.inventory->equipped[static_cast<size_t>(item.slot)] = item;
    // The direct write tells nobody; without this signal the hero would keep its old stats.
    hero.inventory->changed.emit();
}

// Pushes rings until at most free_cells are left, and does nothing if the bag is already that
// full. They carry accuracy, a stat the tests using this do not check.
void fill_bag(Player& hero, int free_cells) {
    while (hero.inventory->free_space() > free_cells)
        hero.inventory->items.push_back(gear(ItemSlot::ring, ItemKind::ring, Stat::accuracy, 1));
}

class HeroClassTest : public test::GameFixture {
  protected:
    test::FakePlayer* hero = nullptr;
    engine::CanvasItem* fx = nullptr;
    std::vector<std::string> messages;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        fx = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        // Effects are added to this layer, which is where rings() looks for them.
        game->fx_layer = fx;
        hero = add_player();
        hero->position = {100.0f, 60.0f};
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
    }

    // Searches the layer by type and kind, so other effects there are not counted.
    std::vector<FX*> rings() const {
        std::vector<FX*> out;
        for (engine::Node* c : fx->get_children())
            if (auto* f = dynamic_cast<FX*>(c); f && f->kind == "ring") out.push_back(f);
        return out;
    }
};

// ---- set_class ---------------------------------------------------------------

TEST_F(HeroClassTest, SwitchTakesOffOnlyWhatTheNewClassCannotUse) {
    // Covers both directions: pieces that come off, and pieces that stay because the new class can
    // use them too. The head piece stays on through a change from warrior to archer.
    struct Case {
        const char* from;
        const char* to;
        ItemRecord item;
        bool taken_off;
        Stat stat;  // the stat the piece gives
    } cases[] = {
        {"warrior", "archer", weapon(ItemKind::sword), true, Stat::atk},
        {"warrior", "blood_reaver", weapon(ItemKind::sword), false, Stat::atk},
        {"mage", "tank", weapon(ItemKind::staff), true, Stat::atk},
        {"archer", "demon_archer", weapon(ItemKind::bow), false, Stat::atk},
        {"warrior", "bard", weapon(ItemKind::sword), true, Stat::atk},  // unknown id: the archer
        {"warrior", "mage", shield(), true, Stat::def},
        {"warrior", "tank", shield(), false, Stat::def},
        {"tank", "dragon_knight", shield(), false, Stat::def},
        {"warrior", "archer", gear(ItemSlot::head, ItemKind::head, Stat::max_hp, 90), false, Stat::max_hp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " wearing " + std::string(slot_id(c.item.slot)));
        hero->inventory->items.clear();
        // The starting class is set before the piece goes on; otherwise the switch into it might
        // take the piece off already.
        hero->set_class(c.from);
        wear(*hero, c.item);
        hero->set_class(c.to);
        EXPECT_EQ(hero->inventory->worn(c.item.slot) == nullptr, c.taken_off);
        // A removed piece must turn up in the bag, which was emptied at the start of the case, so
        // the size is exactly 1 or 0.
        EXPECT_EQ(hero->inventory->items.size(), c.taken_off ? 1u : 0u);
        // Uses the class the hero ended up with, not c.to, because the unknown id "bard" resolves
        // to the archer.
        const double base = HeroClasses::base_stats(hero->class_id, 1)[c.stat];
        const double piece = c.item.stats.get(c.stat);
        EXPECT_DOUBLE_EQ(hero->stats[c.stat], c.taken_off ? base : base + piece);
        // Bares the slot for the next case. No signal is sent; the next set_class assembles the
        // stats again.
        hero->inventory->equipped[static_cast<size_t>(c.item.slot)].reset();
    }
}

TEST_F(HeroClassTest, FullBagKeepsUnusablePiecesWornButTheyGiveNothing) {
    hero->set_class("warrior");
    wear(*hero, weapon(ItemKind::sword));
    wear(*hero, shield());
    // No free cell, so neither the sword nor the shield can be taken off.
    fill_bag(*hero, 0);
    hero->set_class("mage");
    ASSERT_NE(hero->inventory->worn(ItemSlot::weapon), nullptr);
    ASSERT_NE(hero->inventory->worn(ItemSlot::off_hand), nullptr);
    EXPECT_EQ(hero->inventory->free_space(), 0);
    const StatBlock mage = HeroClasses::base_stats("mage", 1);
    // Exactly the mage's own values: the sword's 30 and the shield's 20 are left out although both
    // are still worn.
    EXPECT_DOUBLE_EQ(hero->atk(), mage[Stat::atk]);
    EXPECT_DOUBLE_EQ(hero->stats[Stat::def], mage[Stat::def]);

    // Back on a class that can use them, they count again.
    hero->set_class("warrior");
    EXPECT_DOUBLE_EQ(hero->atk(), 110 + 30);
    EXPECT_DOUBLE_EQ(hero->stats[Stat::def], 25 + 20);

    // One free cell: the weapon comes off first and the shield stays on.
    hero->inventory->items.pop_back();
    // The archer can use neither piece. The single cell goes to the weapon, which fills the bag
    // again.
    hero->set_class("archer");
    EXPECT_EQ(hero->inventory->worn(ItemSlot::weapon), nullptr);
    EXPECT_NE(hero->inventory->worn(ItemSlot::off_hand), nullptr);
    EXPECT_TRUE(hero->inventory->is_full());
}

TEST_F(HeroClassTest, SwitchResetsCooldownsRefillsAndRedressesTheFigure) {
    // Starts from values that differ from the expected ones, so a reset that skipped a slot or a
    // pool would show.
    for (Cooldown& cd : hero->cooldowns) cd = {.left = 7.5, .total = 12.0};
    hero->hp = 1.0;
    hero->mp = 0.0;
    hero->stamina = 0.0;
    hero->set_class("mage");

    for (const Cooldown& cd : hero->cooldowns) {
        EXPECT_DOUBLE_EQ(cd.left, 0.0);
        // The total goes back to 1, not 0, so dividing left by total stays defined.
        EXPECT_DOUBLE_EQ(cd.total, 1.0);
    }
    EXPECT_EQ(hero->cooldowns.size(), 13u);
    EXPECT_EQ(hero->class_data->id, "mage");
    EXPECT_DOUBLE_EQ(hero->max_mp(), 700);
    EXPECT_DOUBLE_EQ(hero->hp, hero->max_hp());
    EXPECT_DOUBLE_EQ(hero->mp, hero->max_mp());
    EXPECT_DOUBLE_EQ(hero->stamina, hero->max_stamina());
    ChibiVisual* figure = hero->motor()->figure();
    ASSERT_NE(figure, nullptr);
    const Rgba c = HeroClasses::get_data("mage").color;
    EXPECT_EQ(figure->body_color, engine::Color(c.r, c.g, c.b, c.a));
    EXPECT_EQ(figure->weapon, "staff");
}

TEST_F(HeroClassTest, AnnouncedSwitchShowsMessageAndRingInClassColour) {
    // Without the second argument a switch is silent: no message and no ring.
    hero->set_class("mage");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(rings().empty());

    struct Case {
        const char* id;
        const char* message;
        // The class whose colour is expected; it differs from id only for "bard", which becomes
        // the archer.
        const char* colour_of;
    } cases[] = {
        {"warrior", "Đổi class: Chiến Binh", "warrior"},
        {"bard", "Đổi class: Xạ Thủ", "archer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        messages.clear();
        // Removes the ring of the case before. queue_free takes effect later, so a frame must pass
        // before the switch, or two rings would be found.
        for (FX* f : rings()) f->queue_free();
        frames(1);
        hero->set_class(c.id, true);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        const std::vector<FX*> shown = rings();
        ASSERT_EQ(shown.size(), 1u);
        const Rgba col = HeroClasses::get_data(c.colour_of).color;
        EXPECT_EQ(shown[0]->color, engine::Color(col.r, col.g, col.b, col.a));
        EXPECT_FLOAT_EQ(shown[0]->radius, 28.0f);
        EXPECT_DOUBLE_EQ(shown[0]->duration, 0.5);
        EXPECT_EQ(shown[0]->get_global_position(), hero->get_global_position());
    }
}

// ---- the health rule -----------------------------------------------------------

TEST_F(HeroClassTest, GearChangesCutPoolsToTheNewMaximumButNeverRaiseThem) {
    struct Case {
        Stat stat;
        // A pointer to member, so the same steps run over health, mana and stamina.
        double Player::*pool;
        ItemSlot slot;
        ItemKind kind;
    } cases[] = {
        {Stat::max_hp, &Player::hp, ItemSlot::head, ItemKind::head},
        {Stat::max_mp, &Player::mp, ItemSlot::tiara, ItemKind::tiara},
        {Stat::max_stamina, &Player::stamina, ItemSlot::boots, ItemKind::boots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(stat_key(c.stat)));
        // A class switch refills the pools, so each pass starts with the pool at the class's own
        // maximum.
        hero->set_class("warrior");
        const double base = hero->stats[c.stat];
        wear(*hero, gear(c.slot, c.kind, c.stat, 40));
        EXPECT_DOUBLE_EQ(hero->stats[c.stat], base + 40);
        // The maximum has grown by 40 while the pool stays where it was.
        EXPECT_DOUBLE_EQ(hero->*c.pool, base);  // equipping does not raise it

        hero->set_class("warrior");  // full heal with the piece on
        EXPECT_DOUBLE_EQ(hero->*c.pool, base + 40);
        // Unequipping moves the piece to the bag and lowers the maximum by 40, and the full pool
        // must come down with it.
        EXPECT_EQ(hero->inventory->unequip(c.slot), "");
        EXPECT_DOUBLE_EQ(hero->stats[c.stat], base);
        EXPECT_DOUBLE_EQ(hero->*c.pool, base);  // cut to the new maximum

        // The bag holds just the piece taken off above, so index 0 is that piece; it goes back on
        // for the last check.
        wear(*hero, hero->inventory->remove_at(0).value());
        hero->*c.pool = 10.0;
        EXPECT_EQ(hero->inventory->unequip(c.slot), "");
        EXPECT_DOUBLE_EQ(hero->*c.pool, 10.0);  // below the maximum: untouched
        // Keeps index 0 correct for the next pass.
        hero->inventory->items.clear();
    }
}

TEST_F(HeroClassTest, CompanionChangesReassembleWithoutHealing) {
    hero->set_class("warrior");
    hero->hp = 500.0;
    // Guild buffs give 2 % per level, attack first and health second: levels 2 and 3 make 4 % and
    // 6 %.
    hero->companions->guild = GuildRecord{.name = "Rồng Xanh", .buffs = {2, 3, 0, 0}};
    // Assigning the guild sends no signal, so it is sent by hand to make the hero reassemble.
    hero->companions->changed.emit();
    EXPECT_DOUBLE_EQ(hero->atk(), 110 * 1.04);
    EXPECT_DOUBLE_EQ(hero->max_hp(), 1200 * 1.06);
    // The maximum rises to 1272, yet health stays at 500.
    EXPECT_DOUBLE_EQ(hero->hp, 500.0);
}

// ---- every source by its real lookup ---------------------------------------------

// A level 1 warrior at advancement 1: flat bonuses land before the ×1.15,
// percentages multiply after it.
TEST(HeroStatSources, EachSourceReachesTheStatsThroughItsTable) {
    constexpr double ADV = 1.15;
    // These three percentages are read from the tables, so the expected sums follow the data when
    // it is retuned.
    const double fox_atk_pct = CompanionDB::pet_bonus("fox", 1).get("atk_pct");
    const double tiger_atk_pct = CompanionDB::soul_bonus("tiger", 3).get("atk_pct");
    const double talent_atk_pct = TalentDB::value("cuong_luc", 2);
    // If a table gave 0, its case would pass even with the source never applied.
    ASSERT_GT(fox_atk_pct, 0.0);
    ASSERT_GT(tiger_atk_pct, 0.0);
    ASSERT_GT(talent_atk_pct, 0.0);
    struct Case {
        const char* what;
        // Runs after the class and advancement are set and before the assembly, so it may write
        // any field of the hero.
        std::function<void(Player&)> setup;
        Stat stat;
        double expected;
    } cases[] = {
        {"nothing", [](Player&) {}, Stat::atk, 110 * ADV},
        {"achievement by id", [](Player& h) { h.progress.achievements = {"kills_100"}; }, Stat::atk,
         110 * ADV * 1.01},
        {"achievements summed, unknown id adds nothing",
         [](Player& h) {
             // The percentages add up, 1 + 2 = 3 %, and are not multiplied, which would give 1.01
             // × 1.02 = 1.0302. The unknown id is skipped.
             h.progress.achievements = {"kills_100", "no_such", "kills_1000"};
         },
         Stat::atk, 110 * ADV * 1.03},
        {"achievement flat key", [](Player& h) { h.progress.achievements = {"kills_1000"}; },
         Stat::crit_chance, 3 + 2 + 1},
        {"achievement resistance", [](Player& h) { h.progress.achievements = {"boss_ch2"}; }, Stat::fire_res,
         10},
        {"dish by id", [](Player& h) { h.food = FoodState{.id = "grilled", .time_left = 60}; }, Stat::atk,
         110 * ADV * 1.10},
        {"dish percent health", [](Player& h) { h.food = FoodState{.id = "soup", .time_left = 60}; },
         Stat::max_hp, 1200 * ADV * 1.15},
        {"dish flat key", [](Player& h) { h.food = FoodState{.id = "soup", .time_left = 60}; },
         Stat::hp_regen, 5 + 20},
        {"unknown dish", [](Player& h) { h.food = FoodState{.id = "pizza", .time_left = 60}; }, Stat::atk,
         110 * ADV},
        {"soul buff flat",
         [](Player& h) {
             // A flat bonus joins the base before the multiplier: 150 × 1.15 = 172.5.
             h.soul_buff = {{"atk", 40}};
         },
         Stat::atk, (110 + 40) * ADV},
        {"soul buff percent",
         [](Player& h) {
             // A percentage comes after it: 126.5 × 1.2 = 151.8.
             h.soul_buff = {{"atk_pct", 20}};
         },
         Stat::atk, 110 * ADV * 1.2},
        {"active pet",
         [](Player& h) {
             h.companions->pets["fox"] = {};
             // The pet must be both owned and out; the next case owns it without calling it out
             // and gains nothing.
             h.companions->active_pet = "fox";
         },
         Stat::atk, 110 * ADV * (1 + fox_atk_pct / 100)},
        {"owned pet not out", [](Player& h) { h.companions->pets["fox"] = {}; }, Stat::atk, 110 * ADV},
        {"martial soul",
         [](Player& h) {
             h.companions->soul = "tiger";
             h.companions->soul_star = 3;
         },
         Stat::atk, 110 * ADV * (1 + tiger_atk_pct / 100)},
        {"guild health buff",
         [](Player& h) {
             // Level 4 of the health buff makes 8 %: 1380 × 1.08 = 1490.4.
             h.companions->guild = GuildRecord{.buffs = {0, 4, 0, 0}};
         },
         Stat::max_hp, 1200 * ADV * 1.08},
        {"bestiary mastery",
         [](Player& h) {
             // The wolf stands at 99 kills, one below the slime's 100, while the boss has 5. The
             // bonus expected from the whole record is 0.6 %.
             h.progress.stats.by_type = {{"slime", 100}, {"boss_slime", 5}, {"wolf", 99}};
         },
         Stat::max_hp, 1200 * ADV * 1.006},
        {"talent, unknown talent adds nothing",
         [](Player& h) {
             h.talents = {{"cuong_luc", 2}, {"no_such", 9}};
         },
         Stat::atk, 110 * ADV * (1 + talent_atk_pct / 100)},
        {"attribute points",
         [](Player& h) {
             // The points' value is added to the base, so it too is raised by 1.15.
             h.attributes = {{"atk", 4}};
         },
         Stat::atk, (110 + StatDefs::attr_value("atk", 4, 1)) * ADV},
        {"peerless", [](Player& h) { h.progress.peerless = true; }, Stat::atk, 110 * ADV * 1.5},
    };
    for (const Case& c : cases) {
        // A new hero for each case, so no bonus carries over into the next.
        Player hero;
        hero.set_class("warrior");
        hero.advancement = 1;
        c.setup(hero);
        // Advancement and the setup write plain fields, so nothing reaches the stats before this
        // call.
        hero.recalc_stats(false);
        EXPECT_NEAR(hero.stats[c.stat], c.expected, 1e-9) << c.what;
    }
}

// Every source at once, in a hand-checked sum: gear atk 20 and food 10 %
// (the worked example), plus soul buff atk 10, achievement 1 %, guild 2 %.
TEST(HeroStatSources, SourcesAddUpBeforeTheirPasses) {
    Player hero;
    hero.set_class("warrior");
    hero.advancement = 1;
    hero.inventory->equipped[static_cast<size_t>(ItemSlot::weapon)] = weapon(ItemKind::sword);
    // Lowers the sword from 30 to 20, giving (110 + 20) × 1.15 × 1.10 = 164.45.
    hero.inventory->equipped[static_cast<size_t>(ItemSlot::weapon)]->stats.set(Stat::atk, 20);
    hero.food = FoodState{.id = "grilled", .time_left = 30};
    hero.recalc_stats(false);
    EXPECT_NEAR(hero.atk(), 164.45, 1e-9);

    hero.soul_buff = {{"atk", 10}};
    hero.progress.achievements = {"kills_100"};
    hero.companions->guild = GuildRecord{.buffs = {1, 0, 0, 0}};
    hero.recalc_stats(false);
    // The percentages are summed first, 10 food + 1 achievement + 2 guild = 13 %, then applied
    // once: 161 × 1.13 = 181.93.
    EXPECT_NEAR(hero.atk(), (110 + 20 + 10) * 1.15 * 1.13, 1e-9);

    // The dish runs out and the buff ends: both leave the next assembly.
    hero.food.reset();
    hero.soul_buff = {};
    hero.recalc_stats(false);
    // The sword stays and the achievement and guild still give 3 %, so 149.5 × 1.03 = 153.985. A
    // bonus kept from the assembly before would push this higher.
    EXPECT_NEAR(hero.atk(), 130 * 1.15 * 1.03, 1e-9);
}

}  // namespace
}  // namespace lomavia
