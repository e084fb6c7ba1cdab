// The forge under a HUD that holds it: the frame (modes, tabs, the slot grid
// and its selection rule), enhancement with its rates, fall-back and charms,
// the rarity upgrade, tempering from the bag, gems in and out and fused,
// affix refining with its pending result, and smelting.
#include "game/ui/forge_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/check_box.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Every real drawn at the same fraction of its range: 0 passes every rate
// roll, just under 1 fails every rate below 100 %.
class FixedRng : public engine::Rng {
  public:
    // Starts at 0, so a test that never sets it has its rate rolls succeed.
    double fraction = 0.0;
    // Maps the fraction linearly onto the range: at 0.9999 a draw from 0 to 100 gives 99.99, which
    // misses a rate of 99 but still meets one of 100.
    double randf_range(double lo, double hi) override { return lo + (hi - lo) * fraction; }
};
constexpr double PASS = 0.0;
// Not 1.0, because that would return the upper bound itself and even a sure rate could then miss.
constexpr double FAIL = 0.9999;

// Builds the forge and returns null for the other window names, so the tests run under a real Hud
// without needing the rest of its windows.
class ForgeHud : public Hud {
  protected:
    std::unique_ptr<GameWindow> make_window(std::string_view field) const override {
        if (field != "forge") return nullptr;
        return std::make_unique<ForgeWindow>();
    }
};

