// The forge's upgrade modes: enhancement, rarity upgrade and tempering.
#include <algorithm>
#include <cmath>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/forge_window.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int LINE_FONT = 13;
constexpr int TOP_FONT = 16;
// Lower bounds, in percent, for the colours of the success rates; a rate equal to a bound gets the
// better colour.
constexpr double RATE_SURE = 70.0;
constexpr double RATE_FAIR = 35.0;
constexpr double RARITY_RATE_GOOD = 60.0;
constexpr float SUCCESS_FX_SCALE = 1.5f;
constexpr float RARITY_FX_SCALE = 1.8f;
constexpr const char* RARITY_HINT =
    "Nâng lên phẩm cao hơn một bậc: chỉ số nhân theo phẩm mới, thêm dòng phụ nếu phẩm mới có nhiều dòng hơn, "
    "thêm lỗ khảm. Giữ nguyên cường hóa, ngọc và luyện hóa.";

// Halves are rounded away from zero, so 62.5 shows as 63, where a plain cast would cut it to 62.
int percent(double rate) {
    return static_cast<int>(std::lround(rate));
}

// Picks from the unrounded rate: 70 is GOOD, 69.6 is GOLD although percent shows it as 70, and
// anything under 35 is BAD.
engine::Color enhance_rate_color(double rate) {
    if (rate >= RATE_SURE) return ForgeWindow::GOOD;
    return rate >= RATE_FAIR ? ForgeWindow::GOLD : ForgeWindow::BAD;
}

// "name:  now  →  next" for every stat the item's effective stats hold, in
// catalogue order.
std::string enhance_lines(const ItemRecord& item) {
    // The next level is worked out on a copy, so the worn item keeps its own. Both lists come from
    // effective_stats, which makes the two columns differ by that one level alone.
    ItemRecord next = item;
    next.enhance = ItemDB::enhance_level(item) + 1;
    const StatList now = ItemDB::effective_stats(item);
    const StatList after = ItemDB::effective_stats(next);
    std::string out;
    for (size_t i = 0; i < STAT_COUNT; ++i) {
        const Stat s = stat_at(i);
        const std::string_view key = stat_key(s);
        if (!now.has(s)) continue;
        if (!out.empty()) out += "\n";
        out += engine::format("%s:  %s  →  %s",
                              {StatDefs::display_name(key), StatDefs::format_value(key, now.get(s)),
                               StatDefs::format_value(key, after.get(s))});
    }
    return out;
}

engine::Vector2 above(const Player& hero, float rise) {
    return hero.position + engine::Vector2{0.0f, -rise};
}

}  // namespace

// ---- enhance --------------------------------------------------------------------

void ForgeWindow::show_enhance(Player& hero, const ItemRecord* item) {
    if (!item) {
        add_text("Hãy mặc trang bị trước khi cường hóa.", LINE_FONT, UIStyle::TEXT);
        return;
    }
    add_item_title(*item);
    const int n = ItemDB::enhance_level(*item);
    if (n >= ItemDB::ENHANCE_MAX) {
        add_text(engine::format("Đã cường hóa tối đa +%d!", {ItemDB::ENHANCE_MAX}), TOP_FONT, GOLD);
        add_text(ItemDB::describe_stats(*item), LINE_FONT, UIStyle::TEXT);
        return;
    }
    add_text(engine::format("+%d  →  +%d", {n, n + 1}), TOP_FONT, GOLD);
    add_text(enhance_lines(*item), LINE_FONT, UIStyle::TEXT);
    // Indexed by the current level, so the entry is the chance of going from n to n + 1: at +0 the
    // first entry is read. The return above for n at ENHANCE_MAX keeps the index below that limit.
    const double rate = ItemDB::ENHANCE_RATES[static_cast<size_t>(n)];
    add_text(engine::format("Tỉ lệ thành công: %d%%", {percent(rate)}), LINE_FONT, enhance_rate_color(rate));
    const CostDict cost = ItemDB::enhance_cost(*item);
    add_text(engine::format("Chi phí: %d vàng (có %d)  •  %d Đá Cường Hóa (có %d)",
                            {cost.gold, hero.gold, cost.stones, hero.materials.enhance_stone}),
             LINE_FONT, UIStyle::TEXT);
    if (n >= ItemDB::ENHANCE_SAFE_LEVEL)
        add_text(
            engine::format("⚠ Từ +%d, thất bại sẽ bị giảm 1 cấp cường hóa.", {ItemDB::ENHANCE_SAFE_LEVEL}),
            LINE_FONT, WARNING);
    add_charm_box(hero, ItemDB::charms_for_enhance(*item));
    // The slot is copied, so the press acts on the slot these figures were shown for, even if
    // slot_ has changed since.
    add_action("Cường hóa", [this, s = slot_] { enhance(s); });
}

