// The service NPCs' menus: the options each role offers, the shops they
// open, the cooking, the hired ally, the smith's charm, the pet keeper's
// eggs and mounts, the tailor's palette, the teleporter's locked and open
// chapters, and the astrologer's soul, advancement, talent roll and
// peerless trial, with their refusals.
#include "game/ui/npc_menus.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/actors/ally.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/npc.hpp"
#include "game/combat/soul_apparition.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/npc_db.hpp"
#include "game/data/run_record.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/forge_window.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/shop_window.hpp"
#include "tests/game/ui/inventory_fixture.hpp"

namespace lomavia {
namespace {

using Labels = std::vector<std::string>;

// The label as it reads in third place. Tests cut it: `substr(4)` drops "[3] " to give the text
// `choose` looks for, and `substr(3)` keeps the space so that another number can be put in front.
const std::string ROLL_OPTION = "[3] Ngộ Đạo — thêm 1 lượt Thiên phú (20 Đá Chuyên Tinh, 100000 vàng)";

// Drives the menus through the real Hud: `talk` opens a menu, `options` and `text` read the box,
// and `choose` presses an option by its words. Refusals are read from `messages`, and texts sent
// through `reward_posted` are gathered in `rewards`.
class NpcMenusTest : public test::InventoryFixture<> {
  protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        // Connected after the base set-up, so `rewards` holds just the texts posted from here on.
        game->reward_posted.connect(
            [this](const std::string& text, engine::Color) { rewards.push_back(text); });
    }
    DialogBox& box() { return *hud->dialog; }
    // The NPC enters the tree first: it reads its record there.
    void talk(const char* id) { hud->open_npc(tree->root()->add_child(Npc::create(id, {}))); }
    std::string text() { return box().text_label().text(); }
    // The labels in the order of the buttons, numbers included. A position in this list is the
    // index that `DialogBox::choose` takes.
    Labels options() {
        Labels out;
        for (engine::Button* b : box().option_buttons()) out.push_back(b->text());
        return out;
    }
    // The option whose label, without its number, is `label`.
    void choose(const std::string& label) {
        // Copied before the choice, since choosing may close the box or fill it with another menu.
        const Labels all = options();
        // The first match wins. A label matches whole, as "Tạm biệt" does when it has no number,
        // or after a closing bracket, as "Mua bán" does in "[1] Mua bán". The text after a
        // "[Khóa]" or "[Thiếu]" mark matches too, so a test that picks such an option by its bare
        // words must check the result to know it was open.
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == label || all[i].ends_with("] " + label)) return box().choose(static_cast<int>(i));
        // Marks the test as failed but does not stop it; the lines after the call still run, on an
        // unchanged box.
        ADD_FAILURE() << "no option " << label;
    }
    // True when the text is one of the greetings in the NPC's record. Tests ask for membership and
    // not for one fixed line, so they hold whichever greeting is shown.
    static bool own_line(const char* id, const std::string& said) {
        const auto& lines = NpcDB::get_data(id).lines;
        return std::find(lines.begin(), lines.end(), said) != lines.end();
    }

    std::vector<std::string> rewards;
};