// A level 20 warrior with a forge under a HUD and a pinned random generator. Tests put items
// straight into the inventory, open a mode, act by clicks or by direct calls, and then read the
// hero, the pane's texts and the recorded signals.
class ForgeWindowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A skip in the base returns from the base's SetUp alone, so without this check the code
        // below would go on with a scene that was not built.
        if (IsSkipped()) return;
        // The global generator now points at a member of this fixture, which is why TearDown has
        // to clear it before the fixture is destroyed.
        engine::set_global_rng(&rng);
        hero = add_player("Lan");
        hero->set_class("warrior");
        hero->level = 20;
        hero->recalc_stats(true);
        auto h = std::make_unique<ForgeHud>();
        // The player is set while h still owns the HUD. After the move below, the tree owns it and
        // hud is a plain pointer into the tree.
        h->player = hero;
        hud = tree->root()->add_child(std::move(h));
        hud->fade_to(0.0, 0.0);
        // The three handlers capture this and append to the fixture's records, so whatever a step
        // or a click posts can be compared afterwards.
        game->message_posted.connect([this](const std::string& text) { messages.push_back(text); });
        game->reward_posted.connect(
            [this](const std::string& text, engine::Color) { rewards.push_back(text); });
        game->shake_requested.connect([this](double) { ++shakes; });
        step();
        // The cast holds because ForgeHud makes a ForgeWindow for this name. If the window is
        // missing, the fatal assertion below keeps the test body from running.
        forge = static_cast<ForgeWindow*>(hud->window("forge"));
        ASSERT_NE(forge, nullptr);
    }
    // Runs after a skipped SetUp as well, so it uses nothing that SetUp may have left null. The
    // generator is detached before the base takes its part down.
    void TearDown() override {
        engine::set_global_rng(nullptr);
        UiFixture::TearDown();
    }

    // The step after opening lays the pane out, so that rectangles read for a click are those of
    // the new mode.
    void open(std::string_view mode) {
        forge->open(mode);
        step();
    }
    // Builds a plain record with attack as the one stat set here. There are no random parts, so
    // two calls with equal arguments give equal items, and tests can compare whole records.
    static ItemRecord item(ItemSlot slot, int rarity, double atk, int level) {
        ItemRecord it;
        it.slot = slot;
        it.kind = slot == ItemSlot::weapon ? ItemKind::sword : default_kind(slot);
        it.name = "Đồ thử";
        it.rarity = rarity;
        it.level = level;
        it.value = 40;
        it.stats.set(Stat::atk, atk);
        return it;
    }
    Inventory& inv() { return *hero->inventory; }
    // Writes the slot directly, past the bag and without recalculating the hero's stats. The
    // reference is to the stored item, so edits through it reach the forge; a test that needs the
    // state before an action must copy it first.
    ItemRecord& wear(ItemSlot slot, int rarity, int enhance = 0) {
        ItemRecord it = item(slot, rarity, 50.0, 10);
        it.enhance = enhance;
        inv().equipped[static_cast<size_t>(slot)] = it;
        return *inv().equipped[static_cast<size_t>(slot)];
    }
    // The slot must be filled, since the result is dereferenced without a check.
    const ItemRecord& worn(ItemSlot slot) { return *inv().worn(slot); }
    // Sets the amounts rather than adding to them, so each round of a loop starts from the same
    // wealth. Charms and gems are left alone and have to be given separately.
    void rich() {
        hero->gold = 10'000'000;
        hero->materials.enhance_stone = 10'000;
        hero->materials.iron = 100'000;
    }

    // All texts of labels and buttons under the detail pane, in tree order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        collect(*forge->detail(), out);
        return out;
    }
    // Visits a parent before its children and siblings in order, starting below the given node.
    // Visibility is not looked at, so hidden texts are listed too.
    static void collect(const engine::Node& node, std::vector<std::string>& out) {
        for (engine::Node* child : node.get_children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) out.push_back(label->text());
            if (auto* button = dynamic_cast<engine::Button*>(child)) out.push_back(button->text());
            collect(*child, out);
        }
    }
    // Compares whole strings: "Đồ thử" is not found in a pane that shows just "+3 Đồ thử".
    bool shows(const std::string& text) const {
        const std::vector<std::string> all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    engine::Button* button(std::string_view text) const { return find_button(*forge->detail(), text); }
    // Depth first and by exact text. Where several buttons carry the same text, as two equal bag
    // rows would, the first in tree order is returned.
    static engine::Button* find_button(const engine::Node& node, std::string_view text) {
        for (engine::Node* child : node.get_children()) {
            if (auto* b = dynamic_cast<engine::Button*>(child); b && b->text() == text) return b;
            if (engine::Button* found = find_button(*child, text)) return found;
        }
        return nullptr;
    }
    // Looks at the direct children of the pane and returns null if none is a check box.
    engine::CheckBox* charm_box() const {
        for (engine::Node* child : forge->detail()->get_children())
            if (auto* box = dynamic_cast<engine::CheckBox*>(child)) return box;
        return nullptr;
    }
    // Presses a button as the player does; false when it is not shown.
    bool press(std::string_view text) {
        step();  // lays out what the last action rebuilt
        // Looked up after the step and not kept between presses, because an action may rebuild the
        // pane and its buttons.
        engine::Button* b = button(text);
        if (!b) return false;
        // A real click at the centre, so a disabled button stays without effect. The result true
        // says that the button was there, not that its action succeeded.
        click(centre(*b));
        return true;
    }

    FixedRng rng;
    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
    ForgeWindow* forge = nullptr;
    // Messages, rewards and shakes add up over a whole test. A test therefore clears them before
    // the action it measures, or reads just the last entry.
    std::vector<std::string> messages;
    std::vector<std::string> rewards;
    int shakes = 0;
};

// ---- frame ------------------------------------------------------------------

TEST_F(ForgeWindowTest, OpensInTheAskedModeWithItsTabHighlighted) {
    hero->gold = 1234;
    hero->materials.enhance_stone = 5;
    hero->materials.iron = 7;
    hero->materials.charm = 2;
    hero->materials.gems = {{"ruby_1", 2}, {"topaz_3", 1}};
    open("temper");
    ASSERT_TRUE(forge->is_visible());
    EXPECT_EQ(forge->mode(), "temper");
    // The gem figure adds up pieces and not kinds: two ruby_1 and one topaz_3 make 3.
    EXPECT_EQ(forge->header()->text(),
              "Vàng: 1234   •   Đá Cường Hóa: 5   •   Tinh Thiết: 7   •   Bùa Tất Thành: 2   •   Ngọc: 3");
    for (const ForgeWindow::Mode& m : ForgeWindow::MODES)
        EXPECT_EQ(forge->tab(m.id)->modulate, m.id == "temper" ? ForgeWindow::TAB_ON : ForgeWindow::TAB_OFF)
            << m.id;

    click(centre(*forge->tab("smelt")));
    EXPECT_EQ(forge->mode(), "smelt");
    EXPECT_FALSE(forge->slot_grid()->is_visible()) << "smelting needs no worn slot";
    // An unknown mode falls back to enhancement. Coming from smelting, this also has to bring the
    // hidden slot grid back.
    forge->open("nonsense");
    EXPECT_EQ(forge->mode(), "enhance");
    EXPECT_TRUE(forge->slot_grid()->is_visible());
}