// One attempt at raising the item in slot by a level. The price is checked, then taken, before the
// roll, so a failed attempt costs as much as a good one; being short of gold or stones ends it
// before charms are used.
void ForgeWindow::enhance(ItemSlot slot) {
    Player* hero = player.get();
    ItemRecord* item = worn_item(slot);
    if (!hero || !item || ItemDB::enhance_level(*item) >= ItemDB::ENHANCE_MAX) return refresh();
    const CostDict cost = ItemDB::enhance_cost(*item);
    if (hero->gold < cost.gold || hero->materials.enhance_stone < cost.stones) {
        game().message("Không đủ vàng hoặc Đá Cường Hóa.");
        game().sfx("ui_cancel");
        return;
    }
    hero->add_gold(-cost.gold);
    hero->add_stones(-cost.stones);
    // Counts attempts, whatever their outcome, and is skipped for a hero without daily state.
    if (hero->daily) hero->daily->add("enhance");
    // Read before the roll overwrites it, since enhanced tells success, drop and standstill apart
    // by comparing the two levels.
    const int before = ItemDB::enhance_level(*item);
    // Charms go only once the gold and stones are paid. The flag that comes back is handed to the
    // roll.
    const bool sure = spend_charms(*hero, ItemDB::charms_for_enhance(*item));
    item->enhance = ItemDB::enhance_attempt(before, sure);
    enhanced(*hero, *item, before);
    changed(*hero);
    refresh();
}

// Announces an attempt from the levels before and after. Coming from 7, an 8 is a success, a 6 a
// failure with a drop and a 7 a failure that cost only materials; the two failures differ in the
// message alone.
void ForgeWindow::enhanced(Player& hero, const ItemRecord& item, int before) {
    const int now = ItemDB::enhance_level(item);
    if (now > before) {
        game().popup(above(hero, POPUP_RISE), engine::format("CƯỜNG HÓA THÀNH CÔNG +%d", {now}), SUCCESS_GOLD,
                     true);
        game().message(engine::format("Cường hóa thành công: %s", {ItemDB::display_name(item)}));
        game().sfx("powerup");
        SpriteFX::spawn(above(hero, FX_RISE), "circle", SUCCESS_FX_SCALE, 0.0f, SUCCESS_GOLD);
        if (now >= ItemDB::ENHANCE_SAFE_LEVEL) game().shake(SHAKE);
        return;
    }
    game().message(now < before ? engine::format("Cường hóa thất bại — trang bị rớt xuống +%d.", {now})
                                : std::string("Cường hóa thất bại. Nguyên liệu đã mất."));
    game().popup(above(hero, POPUP_RISE), "THẤT BẠI", FAIL, true);
    game().sfx("ui_cancel");
    SpriteFX::spawn(above(hero, FX_RISE), "smoke", 1.0f);
}

// ---- rarity ---------------------------------------------------------------------

void ForgeWindow::show_rarity(Player& hero, const ItemRecord* item) {
    if (!item) {
        add_text("Hãy mặc trang bị trước khi nâng phẩm.", LINE_FONT, UIStyle::TEXT);
        return;
    }
    add_item_title(*item);
    // Clamped because r indexes the rate table below; a negative rarity counts as 0.
    const int r = std::clamp(item->rarity, 0, ItemDB::MAX_RARITY);
    if (r >= ItemDB::MAX_RARITY) {
        add_text(engine::format("Đã đạt phẩm cao nhất: %s.", {ItemDB::rarity_name(*item)}), TOP_FONT,
                 color_of(ItemDB::rarity_color(*item)));
        return;
    }
    add_text(RARITY_HINT, LINE_FONT - 1, UIStyle::MUTED, true);
    // The scaled lines are exact; the new affix lines are an example, the
    // upgrade rolls its own.
    const ItemRecord preview = ItemDB::rarity_up(*item);
    add_text(engine::format("%s  →  %s", {ItemDB::rarity_name(*item), ItemDB::rarity_name(preview)}),
             LINE_FONT + 1, color_of(ItemDB::rarity_color(preview)));
    auto* columns = detail_->add_child(std::make_unique<engine::HBoxContainer>("Compare"));
    columns->set_separation(40);
    columns->add_child(stat_column("Hiện tại", UIStyle::ACCENT, *item, UIStyle::TEXT));
    columns->add_child(stat_column("Sau khi nâng (dòng mới ngẫu nhiên)", GOOD, preview, PREVIEW));
    const double rate = ItemDB::RARITY_UP_RATES[static_cast<size_t>(r)];
    add_text(engine::format("Tỉ lệ thành công: %d%%  (thất bại chỉ mất nguyên liệu)", {percent(rate)}),
             LINE_FONT, rate >= RARITY_RATE_GOOD ? GOOD : RISKY);
    const CostDict cost = ItemDB::rarity_up_cost(*item);
    add_text(engine::format("Chi phí: %d Tinh Thiết (có %d)  •  %d Đá Cường Hóa (có %d)  •  %d vàng (có %d)",
                            {cost.iron, hero.materials.iron, cost.stones, hero.materials.enhance_stone,
                             cost.gold, hero.gold}),
             LINE_FONT, UIStyle::TEXT);
    add_charm_box(hero, ItemDB::charms_for_rarity(*item));
    add_action("Nâng phẩm", [this, s = slot_] { upgrade_rarity(s); });
}