TEST_F(NpcMenusTest, EachRoleOffersItsOptions) {
    // Level 9 keeps the lists short: the soul option, offered to the astrologer's visitor at level
    // 10, is absent, and chapter 1 (Lv1) is the one chapter without a lock.
    hero->level = 9;
    const std::string charm = engine::format("Mua Bùa Tất Thành (%d vàng)", {ItemDB::CHARM_PRICE});
    struct Case {
        const char* npc;
        Labels labels;
    };
    // The first four options carry a number and later ones stand bare. The smith's nine therefore
    // run from "[1]" to "[4]" and then go on without, while a farewell in third place reads "[3]
    // Tạm biệt".
    const Case cases[] = {
        {"merchant", {"[1] Mua bán", "[2] Nấu ăn", "[3] Tạm biệt"}},
        {"camp_merchant", {"[1] Mua bán", "[2] Nấu ăn", "[3] Tạm biệt"}},
        {"smith",
         {"[1] Mua bán", "[2] Cường hóa", "[3] Nâng phẩm cấp", "[4] Luyện hóa", "Khảm / ghép ngọc",
          "Tẩy luyện", "Nung đồ không cần thiết", charm, "Tạm biệt"}},
        {"pet_keeper", {"[1] Mua 1 trứng", "[2] Thú cưỡi", "[3] Xem thú sủng", "[4] Tạm biệt"}},
        {"villager_b", {"[1] Đổi màu áo", "[2] Đổi màu tóc", "[3] Về mặc định", "[4] Tạm biệt"}},
        {"teleporter",
         {"[1] Ch.1 Đồng Bằng Khởi Nguyên (Lv1)", "[2] [Khóa] Ch.2 Hoang Mạc Lửa (Lv15)",
          "[3] [Khóa] Ch.3 Tuyết Sơn Vĩnh Hằng (Lv30)", "[4] [Khóa] Ch.4 Đầm Lầy Tử Khí (Lv44)",
          "[Khóa] Ch.5 Ma Vực Huyết Hải (Lv58)", "Tạm biệt"}},
        {"astrologer", {"[1] Chuyển chức (0/10)", "[2] Chuyên tinh pháp thuật", "[3] Tạm biệt"}},
        {"envoy", {"[1] Xem thử thách", "[2] Tạm biệt"}},
        {"guild_master", {"[1] Mở Bang hội", "[2] Thuê đồng đội", "[3] Tạm biệt"}},
        {"villager_a", {"[1] Tạm biệt"}},
    };
    // The box is not closed between roles, so each pass also shows that a new talk replaces the
    // speaker and options of the one before.
    for (const Case& c : cases) {
        talk(c.npc);
        ASSERT_TRUE(box().is_open()) << c.npc;
        EXPECT_EQ(box().speaker_label().text(), NpcDB::get_data(c.npc).name);
        EXPECT_EQ(options(), c.labels) << c.npc;
    }
    // Two kinds of opening text: the merchant says a line from its record, the tailor a fixed
    // sentence about the dyes.
    talk("merchant");
    EXPECT_TRUE(own_line("merchant", text())) << text();
    talk("villager_b");
    EXPECT_EQ(text(), "Ta nhuộm áo và tóc miễn phí cho hiệp sĩ của làng. Chọn đi!");
}

// The same option leads to different stock by role. The dialogue has to give way to the shop, and
// the bag has to open in shop mode so that both sides of the trade are on screen.
TEST_F(NpcMenusTest, TradingOpensTheRoleShopBesideTheBag) {
    struct Case {
        const char* npc;
        size_t goods;
    };
    for (const Case c : {Case{"merchant", 2u}, Case{"smith", 8u}}) {
        talk(c.npc);
        choose("Mua bán");
        EXPECT_FALSE(box().is_open());
        ASSERT_TRUE(hud->shop->is_visible()) << c.npc;
        EXPECT_EQ(hud->shop->title()->text(), NpcDB::get_data(c.npc).name);
        EXPECT_EQ(hud->shop->stock().size(), c.goods) << c.npc;
        EXPECT_TRUE(window->is_visible() && window->shop_mode);
        // Without this the second pass would start with the merchant's shop still open, and its
        // visibility checks would prove nothing about the smith.
        hud->close_windows();
    }
}

// Both sides of the price: 19999 gold is refused and changes nothing, 20000 buys one charm and
// leaves 0.
TEST_F(NpcMenusTest, CharmCostsItsPriceExactly) {
    const std::string charm = engine::format("Mua Bùa Tất Thành (%d vàng)", {ItemDB::CHARM_PRICE});
    hero->gold = ItemDB::CHARM_PRICE - 1;
    talk("smith");
    choose(charm);
    // Compares the whole list, so the refusal must be the only message posted so far.
    EXPECT_EQ(messages, Labels{"Cần 20000 vàng."});
    EXPECT_EQ(hero->gold, ItemDB::CHARM_PRICE - 1);
    EXPECT_EQ(hero->materials.charm, 0);

    hero->gold = ItemDB::CHARM_PRICE;
    talk("smith");
    choose(charm);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(hero->materials.charm, 1);
    // A purchase is announced through `reward_posted`, whereas the refusal above came through
    // `messages`.
    EXPECT_EQ(rewards, Labels{"Mua 1 Bùa Tất Thành (có 1)"});
}