TEST_F(ForgeWindowTest, WithNothingWornEachModeAsksForEquipmentFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"enhance", "Hãy mặc trang bị trước khi cường hóa."},
        {"rarity", "Hãy mặc trang bị trước khi nâng phẩm."},
        {"temper", "Hãy mặc trang bị trước khi luyện hóa."},
        {"socket", "Hãy mặc trang bị trước khi khảm ngọc."},
        {"refine", "Hãy mặc trang bị trước khi tẩy luyện."},
    };
    for (const auto& [mode, request] : cases) {
        open(mode);
        // Comparing the whole list proves that the request stands alone, with no button or cost
        // beside it.
        EXPECT_EQ(texts(), std::vector<std::string>{request}) << mode;
    }
    for (ItemSlot s : ItemDB::SLOTS) EXPECT_TRUE(forge->slot_button(s)->is_disabled());
}

TEST_F(ForgeWindowTest, SelectionFallsToTheFirstFilledSlotAndFollowsPresses) {
    // The ring is put on before the gloves, so the selection below cannot come from the order of
    // wearing.
    wear(ItemSlot::ring, 1);
    wear(ItemSlot::gloves, 2, 3);
    open("enhance");
    EXPECT_EQ(forge->selected_slot(), ItemSlot::gloves) << "gloves come before the ring in slot order";
    EXPECT_TRUE(shows("+3 Đồ thử"));
    EXPECT_FALSE(forge->slot_button(ItemSlot::gloves)->is_disabled());
    EXPECT_TRUE(forge->slot_button(ItemSlot::weapon)->is_disabled());

    click(centre(*forge->slot_button(ItemSlot::ring)));
    EXPECT_EQ(forge->selected_slot(), ItemSlot::ring);
    // At enhancement 0 the name stands without a "+0" in front.
    EXPECT_TRUE(shows("Đồ thử"));
    // Hides the window and reopens it in another mode, so the selection has to survive both
    // changes.
    forge->set_visible(false);
    open("rarity");
    EXPECT_EQ(forge->selected_slot(), ItemSlot::ring) << "the choice outlives closing";
}

// ---- enhance ----------------------------------------------------------------

TEST_F(ForgeWindowTest, EnhancementPaysThenRollsAndFallsBackFromTen) {
    // One attempt: the level before it, the pinned roll, and the level, message and number of
    // screen shakes expected after it.
    struct Case {
        int from;
        double roll;
        int to;
        std::string message;
        int shakes;
    };
    // The rows lie on both sides of +10. A success that reaches +10 shakes the screen once, one
    // that reaches +9 does not; a failure at +9 keeps the level, one at +10 drops it to +9.
    const Case cases[] = {
        {8, PASS, 9, "Cường hóa thành công: +9 Đồ thử", 0},
        {9, PASS, 10, "Cường hóa thành công: +10 Đồ thử", 1},
        {9, FAIL, 9, "Cường hóa thất bại. Nguyên liệu đã mất.", 0},
        {10, FAIL, 9, "Cường hóa thất bại — trang bị rớt xuống +9.", 0},
    };
    for (const Case& c : cases) {
        rich();
        const ItemRecord& item = wear(ItemSlot::weapon, 2, c.from);
        // Taken before the press, because item refers to the worn record whose level the attempt
        // changes.
        const CostDict cost = ItemDB::enhance_cost(item);
        const int64_t gold = hero->gold;
        const int64_t stones = hero->materials.enhance_stone;
        rng.fraction = c.roll;
        open("enhance");
        // Cleared after opening, so that what is compared below comes from the press alone.
        messages.clear();
        shakes = 0;
        ASSERT_TRUE(press("Cường hóa")) << c.from;
        EXPECT_EQ(worn(ItemSlot::weapon).enhance, c.to) << c.from;
        EXPECT_EQ(hero->gold, gold - cost.gold) << c.from;
        EXPECT_EQ(hero->materials.enhance_stone, stones - cost.stones) << c.from;
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.from;
        EXPECT_EQ(shakes, c.shakes) << c.from;
        // After the fall from +10 the pane must read +9 → +10, so it was rebuilt from the result
        // and not from the level before.
        EXPECT_TRUE(shows(engine::format("+%d  →  +%d", {c.to, c.to + 1}))) << "the pane shows the new level";
    }
}