// Pays, spends charms, then rolls. On success the worn record is replaced by a raised one; on
// failure the item stays as it is and only the payment is gone. Both outcomes of the roll end in
// changed and refresh.
void ForgeWindow::upgrade_rarity(ItemSlot slot) {
    Player* hero = player.get();
    const ItemRecord* item = worn_item(slot);
    if (!hero || !item || item->rarity >= ItemDB::MAX_RARITY) return refresh();
    const CostDict cost = ItemDB::rarity_up_cost(*item);
    if (hero->materials.iron < cost.iron || hero->materials.enhance_stone < cost.stones ||
        hero->gold < cost.gold) {
        game().message("Không đủ Tinh Thiết, Đá Cường Hóa hoặc vàng — nung đồ thừa để lấy Tinh Thiết.");
        game().sfx("ui_cancel");
        return;
    }
    hero->materials.iron -= cost.iron;
    hero->add_stones(-cost.stones);
    hero->add_gold(-cost.gold);
    const bool sure = spend_charms(*hero, ItemDB::charms_for_rarity(*item));
    if (ItemDB::rarity_up_attempt(item->rarity, sure)) {
        // The upgrade is rolled afresh, so the affix lines it adds may differ from those the
        // preview showed. The new record is complete before it replaces the old one it was built
        // from.
        hero->inventory->equipped[static_cast<size_t>(slot)] = ItemDB::rarity_up(*item);
        const ItemRecord& up = *worn_item(slot);
        const engine::Color colour = color_of(ItemDB::rarity_color(up));
        game().popup(above(*hero, POPUP_RISE), engine::format("NÂNG PHẨM: %s", {ItemDB::rarity_name(up)}),
                     colour, true);
        game().reward(engine::format("Nâng phẩm thành công: %s [%s]",
                                     {ItemDB::display_name(up), ItemDB::rarity_name(up)}),
                      colour);
        game().sfx("success");
        game().shake(SHAKE);
        SpriteFX::spawn(above(*hero, FX_RISE), "circle", RARITY_FX_SCALE, 0.0f, colour);
        hero->recalc_stats(false);
    } else {
        game().popup(above(*hero, POPUP_RISE), "THẤT BẠI", FAIL, true);
        game().message("Nâng phẩm thất bại. Nguyên liệu đã mất, trang bị không sao.");
        game().sfx("ui_cancel");
    }
    changed(*hero);
    refresh();
}

// ---- temper ---------------------------------------------------------------------

void ForgeWindow::show_temper(Player& hero, const ItemRecord* item) {
    if (!item) {
        add_text("Hãy mặc trang bị trước khi luyện hóa.", LINE_FONT, UIStyle::TEXT);
        return;
    }
    add_item_title(*item);
    // Turns the fraction per level into whole percent. A value of 0.02 would give 2, and level 3
    // would then be shown as +6%.
    const int per_level = percent(ItemDB::TEMPER_STAT_PER_LEVEL * 100.0);
    add_text(
        engine::format("Luyện hóa đồ thừa trong túi vào trang bị này: mỗi cấp luyện hóa +%d%% toàn bộ chỉ số "
                       "(tối đa cấp %d). Đồ quý, đồ đã cường hóa cho nhiều điểm hơn.",
                       {per_level, ItemDB::TEMPER_MAX}),
        LINE_FONT - 1, UIStyle::MUTED, true);
    const int t = ItemDB::temper_level(*item);
    if (t >= ItemDB::TEMPER_MAX) {
        add_text(engine::format("Luyện hóa tối đa (cấp %d, +%d%%).", {t, per_level * t}), LINE_FONT + 1,
                 GOLD);
        return;
    }
    const int64_t need = ItemDB::temper_exp_to_next(t);
    add_text(engine::format("Cấp luyện hóa %d/%d (+%d%%)  •  %d / %d điểm tới cấp sau",
                            {t, ItemDB::TEMPER_MAX, per_level * t, item->temper_exp, need}),
             LINE_FONT, TEMPER);
    engine::ProgressBar* bar = detail_->add_child(UIStyle::bar(TEMPER, TEMPER_BAR_SIZE.x, TEMPER_BAR_SIZE.y));
    bar->set_h_size_flags(engine::SizeFlags::shrink_begin);
    // The bar is scaled to the current level: temper_exp counts from 0 towards need, so 30 of 120
    // fills a quarter.
    bar->set_range(0.0, static_cast<double>(need));
    bar->set_value(static_cast<double>(item->temper_exp));
    auto* bulk = detail_->add_child(std::make_unique<engine::HBoxContainer>("Bulk"));
    bulk->set_separation(6);
    for (int m : TEMPER_BULK_RARITIES) {
        engine::Button* button = bulk->add_child(UIStyle::button(
            engine::format("Luyện hết đồ ≤ %s", {ItemDB::RARITIES[static_cast<size_t>(m)].name}), 12));
        button->pressed.connect(button, [this, m] { feed_all(m); });
    }
    add_bag_list(
        hero,
        [](const ItemRecord& fed) {
            return engine::format("Luyện (+%d, %d vàng)",
                                  {ItemDB::temper_feed_exp(fed), ItemDB::temper_feed_gold(fed)});
        },
        [this](int index) { feed_one(index); });
}