TEST_F(NpcMenusTest, BuyingAnEggReopensTheKeeperWithTheNewCounts) {
    // 300 for the egg and 10 over: the first purchase leaves 10, which is too little for a second.
    hero->gold = CompanionDB::EGG_PRICE + 10;
    talk("pet_keeper");
    EXPECT_TRUE(text().ends_with("\n\nTrứng Thú: 300 vàng. Bạn đang có 310 vàng và 0 trứng.")) << text();
    choose("Mua 1 trứng");
    EXPECT_EQ(hero->companions->eggs, 1);
    EXPECT_EQ(messages.back(), "Đã mua Trứng Thú. Mở bảng Thú sủng (P) để ấp.");
    ASSERT_TRUE(box().is_open());
    EXPECT_TRUE(text().ends_with("Bạn đang có 10 vàng và 1 trứng.")) << text();

    // No new talk comes before this choice; it works because the purchase has opened the keeper's
    // menu again.
    choose("Mua 1 trứng");
    EXPECT_EQ(messages.back(), "Không đủ vàng (cần 300).");
    EXPECT_EQ(hero->companions->eggs, 1);
    EXPECT_EQ(hero->gold, 10);
    EXPECT_TRUE(box().is_open()) << "the menu opens again either way";
}

// One hero goes through the refusals by level and by gold, a purchase at the exact price, and the
// switch between owned mounts. The steps build on each other, so the gold and the owned list carry
// over from one to the next.
TEST_F(NpcMenusTest, MountShopSellsByLevelAndGoldAndSwitchesTheRiddenMount) {
    // Level 20 meets the Lv5 of the brown horse but not the Lv40 of Hỏa Sư, and 2000 gold is just
    // the brown horse's price.
    hero->level = 20;
    hero->gold = 2000;
    // What is owned and what is ridden are separate fields; the black horse has to be in both to
    // be listed as in use.
    hero->mounts = {"horse_black"};
    hero->mount_id = "horse_black";
    talk("pet_keeper");
    choose("Thú cưỡi");
    EXPECT_EQ(text(),
              "Thú cưỡi giúp chạy nhanh hơn. Nhấn Z để lên / xuống; đánh hoặc trúng đòn sẽ tự xuống.");
    // An owned mount shows its state in place of price and level: "đang dùng" for the chosen one,
    // "chọn" for the others.
    EXPECT_EQ(options(),
              (Labels{"[1] Ngựa Nâu +40% tốc độ — 2000 vàng, Lv5", "[2] Hắc Mã +55% tốc độ — đang dùng",
                      "[3] Hỏa Sư +70% tốc độ — 60000 vàng, Lv40",
                      "[4] Bạch Sư Vương +85% tốc độ — 200000 vàng, Lv60", "Tạm biệt"}));

    // The hero lacks both the level (20 of 40) and the gold (2000 of 60000). The message names the
    // level, so that condition is tested before the price.
    choose("Hỏa Sư +70% tốc độ — 60000 vàng, Lv40");
    EXPECT_EQ(messages.back(), "Cần cấp 40 để cưỡi Hỏa Sư.");
    // A refusal here closes the box, unlike the egg purchase, so the menu has to be opened afresh
    // before the next try.
    EXPECT_FALSE(box().is_open());
    // With the level met, gold is the one thing left to refuse the purchase.
    hero->level = 40;
    talk("pet_keeper");
    choose("Thú cưỡi");
    choose("Hỏa Sư +70% tốc độ — 60000 vàng, Lv40");
    EXPECT_EQ(messages.back(), "Cần 60000 vàng.");
    EXPECT_EQ(hero->mounts.size(), 1u);

    // Set by hand so that the purchase has a rider to take down; otherwise the check that
    // `mounted` is false would pass without any change.
    hero->mounted = true;
    talk("pet_keeper");
    choose("Thú cưỡi");
    choose("Ngựa Nâu +40% tốc độ — 2000 vàng, Lv5");
    EXPECT_EQ(messages.back(), "Đã mua Ngựa Nâu! Nhấn Z để cưỡi.");
    EXPECT_EQ(hero->gold, 0) << "exactly its price";
    // The new mount goes to the end of the list, and the next line shows that it is also chosen at
    // once.
    EXPECT_EQ(hero->mounts, (std::vector<std::string>{"horse_black", "horse_brown"}));
    EXPECT_EQ(hero->mount_id, "horse_brown");
    EXPECT_FALSE(hero->mounted);
    ASSERT_TRUE(box().is_open()) << "the shop again";
    EXPECT_EQ(options()[0], "[1] Ngựa Nâu +40% tốc độ — đang dùng");
    EXPECT_EQ(options()[1], "[2] Hắc Mã +55% tốc độ — chọn");

    hero->mounted = true;
    choose("Ngựa Nâu +40% tốc độ — đang dùng");
    EXPECT_FALSE(hero->mounted) << "the mount in use: off it, still chosen";
    EXPECT_EQ(hero->mount_id, "horse_brown");
    // Changing to a mount already owned is free: the gold is 0 here and the switch still succeeds.
    choose("Hắc Mã +55% tốc độ — chọn");
    EXPECT_EQ(hero->mount_id, "horse_black");
    EXPECT_EQ(hero->gold, 0);
}