TEST_F(ForgeWindowTest, EnhancementShortOfMaterialsChangesNothing) {
    wear(ItemSlot::weapon, 0, 4);
    // Gold is plentiful and stones are the one thing lacking, so unchanged gold shows that nothing
    // is taken when part of the price is missing.
    hero->gold = 1'000'000;
    hero->materials.enhance_stone = 0;
    open("enhance");
    sounds_played();
    ASSERT_TRUE(press("Cường hóa"));
    EXPECT_EQ(worn(ItemSlot::weapon).enhance, 4);
    EXPECT_EQ(hero->gold, 1'000'000);
    EXPECT_EQ(messages, std::vector<std::string>{"Không đủ vàng hoặc Đá Cường Hóa."});
}

TEST_F(ForgeWindowTest, TopEnhancementShowsOnlyItsTopTextAndStats) {
    const ItemRecord& item = wear(ItemSlot::weapon, 1, 15);
    open("enhance");
    const std::string line = engine::format("%s  •  %s  •  Cấp 10",
                                            {ItemDB::slot_name(ItemSlot::weapon), ItemDB::RARITIES[1].name});
    // The full list is compared, so a leftover cost line or enhance button would fail the test.
    // The level 10 in the second line is the one wear gives its items.
    EXPECT_EQ(texts(), (std::vector<std::string>{"+15 Đồ thử", line, "Đã cường hóa tối đa +15!",
                                                 ItemDB::describe_stats(item)}));
}

TEST_F(ForgeWindowTest, CharmsMakeTheAttemptSureWhenTickedAndEnoughAreHeld) {
    // The level and charms before the attempt, the level and charms after it, and whether the box
    // appears ticked and enabled.
    struct Case {
        int from;
        int64_t charms;
        int to;
        int64_t charms_left;
        bool ticked;
    };
    const Case cases[] = {
        {0, 1, 1, 0, true},     // spent even where the rate is 100 %
        {14, 3, 15, 0, true},   // three at +14, and the failing roll does not matter
        {14, 2, 13, 2, false},  // too few: none spent, the roll decides
    };
    // With each roll failing, a success can come just from charms or from a rate of 100 %, so the
    // outcome shows which path was taken.
    rng.fraction = FAIL;
    // Set once for the loop. This is the player's choice, which the window keeps apart from what
    // the box shows when too few charms are held.
    forge->use_charm = true;
    for (const Case& c : cases) {
        rich();
        hero->materials.charm = c.charms;
        wear(ItemSlot::weapon, 0, c.from);
        open("enhance");
        ASSERT_NE(charm_box(), nullptr);
        EXPECT_EQ(charm_box()->is_pressed(), c.ticked) << c.from;
        // Ticked and disabled exclude each other here: with enough charms the box is ticked and
        // can be pressed, with too few it is neither.
        EXPECT_EQ(charm_box()->is_disabled(), !c.ticked) << c.from;
        ASSERT_TRUE(press("Cường hóa"));
        EXPECT_EQ(worn(ItemSlot::weapon).enhance, c.to) << c.from;
        EXPECT_EQ(hero->materials.charm, c.charms_left) << c.from;
        EXPECT_TRUE(forge->use_charm) << "a box too short of charms keeps the choice";
    }
    EXPECT_EQ(charm_box()->tooltip_text, "Mua ở Thợ Rèn (20000 vàng), rơi ở Giáng Uyên và Boss Thế Giới.");

    // The loop ends with the weapon at +13 and two charms, still too few, so this click lands on a
    // disabled box.
    click(centre(*charm_box()));
    EXPECT_TRUE(forge->use_charm) << "a disabled box cannot be toggled";
    hero->materials.charm = 9;
    // Charms given from outside do not redraw the pane. The refresh brings the box up to date, and
    // the step lays it out before its centre is read.
    forge->refresh();
    step();
    click(centre(*charm_box()));
    EXPECT_FALSE(forge->use_charm);
}

