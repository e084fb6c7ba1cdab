/*
 * Pins the numbers behind special lines and set signatures, and the texts made from them. A line's
 * strength is its base times the rarity scale, its quality and the amplification for the pieces
 * worn of that rarity. The first test fixes these factors one by one, and the later ones combine
 * them in descriptions, tooltips and totals. Where ensure_specials repairs an item's lines in
 * place it draws random numbers, so those tests put a generator in an RngScope first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/rng.hpp"
#include "engine/core/scripted_rng.hpp"
#include "game/data/item_db.hpp"
#include "game/data/item_effect_db.hpp"
#include "tests/game/data/item_print.hpp"
#include "tests/game/data/rng_scope.hpp"

namespace lomavia {
namespace {

using test::RngScope;

TEST(ItemEffects, StrengthScalesWithRarityQualityAndPieces) {
    const std::vector<double> scale = {1.0, 1.35, 1.7, 2.05, 2.4, 2.75, 3.1, 3.45, 3.8};
    // Each rarity above 3 adds 0.35, so rarity 11 has 1 + 8 x 0.35 = 3.8.
    for (int r = 3; r <= 11; ++r)
        EXPECT_DOUBLE_EQ(ItemEffectDB::rarity_scale(r), scale[static_cast<size_t>(r - 3)]);
    EXPECT_DOUBLE_EQ(ItemEffectDB::rarity_scale(1), 1.0);
    // Thunder has base 4: 4 x 3.8 x 1.2 = 18.24. An id that is not in the table gives 0 instead of
    // failing.
    EXPECT_DOUBLE_EQ(ItemEffectDB::special_value("thunder", 11, 1.2), 18.24);
    EXPECT_EQ(ItemEffectDB::special_value("meteor", 11, 1.2), 0.0);

    // The steps come at 2, 4, 6, 8 and 10 pieces, and an eleventh piece adds nothing.
    const std::vector<double> amp = {1, 1, 1.1, 1.1, 1.25, 1.25, 1.45, 1.45, 1.7, 1.7, 2.2, 2.2};
    for (int p = 0; p <= 11; ++p)
        EXPECT_DOUBLE_EQ(ItemEffectDB::amplify(p), amp[static_cast<size_t>(p)]) << p;

    EXPECT_DOUBLE_EQ(ItemEffectDB::signature_power(3, 1), 1.4);
    // Ten pieces give 4.576 times the power of one, so more than the 2.2 of amplify goes into it.
    EXPECT_NEAR(ItemEffectDB::signature_power(3, 10), 6.4064, 1e-12);
    EXPECT_EQ(ItemEffectDB::signature_power(2, 5), 0.0);
    EXPECT_EQ(ItemEffectDB::signature_power(5, 0), 0.0);
    // The 120 seconds fall to 0.8 of that at 8 pieces and to 0.6 at 10.
    EXPECT_DOUBLE_EQ(ItemEffectDB::signature_cooldown(4, 10), 72);
    EXPECT_DOUBLE_EQ(ItemEffectDB::signature_cooldown(4, 8), 96);
    EXPECT_DOUBLE_EQ(ItemEffectDB::signature_cooldown(4, 7), 120);
    EXPECT_EQ(ItemEffectDB::signature_cooldown(12, 7), 0.0);
}

// Sets only rarity and lines, as the calls tested here depend on nothing else in the item.
ItemRecord with_lines(int rarity, std::vector<SpecialLine> lines) {
    ItemRecord item;
    item.rarity = rarity;
    item.specials = std::move(lines);
    return item;
}

TEST(ItemEffects, EnsureSpecialsKeepsKnownLinesAndFillsUpDistinctOnes) {
    engine::Rng seeded(99);
    RngScope scope(seeded);
    // Below rarity 3 an item holds no lines, so even a known one is removed.
    for (int r : {0, 2}) {
        ItemRecord item = with_lines(r, {{"thunder", 1.0}});
        ItemEffectDB::ensure_specials(item);
        EXPECT_TRUE(item.specials.empty()) << r;
    }
    ItemRecord top = with_lines(11, {});
    ItemEffectDB::ensure_specials(top);
    std::set<std::string> ids;
    for (const auto& l : top.specials) {
        ids.insert(l.id);
        EXPECT_GE(l.q, 0.8);
        EXPECT_LE(l.q, 1.2);
        EXPECT_NEAR(l.q * 100, std::round(l.q * 100), 1e-9) << "quality in steps of 0.01";
    }
    EXPECT_EQ(ids.size(), 5u);

    // Rarity 5 has room for two lines. "bogus" is dropped as unknown and "frost" as the third,
    // while the kept qualities are not drawn again.
    ItemRecord mythic = with_lines(5, {{"thunder", 0.91}, {"bogus", 1.0}, {"flame", 1.13}, {"frost", 1.0}});
    ItemEffectDB::ensure_specials(mythic);
    EXPECT_EQ(mythic.specials, (std::vector<SpecialLine>{{"thunder", 0.91}, {"flame", 1.13}}));

    ItemRecord doubled = with_lines(5, {{"echo", 1.0}, {"echo", 1.2}});
    ItemEffectDB::ensure_specials(doubled);
    ASSERT_EQ(doubled.specials.size(), 2u);
    EXPECT_NE(doubled.specials[0].id, doubled.specials[1].id) << "a repeated line does not count twice";
}

TEST(ItemEffects, EnsureSpecialsAlwaysShufflesAndDrawsOneQualityPerNewLine) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    for (int i = 0; i < 10; ++i) rng.push_i(1000);  // keep table order: thunder, flame, frost, ...
    // The quality draw is rounded to steps of 0.01, so 0.8049 becomes 0.80. Thunder is already
    // held, which makes flame the first free entry.
    rng.push_range(0.8049);
    ItemRecord item = with_lines(5, {{"thunder", 1.0}});
    ItemEffectDB::ensure_specials(item);
    EXPECT_EQ(item.specials, (std::vector<SpecialLine>{{"thunder", 1.0}, {"flame", 0.8}}));
    // One line was needed, yet all ten integers are used up: the shuffle does not stop early.
    EXPECT_EQ(rng.pending(), 0u);
}

TEST(ItemEffects, DescribeSpecialFillsTheAmplifiedStrength) {
    EXPECT_EQ(ItemEffectDB::describe_special({"thunder", 1.0}, 3),
              "Lôi Kích: 4.0% khi đánh trúng: sét đánh xuống mục tiêu (160% sát thương)");
    EXPECT_EQ(ItemEffectDB::describe_special({"haste", 1.0}, 3, 2.2),
              "Tật Phong: Hạ quái giảm 0.55 giây hồi chiêu mọi kỹ năng");
    // Rarity, quality and set multiply the base by 3.8 x 1.2 x 2.2 = 10.032.
    EXPECT_EQ(ItemEffectDB::describe_special({"thorns", 1.2}, 11, 2.2),
              "Phản Chấn: Phản 120% sát thương nhận vào lên kẻ tấn công")
        << "shown before any cap";
    EXPECT_EQ(ItemEffectDB::describe_special({"nothing", 1.0}, 3), "");
}

TEST(ItemEffects, TooltipLinesWithAndWithoutAFullSet) {
    ItemRecord item = with_lines(3, {{"giant", 1.0}});
    EXPECT_TRUE(ItemEffectDB::tooltip_lines(with_lines(2, {}), 4).empty());

    // With no piece worn the text still shows the strength of one piece, 1.4 as 140%.
    const auto alone = ItemEffectDB::tooltip_lines(item, 0);
    ASSERT_EQ(alone.size(), 6u);
    EXPECT_EQ(alone[0].text, "◆ Dòng đặc biệt");
    EXPECT_EQ(alone[1].text, "  Đồ Long: +6% sát thương lên boss");
    EXPECT_EQ(alone[2].text, "★ Độc quyền Sử thi — U Minh Quỷ Hỏa");
    EXPECT_EQ(alone[2].color, ItemDB::RARITIES[3].color);
    EXPECT_EQ(alone[3].text,
              "  Đòn đánh gọi Quỷ Hỏa U Minh bay xuyên tới 3 kẻ địch. Sức mạnh 140%  •  hồi 4.0 giây");
    // The description has the rarity's colour moved 35% of the way to white.
    EXPECT_NEAR(alone[3].color.r, ItemDB::RARITIES[3].color.r + (1 - ItemDB::RARITIES[3].color.r) * 0.35f,
                1e-6);
    EXPECT_EQ(alone[5].text.rfind("· 10 món — KHUẾCH ĐẠI TỐI ĐA: chỉ số ×1.3,", 0), 0u) << alone[5].text;

    // Ten pieces turn 6.4064 into 641% and the 4.0 seconds into 4.0 x 0.6 = 2.4.
    const auto full = ItemEffectDB::tooltip_lines(item, 10);
    EXPECT_EQ(full[0].text, "◆ Dòng đặc biệt (set ×2.20)");
    EXPECT_EQ(full[3].text,
              "  Đòn đánh gọi Quỷ Hỏa U Minh bay xuyên tới 3 kẻ địch. Sức mạnh 641%  •  hồi 2.4 giây");
    EXPECT_EQ(full[5].text.rfind("✔ 10 món", 0), 0u);
    EXPECT_EQ(full[5].color, (Rgba{1.0f, 0.9f, 0.4f}));

    // Without special lines their heading is left out too, so the signature comes first.
    const auto no_lines = ItemEffectDB::tooltip_lines(with_lines(4, {}), 1);
    EXPECT_EQ(no_lines[0].text, "★ Độc quyền Huyền thoại — Phượng Hoàng Niết Bàn");
}

TEST(ItemEffects, WornLinesSumWithTheirSetsAmplificationUpToTheCap) {
    std::vector<ItemRecord> worn;
    for (int i = 0; i < 4; ++i) worn.push_back(with_lines(3, {{"thunder", 1.0}}));  // 4 x 4 x 1.25
    worn.push_back(with_lines(11, {{"thunder", 1.2}, {"haste", 1.0}}));  // one piece: no amplification
    worn.push_back(with_lines(2, {{"giant", 1.0}}));                     // below rarity 3: ignored
    for (int i = 0; i < 10; ++i) worn.push_back(with_lines(10, {{"vamp", 1.2}}));  // far past the cap of 6
    const auto totals = ItemEffectDB::special_totals(worn);
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].id, "thunder");
    EXPECT_DOUBLE_EQ(totals[0].value, 20.0 + 18.24);
    // Haste was worn before vamp but is listed after it, so the totals do not follow the order of
    // wearing.
    EXPECT_EQ(totals[1].id, "vamp");
    EXPECT_DOUBLE_EQ(totals[1].value, 6.0);
    EXPECT_EQ(totals[2].id, "haste");
    EXPECT_DOUBLE_EQ(totals[2].value, 0.25 * 3.8);

    // One piece is enough for a signature. The sets come out by rising rarity, and the rarity 2
    // item adds none.
    const auto sigs = ItemEffectDB::active_signatures(worn);
    ASSERT_EQ(sigs.size(), 3u);
    EXPECT_EQ(sigs[0].rarity, 3);
    EXPECT_EQ(sigs[0].pieces, 4);
    EXPECT_EQ(sigs[1].rarity, 10);
    EXPECT_EQ(sigs[1].pieces, 10);
    EXPECT_EQ(sigs[2].rarity, 11);
}

}  // namespace
}  // namespace lomavia