// Feeds one bag item to the item worn in slot and returns true only if it was used up. Stats and
// window are not brought up to date here; the caller does that with feed_done, once for a whole
// batch.
bool ForgeWindow::feed(ItemSlot slot, int index, bool announce) {
    Player* hero = player.get();
    ItemRecord* target = worn_item(slot);
    if (!hero || !target || index < 0 || index >= static_cast<int>(hero->inventory->items.size()))
        return false;
    const ItemRecord& fed = hero->inventory->items[static_cast<size_t>(index)];
    if (fed.locked) return false;
    // Priced while the item is still in the bag, so too little gold leaves it there.
    const int64_t gold = ItemDB::temper_feed_gold(fed);
    if (hero->gold < gold) {
        game().message(engine::format("Cần %d vàng để luyện hóa.", {gold}));
        return false;
    }
    hero->add_gold(-gold);
    // A copy is needed from here on, because the removal leaves fed referring to another entry or
    // to none. The index was checked above, so the result of remove_at is used directly.
    const ItemRecord taken = *hero->inventory->remove_at(index);
    return_gems(*hero, taken);
    const int gained = ItemDB::add_temper_exp(*target, ItemDB::temper_feed_exp(taken));
    // A level gained is announced even when announce is false; that flag governs only the small
    // sound for a feeding without one.
    if (gained > 0) {
        const int t = ItemDB::temper_level(*target);
        game().popup(above(*hero, POPUP_RISE), engine::format("LUYỆN HÓA CẤP %d", {t}), TEMPER, true);
        game().reward(engine::format("Luyện hóa %s lên cấp %d", {target->name, t}), TEMPER);
        game().sfx("powerup");
    } else if (announce) {
        game().sfx("item");
    }
    return true;
}

void ForgeWindow::feed_one(int index) {
    Player* hero = player.get();
    if (!hero) return;
    // The result is ignored: a refused item still goes through feed_done, which redraws the
    // window.
    feed(slot_, index, true);
    feed_done(*hero);
}

int ForgeWindow::feed_all(int max_rarity) {
    Player* hero = player.get();
    // The check on the worn item also covers the loop, which uses worn_item without testing it;
    // feeding removes entries from the bag only.
    if (!hero || !worn_item(slot_)) return 0;
    int fed = 0;
    // Backwards, so a removal moves only entries already passed.
    for (int i = static_cast<int>(hero->inventory->items.size()) - 1; i >= 0; --i) {
        // Looked up on each pass because the previous item may have raised the level; once the top
        // is reached the rest of the bag is spared.
        if (ItemDB::temper_level(*worn_item(slot_)) >= ItemDB::TEMPER_MAX) break;
        const ItemRecord& item = hero->inventory->items[static_cast<size_t>(i)];
        if (item.locked || item.rarity > max_rarity) continue;
        // Index, target and lock have been checked by now, so a refusal means too little gold.
        // Stopping leaves cheaper items further on untried and avoids repeating the message for
        // each item.
        if (!feed(slot_, i, false)) break;
        ++fed;
    }
    game().message(fed > 0 ? engine::format("Đã luyện hóa %d món.", {fed})
                           : std::string("Không có đồ phù hợp (đồ bị khóa được bỏ qua)."));
    feed_done(*hero);
    return fed;
}

// Stats are recalculated before the redraw, so the window is built from the new ones.
void ForgeWindow::feed_done(Player& hero) {
    changed(hero);
    hero.recalc_stats(false);
    refresh();
}

}  // namespace lomavia