// ---- rarity -----------------------------------------------------------------

TEST_F(ForgeWindowTest, RarityUpgradeReplacesTheItemKeepingItsWork) {
    rich();
    ItemRecord& item = wear(ItemSlot::chest, 2, 5);
    item.gems = {"ruby_2"};
    item.temper = 3;
    // A copy, because item refers to the slot that the upgrade rewrites; comparing through the
    // reference would compare the new item with itself.
    const ItemRecord before = item;
    const CostDict cost = ItemDB::rarity_up_cost(before);
    const int64_t iron = hero->materials.iron;

    rng.fraction = FAIL;
    open("rarity");
    EXPECT_TRUE(shows("Hiếm  →  Sử thi"));
    ASSERT_TRUE(press("Nâng phẩm"));
    // Whole records are compared, so a failure may not touch the level, gems, tempering or stats.
    EXPECT_EQ(worn(ItemSlot::chest), before) << "a failure keeps the item";
    EXPECT_EQ(hero->materials.iron, iron - cost.iron) << "and loses the materials";
    EXPECT_EQ(messages.back(), "Nâng phẩm thất bại. Nguyên liệu đã mất, trang bị không sao.");

    rng.fraction = PASS;
    ASSERT_TRUE(press("Nâng phẩm"));
    const ItemRecord& up = worn(ItemSlot::chest);
    EXPECT_EQ(up.rarity, 3);
    EXPECT_EQ(up.enhance, 5);
    EXPECT_EQ(up.gems, before.gems);
    EXPECT_EQ(up.temper, 3);
    EXPECT_GT(up.stats.get(Stat::atk), before.stats.get(Stat::atk));
    EXPECT_EQ(rewards.back(),
              engine::format("Nâng phẩm thành công: %s [Sử thi]", {ItemDB::display_name(up)}));
    // Two attempts, the failed and the successful one, both made from rarity 2 and so both charged
    // the same price.
    EXPECT_EQ(hero->materials.iron, iron - 2 * cost.iron);
}

TEST_F(ForgeWindowTest, RarityUpgradeRefusalsAndTheTopRarity) {
    wear(ItemSlot::chest, 2);
    open("rarity");
    ASSERT_TRUE(press("Nâng phẩm"));
    EXPECT_EQ(worn(ItemSlot::chest).rarity, 2);
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Không đủ Tinh Thiết, Đá Cường Hóa hoặc vàng — nung đồ thừa để lấy Tinh Thiết."});

    // The slot is written behind the window's back, so the pane needs the refresh below before its
    // texts are read.
    wear(ItemSlot::chest, 11);
    forge->refresh();
    const std::vector<std::string> all = texts();
    // Fatal, since the third entry is read next. Three texts also mean that no upgrade button is
    // left.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2], engine::format("Đã đạt phẩm cao nhất: %s.", {ItemDB::RARITIES[11].name}));
}

// ---- temper -----------------------------------------------------------------