// The same dish is asked for twice, first with no fish and then with three carp, to show the mark
// on the label, the refusal, and the fish used up.
TEST_F(NpcMenusTest, CookingNeedsTheFishOfTheDish) {
    talk("merchant");
    choose("Nấu ăn");
    EXPECT_EQ(text(),
              "Đem cá tới đây ta nấu cho! Món ăn tăng sức mạnh một lúc (chỉ 1 món cùng lúc).\n"
              "Cá trong túi: chưa có — đứng cạnh hồ nước rồi nhấn E để câu.");
    const Labels empty = options();
    // One option for each dish and one for the farewell.
    ASSERT_EQ(empty.size(), FishingDB::DISHES.size() + 1);
    const DishRecord& grilled = FishingDB::DISHES[0];
    const std::string label = engine::format("%s (%s)", {grilled.name, FishingDB::needs_text(grilled.id)});
    EXPECT_EQ(empty[0], "[1] [Thiếu] " + label);
    EXPECT_EQ(empty.back(), "Tạm biệt");
    // A dish that cannot be cooked stays in the list and can be chosen; the answer is a message
    // that names the fish it needs.
    choose("[Thiếu] " + label);
    EXPECT_EQ(messages.back(), engine::format("Thiếu cá: cần %s. Câu cá ở hồ (đứng cạnh nước, nhấn E).",
                                              {FishingDB::needs_text(grilled.id)}));
    EXPECT_FALSE(hero->food.has_value());

    // The first dish takes two carp, so three are enough and one is left at the end.
    hero->materials.fish = {{"carp", 3}};
    talk("merchant");
    choose("Nấu ăn");
    EXPECT_TRUE(text().ends_with(engine::format("Cá trong túi: 3 %s", {FishingDB::fish("carp")->name})))
        << text();
    EXPECT_EQ(options()[0], "[1] " + label);
    choose(label);
    ASSERT_TRUE(hero->food.has_value());
    EXPECT_EQ(hero->food->id, grilled.id);
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.fish, "carp"), 1);
}

TEST_F(NpcMenusTest, GuildMasterHiresAnAllyForItsPrice) {
    // The price depends on the hero's level, so it is worked out before the talk and the level
    // stays as it is throughout.
    const int64_t price = Ally::hire_price(hero->level);
    talk("guild_master");
    choose("Thuê đồng đội");
    const std::string offer =
        engine::format("Thuê một hiệp sĩ của bang đi cùng 15 phút — giá %d vàng.", {price}) +
        "\nĐồng đội tự đánh mục tiêu của bạn, mạnh theo sức mạnh của bạn.";
    EXPECT_EQ(text(), offer);
    Labels labels = options();
    // One option for each ally class and one to decline.
    ASSERT_EQ(labels.size(), Ally::CLASSES.size() + 1);
    EXPECT_EQ(labels.back(), "Thôi");
    const AllyClass& first = Ally::CLASSES[0];
    choose(std::string(first.name));
    EXPECT_EQ(messages.back(), engine::format("Cần %d vàng để thuê đồng đội.", {price}));
    // The refusal must leave the hero without an ally, not merely post its text.
    EXPECT_EQ(hero->ally(), nullptr);

    hero->gold = price;
    talk("guild_master");
    choose("Thuê đồng đội");
    choose(std::string(first.name));
    ASSERT_NE(hero->ally(), nullptr);
    EXPECT_EQ(hero->gold, 0);
    // 125 seconds are a little over two minutes, and the offer shows whole minutes: "còn 2 phút".
    hero->ally()->time_left = 125.0;
    talk("guild_master");
    choose("Thuê đồng đội");
    EXPECT_EQ(text(), offer + engine::format("\nĐang có: %s (còn 2 phút).", {first.name}));
}