TEST_F(ForgeWindowTest, FeedingABagItemPaysGoldAndReturnsItsGems) {
    wear(ItemSlot::weapon, 2);
    ItemRecord fuel = item(ItemSlot::ring, 2, 1, 15);
    fuel.gems = {"ruby_1", "ruby_1"};
    inv().add(fuel);
    // Equal to the fuel but for the lock, so nothing else can explain why one is fed and the other
    // stays.
    ItemRecord locked = fuel;
    locked.locked = true;
    inv().add(locked);
    hero->gold = 10'000;
    open("temper");
    const std::string row = engine::format("Luyện (+%d, %d vàng)",
                                           {ItemDB::temper_feed_exp(fuel), ItemDB::temper_feed_gold(fuel)});
    EXPECT_TRUE(shows("Đồ trong túi (2):")) << "the heading counts locked items";
    ASSERT_TRUE(press(row));
    EXPECT_EQ(inv().items, std::vector<ItemRecord>{locked}) << "only the unlocked one is listed and fed";
    EXPECT_EQ(hero->gold, 10'000 - ItemDB::temper_feed_gold(fuel));
    // Both rubies come from the one item fed. Had the locked copy been fed as well, the count
    // would be 4.
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.gems, "ruby_1"), 2);
    // The experience equals the whole feed because a single ring does not fill the weapon's first
    // level, so none of it is spent on a level.
    EXPECT_EQ(worn(ItemSlot::weapon).temper_exp, ItemDB::temper_feed_exp(fuel));
    EXPECT_TRUE(shows("(túi trống hoặc toàn đồ bị khóa)"));
}

TEST_F(ForgeWindowTest, BulkFeedingStopsAtTheTopLevelAndSkipsWhatItMayNotTake) {
    // One level short of the top, so that the first item fed can end the run.
    wear(ItemSlot::weapon, 2).temper = 9;
    ItemRecord big = item(ItemSlot::ring, 1, 1, 5000);
    big.enhance = 15;  // one is enough for the last level
    // The rarity 3 ring comes first, so the run has to pass over an item above its limit and go on
    // to those behind it. Of the two big rings it takes one.
    inv().items = {item(ItemSlot::ring, 3, 1, 1), big, big};
    hero->gold = 1'000'000;
    open("temper");
    ASSERT_TRUE(press("Luyện hết đồ ≤ Không phổ biến"));
    EXPECT_EQ(worn(ItemSlot::weapon).temper, 10);
    EXPECT_EQ(worn(ItemSlot::weapon).temper_exp, 0) << "experience beyond the top is lost";
    EXPECT_EQ(inv().items.size(), 2u) << "the rarer item and one of the two stay";
    EXPECT_EQ(messages.back(), "Đã luyện hóa 1 món.");
    EXPECT_EQ(rewards.back(), "Luyện hóa Đồ thử lên cấp 10");
    EXPECT_TRUE(shows("Luyện hóa tối đa (cấp 10, +40%)."));
    EXPECT_FALSE(shows("Đồ trong túi (2):")) << "no bag list at the top";
}

TEST_F(ForgeWindowTest, BulkFeedingWithoutGoldFeedsNothing) {
    wear(ItemSlot::weapon, 2);
    inv().add(item(ItemSlot::ring, 0, 1, 5));
    hero->gold = 0;
    open("temper");
    EXPECT_EQ(forge->feed_all(3), 0);
    // The ring itself qualifies and gold is all that lacks. The refused feed posts its price, and
    // the bulk run then adds its own message because its count stayed 0.
    EXPECT_EQ(messages, (std::vector<std::string>{"Cần 100 vàng để luyện hóa.",
                                                  "Không có đồ phù hợp (đồ bị khóa được bỏ qua)."}));
    EXPECT_EQ(inv().items.size(), 1u);
}

// ---- gems -------------------------------------------------------------------

TEST_F(ForgeWindowTest, SocketingFillsTheSocketsAndTakingOutMovesTheRestUp) {
    wear(ItemSlot::weapon, 2);
    hero->materials.gems = {{"ruby_1", 1}, {"ruby_3", 2}};
    open("socket");
    EXPECT_TRUE(shows("Lỗ khảm (0/1)"));
    const std::string ruby1 = GemDB::display_name("ruby_1") + " x1";
    const std::string ruby3 = GemDB::display_name("ruby_3") + " x2";
    const std::vector<std::string> all = texts();
    // A missing ruby_3 would be found at the end and fail this check. A missing ruby_1 would pass
    // it, but the press that follows catches that.
    EXPECT_LT(std::find(all.begin(), all.end(), ruby3), std::find(all.begin(), all.end(), ruby1))
        << "the higher tier is listed first";
    ASSERT_TRUE(press(ruby1));
    EXPECT_EQ(worn(ItemSlot::weapon).gems, std::vector<std::string>{"ruby_1"});
    EXPECT_FALSE(hero->materials.gems.contains("ruby_1")) << "the last one leaves the bag";
    EXPECT_TRUE(button(ruby3)->is_disabled()) << "every socket is filled";

    // The new weapon overwrites the one holding the socketed ruby, which is gone with it, so the
    // count of ruby_1 starts from none and the gem taken out below makes it 1.
    ItemRecord& three = wear(ItemSlot::weapon, 5);
    three.gems = {"ruby_1", "topaz_2", "emerald_3"};
    // Taking out index 0 moves the topaz from 1 to 0 and the emerald from 2 to 1, leaving no gap
    // in the list.
    forge->unsocket_gem(0);
    EXPECT_EQ(worn(ItemSlot::weapon).gems, (std::vector<std::string>{"topaz_2", "emerald_3"}));
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.gems, "ruby_1"), 1);
}

TEST_F(ForgeWindowTest, FusingTakesThreeAndGoldForOneOfTheNextTier) {
    hero->materials.gems = {{"ruby_1", 3}, {"topaz_5", 1}, {"emerald_2", 2}};
    // Enough for one fusion: 250 less the price of 200 leaves 50, too little for the second try at
    // the end.
    hero->gold = 250;
    open("fuse");
    const std::string fuse1 = "Ghép → " + GemDB::tier_name(2) + " (200 vàng)";
    EXPECT_TRUE(button("Ghép → " + GemDB::tier_name(3) + " (800 vàng)")->is_disabled()) << "only two held";
    EXPECT_TRUE(shows(GemDB::display_name("topaz_5") + "  x1   (" +
                      ItemDB::describe_bonus(GemDB::stats("topaz_5")) + ")"));
    const std::vector<std::string> all = texts();
    // The two are those of ruby_1 and emerald_2. The emerald's button is counted although it is
    // disabled.
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const std::string& t) { return t.starts_with("Ghép →"); }),
        2)
        << "the top tier has no fuse button";
    ASSERT_TRUE(press(fuse1));
    EXPECT_FALSE(hero->materials.gems.contains("ruby_1"));
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.gems, "ruby_2"), 1);
    EXPECT_EQ(hero->gold, 50);
    EXPECT_EQ(messages.back(), "Ghép thành công: " + GemDB::display_name("ruby_2"));

    // Three rubies again but 50 gold against a price of 200, so gold is the reason for the refusal
    // and the gems must stay.
    hero->materials.gems["ruby_1"] = 3;
    forge->fuse_gem("ruby_1");
    EXPECT_EQ(messages.back(), "Không đủ vàng.");
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.gems, "ruby_1"), 3);
}

// ---- refine -----------------------------------------------------------------