TEST_F(NpcMenusTest, TalentRollIsOfferedFromTheFirstAdvancementAndPostsItsRefusal) {
    talk("astrologer");
    const Labels before = options();
    EXPECT_EQ(std::find(before.begin(), before.end(), ROLL_OPTION.substr(4)), before.end());
    // One advancement is enough for the roll to appear. It comes third, after the advancement and
    // the spell mastery, which is the place `ROLL_OPTION` is written for.
    hero->advancement = 1;
    talk("astrologer");
    choose(ROLL_OPTION.substr(4));
    EXPECT_EQ(messages.back(), "Cần 20 Đá Chuyên Tinh.");
    EXPECT_TRUE(hero->talents.empty());

    // Exactly the cost named in the label, so both counters must end at 0.
    hero->materials.refine_stone = 20;
    hero->gold = 100000;
    talk("astrologer");
    choose(ROLL_OPTION.substr(4));
    EXPECT_EQ(hero->materials.refine_stone, 0);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(hero->talents.size(), 1u) << "the first draw is a new talent";
}

TEST_F(NpcMenusTest, TailorPaletteStaysOpenUntilDone) {
    talk("villager_b");
    choose("Đổi màu tóc");
    EXPECT_EQ(text(), "Chọn màu tóc:");
    Labels labels = options();
    // Ten colours and "Xong".
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels[0], "[1] Đỏ");
    EXPECT_EQ(labels[10], "Xong");
    choose("Tím");
    // The chosen colour is kept as hex digits without a leading "#", under "hair" here and "body"
    // for the clothes.
    EXPECT_EQ(hero->look_colors.at("hair"), "8e44ad");
    // The stored colour alone would not show that the hero looks different, so the drawn figure is
    // read as well. These checks stop the test before a null pointer is followed.
    ASSERT_NE(hero->motor(), nullptr);
    ASSERT_NE(hero->motor()->figure(), nullptr);
    EXPECT_EQ(hero->motor()->figure()->hair_color, engine::Color::from_hex("8e44ad")) << "seen at once";
    EXPECT_EQ(text(), "Chọn màu tóc:") << "the same palette again";
    choose("Bạc");
    EXPECT_EQ(hero->look_colors.at("hair"), "9aa4b1");
    choose("Xong");
    EXPECT_FALSE(box().is_open());

    talk("villager_b");
    choose("Đổi màu áo");
    EXPECT_EQ(text(), "Chọn màu áo:");
    choose("Lục");
    EXPECT_EQ(hero->look_colors.at("body"), "2f9e5a");
    // Choosing a colour leaves the palette open, so the box is closed by hand before the tailor's
    // first menu is wanted again.
    box().close();
    talk("villager_b");
    // Both "hair" and "body" hold a colour by now, so an empty map shows that one choice resets
    // the two together.
    choose("Về mặc định");
    EXPECT_TRUE(hero->look_colors.empty());
    const Rgba body = hero->class_data->color;
    EXPECT_EQ(hero->motor()->figure()->body_color, engine::Color(body.r, body.g, body.b, body.a))
        << "the class colour again";
}

TEST_F(NpcMenusTest, TeleportTravelsOnlyToChaptersWithinTheHeroLevel) {
    // Every travel request is recorded as map and portal, so an unwanted one would show up in the
    // list.
    std::vector<std::pair<std::string, std::string>> travels;
    game->map_change_requested.connect(
        [&](const std::string& map, const std::string& portal) { travels.emplace_back(map, portal); });
    // Exactly the level chapter 2 asks for, which shows that the limit itself is enough, while
    // chapter 3 at 30 stays locked.
    hero->level = 15;
    talk("teleporter");
    choose("[Khóa] Ch.3 Tuyết Sơn Vĩnh Hằng (Lv30)");
    EXPECT_EQ(messages.back(), "Cần đạt cấp 30 để tới Chương 3.");
    EXPECT_TRUE(travels.empty());
    talk("teleporter");
    choose("Ch.2 Hoang Mạc Lửa (Lv15)");
    // The whole list is compared: one journey, to the west portal of "desert_1", and none from the
    // locked choice before it.
    EXPECT_EQ(travels, (std::vector<std::pair<std::string, std::string>>{{"desert_1", "west"}}));
}

TEST_F(NpcMenusTest, SoulAwakensFreeFirstAndKeepsItsGrowthWhenRolledAgain) {
    // The lowest level tried here at which the option is offered; the role test at level 9 does
    // not see it.
    hero->level = 10;
    talk("astrologer");
    EXPECT_EQ(options().front(), "[1] Thức tỉnh Võ hồn");
    choose("Thức tỉnh Võ hồn");
    CompanionState& c = *hero->companions;
    ASSERT_FALSE(c.soul.empty());
    EXPECT_EQ(c.soul_star, 1);
    EXPECT_EQ(c.soul_tier, 0);
    EXPECT_TRUE(messages.back().starts_with("Võ hồn thức tỉnh: ")) << messages.back();

    // Growth is set by hand to values unlike those of a fresh soul (star 1, tier 0, skill 0), so
    // that a second awakening shows which of them it keeps.
    c.soul_star = 4;
    c.soul_tier = 2;
    c.soul_skill = 3;
    // One gold short of 2000: the soul must stay as it was.
    hero->gold = CompanionDB::SOUL_REROLL_GOLD - 1;
    talk("astrologer");
    const std::string again =
        engine::format("Thức tỉnh lại Võ hồn (%d vàng)", {CompanionDB::SOUL_REROLL_GOLD});
    choose(again);
    EXPECT_EQ(messages.back(), "Cần 2000 vàng để thức tỉnh lại.");
    EXPECT_EQ(c.soul_skill, 3) << "nothing changed";

    hero->gold = CompanionDB::SOUL_REROLL_GOLD;
    talk("astrologer");
    choose(again);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(c.soul_star, 4);
    EXPECT_EQ(c.soul_tier, 2);
    // Star and tier outlive the new awakening, while the chosen skill returns to index 0.
    EXPECT_EQ(c.soul_skill, 0) << "back to the first soul skill";
}

TEST_F(NpcMenusTest, AnAwakenedSoulRisesOverTheHeroARefusedOneDoesNot) {
    // A bare item stands in as the effects layer, so whatever the awakening adds can be found
    // among its children.
    auto* fx = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
    game->fx_layer = fx;
    // Looks again at each call and counts only soul apparitions, so other effects on the layer do
    // not disturb the result.
    auto visions = [fx] {
        std::vector<SoulApparition*> out;
        for (engine::Node* n : fx->get_children())
            if (auto* v = dynamic_cast<SoulApparition*>(n)) out.push_back(v);
        return out;
    };
    // Called directly, without the dialogue; the result tells whether an awakening took place.
    ASSERT_TRUE(NpcMenus::awaken_soul(*hero));
    ASSERT_EQ(visions().size(), 1u);
    EXPECT_EQ(visions()[0]->soul_id, hero->companions->soul);
    EXPECT_FALSE(visions()[0]->grand);
    // The hero has a soul now, so a further awakening costs 2000 gold. With none it is refused,
    // and the count below must stay at one.
    hero->gold = 0;
    EXPECT_FALSE(NpcMenus::awaken_soul(*hero));
    EXPECT_EQ(visions().size(), 1u);
}