TEST_F(ForgeWindowTest, RefiningOffersANewRollUntilAChoiceOrATab) {
    rich();
    wear(ItemSlot::weapon, 0);
    open("refine");
    EXPECT_TRUE(shows("Đồ Phổ thông không có dòng chỉ số phụ để tẩy luyện."));

    ItemRecord& item = wear(ItemSlot::weapon, 3, 4);
    item.gems = {"ruby_1"};
    const ItemRecord before = item;
    const CostDict cost = ItemDB::refine_cost(before);
    const int64_t gold = hero->gold;
    forge->refresh();
    ASSERT_TRUE(press("Tẩy luyện"));
    ASSERT_TRUE(forge->has_pending());
    // The roll is charged when it is made, before the player decides whether to keep it.
    EXPECT_EQ(hero->gold, gold - cost.gold);
    EXPECT_EQ(button("Tẩy luyện"), nullptr) << "no second roll while one waits";

    // Hiding and reopening is not a tab press, so the paid result has to survive it.
    forge->set_visible(false);
    open("refine");
    ASSERT_TRUE(forge->has_pending()) << "reopened straight into refining, the result waits";
    ASSERT_TRUE(press("Giữ chỉ số mới"));
    const ItemRecord& kept = worn(ItemSlot::weapon);
    // Keeping the new roll replaces the affix stats, while the level, gems and name must come
    // through from the item that was refined.
    EXPECT_EQ(kept.enhance, 4);
    EXPECT_EQ(kept.gems, before.gems);
    EXPECT_EQ(kept.name, before.name);
    EXPECT_FALSE(forge->has_pending());

    ASSERT_TRUE(press("Tẩy luyện"));
    // Copied while a second result waits. Equality after the tab press shows that the dropped roll
    // was never written to the weapon.
    const ItemRecord rolled_on = worn(ItemSlot::weapon);
    click(centre(*forge->tab("refine")));
    EXPECT_FALSE(forge->has_pending()) << "a tab press drops the result";
    EXPECT_EQ(worn(ItemSlot::weapon), rolled_on);
}

TEST_F(ForgeWindowTest, ARefineResultIsNeverWrittenIntoAnotherItem) {
    rich();
    wear(ItemSlot::weapon, 3);
    open("refine");
    forge->refine();
    ASSERT_TRUE(forge->has_pending());
    // Another item takes the same slot while the result waits, so the slot alone cannot tell whom
    // the result belongs to.
    const ItemRecord other = wear(ItemSlot::weapon, 4);
    // Even when asked to keep the new roll, the forge must leave the other item unchanged and drop
    // the result instead of holding it.
    forge->keep_refined(true);
    EXPECT_EQ(worn(ItemSlot::weapon), other);
    EXPECT_FALSE(forge->has_pending());
}

// ---- smelt ------------------------------------------------------------------

TEST_F(ForgeWindowTest, SmeltingYieldsMaterialsAndSkipsLockedItems) {
    ItemRecord junk = item(ItemSlot::ring, 0, 1, 1);
    junk.value = 13;
    junk.gems = {"topaz_1"};
    ItemRecord locked = junk;
    locked.locked = true;
    ItemRecord rare = item(ItemSlot::ring, 3, 1, 1);
    // The locked ring matches the junk in rarity and the rare one is unlocked, so each of the two
    // is spared for a different reason.
    inv().items = {junk, locked, rare};
    hero->gold = 0;
    const int64_t earned = hero->progress.stats.gold_earned;
    open("smelt");
    ASSERT_TRUE(press("Nung hết ≤ Phổ thông"));
    EXPECT_EQ(inv().items, (std::vector<ItemRecord>{locked, rare}));
    EXPECT_EQ(hero->materials.iron, 1);
    EXPECT_EQ(hero->materials.enhance_stone, 0);
    EXPECT_EQ(hero->gold, 5);
    // The smelting gold reaches the purse, but the lifetime figure taken before it must not move.
    EXPECT_EQ(hero->progress.stats.gold_earned, earned) << "smelting is no earning";
    // The locked ring holds a topaz too, so a count of 1 shows that just the smelted ring gave its
    // gem back.
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.gems, "topaz_1"), 1);
    EXPECT_EQ(rewards.back(), "Nung 1 món: +1 Tinh Thiết, +0 Đá Cường Hóa, +5 vàng");

    ASSERT_TRUE(press("Nung (+16 Tinh Thiết)"));
    EXPECT_EQ(inv().items, std::vector<ItemRecord>{locked});
    messages.clear();
    // The limit of 4 would admit the locked ring's rarity of 0, so the lock alone leaves nothing
    // to smelt.
    EXPECT_EQ(forge->smelt_all(4), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Không có đồ phù hợp để nung (đồ bị khóa được bỏ qua)."});
}

}  // namespace
}  // namespace lomavia