TEST_F(NpcMenusTest, AdvancementMenuShowsTheNextStageAndItsBlocker) {
    // Level 10 is below the 30 of the first stage, so there is sure to be a blocker for the menu
    // to show.
    hero->level = 10;
    talk("astrologer");
    choose("Chuyển chức (0/10)");
    const std::string blocker = hero->advance_blocker();
    ASSERT_FALSE(blocker.empty());
    // Names, caps and the blocker come from the hero and `ClassAdvancement`, while the
    // requirements and rewards are written out. The doubled percent signs are the format's way to
    // print a single one.
    EXPECT_EQ(text(), engine::format(
                          "Hiện tại: %s (giới hạn cấp %d)\nChuyển chức thành: %s\n\n"
                          "Yêu cầu: cấp 30 • vượt Thí Luyện tầng 5 • 1000 vàng\n"
                          "Phần thưởng: +15%% Tấn công/HP/MP/Phòng thủ, +2%% Chí mạng, áo choàng mới, 1 lượt "
                          "Thiên phú, +10 điểm kỹ năng, giới hạn cấp %d.\n\n✘ %s",
                          {hero->title(), hero->level_cap(), ClassAdvancement::title("warrior", 1),
                           ClassAdvancement::level_cap(1), blocker}));
    // While something blocks the advancement, the menu offers no way to go through with it, just
    // the farewell.
    EXPECT_EQ(options(), Labels{"[1] Tạm biệt"});
}

TEST_F(NpcMenusTest, PeerlessTrialIsOfferedAfterTheTenthAdvancementUntilWon) {
    std::vector<std::string> runs;
    game->challenge_requested.connect([&](const RunRecord& run) { runs.push_back(run.kind); });
    hero->level = 10;
    hero->advancement = ClassAdvancement::MAX_ADVANCEMENT;
    talk("astrologer");
    // At level 10 the soul option comes first and pushes the roll from third to fourth place, so
    // its number is replaced.
    const std::string roll = "[4]" + ROLL_OPTION.substr(3);
    EXPECT_EQ(options(), (Labels{"[1] Thức tỉnh Võ hồn", "[2] Chuyển chức (10/10)",
                                 "[3] Chuyên tinh pháp thuật", roll, "⚔ Thử Thách Vô Song", "Tạm biệt"}));
    choose("Chuyển chức (10/10)");
    EXPECT_EQ(text(),
              engine::format("Ngươi đã là %s — cảnh giới cao nhất mà các vì sao cho phép.", {hero->title()}));
    talk("astrologer");
    choose("⚔ Thử Thách Vô Song");
    EXPECT_EQ(options(), (Labels{"[1] Khiêu chiến", "[2] Để sau"}));
    choose("Khiêu chiến");
    // One request, of the kind that `AbyssDB::build_peerless` gives. The menu only asks for the
    // trial; here the test is the listener.
    EXPECT_EQ(runs, Labels{AbyssDB::build_peerless().kind});

    // The win is set by hand. The trial vanishes from the list, and the places of the others do
    // not change.
    hero->progress.peerless = true;
    talk("astrologer");
    EXPECT_EQ(options(), (Labels{"[1] Thức tỉnh Võ hồn", "[2] Chuyển chức (10/10)",
                                 "[3] Chuyên tinh pháp thuật", roll, "Tạm biệt"}))
        << "no trial once won";
}

TEST_F(NpcMenusTest, TownsfolksOptionsOpenTheirWindows) {
    talk("smith");
    choose("Tẩy luyện");
    // The window is looked up by name and cast without a runtime check, so "forge" must go on
    // naming a `ForgeWindow`.
    auto* forge = static_cast<ForgeWindow*>(hud->window("forge"));
    ASSERT_NE(forge, nullptr);
    EXPECT_TRUE(forge->is_visible());
    // The option decides the page: this one must open the forge at "refine".
    EXPECT_EQ(forge->mode(), "refine");
    struct Case {
        const char* npc;
        const char* option;
        const char* field;
    } cases[] = {{"pet_keeper", "Xem thú sủng", "pets"},
                 {"envoy", "Xem thử thách", "challenges"},
                 {"guild_master", "Mở Bang hội", "guild"},
                 {"astrologer", "Chuyên tinh pháp thuật", "skill_window"}};
    for (const Case& c : cases) {
        talk(c.npc);
        choose(c.option);
        ASSERT_NE(hud->window(c.field), nullptr) << c.field;
        EXPECT_TRUE(hud->window(c.field)->is_visible()) << c.field;
        // The forge was left open above, so the first pass has to hide it and the later ones must
        // not bring it back.
        EXPECT_FALSE(forge->is_visible()) << "one window at a time";
    }
}

}  // namespace
}  // namespace lomavia
