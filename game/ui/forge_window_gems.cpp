// The forge's gem modes: socketing into a worn item, and fusing gems.
#include <algorithm>
#include <utility>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/flow_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/forge_window.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int LINE_FONT = 13;
constexpr int BUTTON_FONT = 12;
constexpr const char* NO_SOCKETS =
    "Trang bị Phổ thông / Không phổ biến không có lỗ khảm.\nHiếm: 1 lỗ · Sử thi–Huyền thoại: 2 · Thần "
    "thoại–Thần thánh: 3 · Siêu việt trở lên: 4.";

std::string bonus_text(std::string_view gem_id) {
    return ItemDB::describe_bonus(GemDB::stats(gem_id));
}

}  // namespace

// Copies the hero's gem counts into a list sorted by type ascending, then tier descending, so
// types a and b come out as a3, a1, b2. An id that GemDB cannot parse is sorted as a type of its
// own with tier 0, which keeps the comparison defined for it too.
std::vector<std::pair<std::string, int64_t>> ForgeWindow::gem_order(const HeroMaterials& materials) {
    std::vector<std::pair<std::string, int64_t>> out(materials.gems.begin(), materials.gems.end());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const GemParts pa = GemDB::parse(a.first).value_or(GemParts{a.first, 0});
        const GemParts pb = GemDB::parse(b.first).value_or(GemParts{b.first, 0});
        if (pa.type != pb.type) return pa.type < pb.type;
        return pa.tier > pb.tier;
    });
    return out;
}

// ---- socket ---------------------------------------------------------------------

void ForgeWindow::show_socket(Player& hero, const ItemRecord* item) {
    if (!item) {
        add_text("Hãy mặc trang bị trước khi khảm ngọc.", LINE_FONT, UIStyle::TEXT);
        return;
    }
    add_item_title(*item);
    const int sockets = GemDB::socket_count(*item);
    if (sockets <= 0) {
        add_text(NO_SOCKETS, LINE_FONT, UIStyle::MUTED);
        return;
    }
    // Should the record hold more gems than the item has sockets, the cap keeps the heading and
    // the rows within the socket count. With 3 gems and 2 sockets it reads 2/2 and the third gem
    // gets no row.
    const int filled = std::min(static_cast<int>(item->gems.size()), sockets);
    add_text(engine::format("Lỗ khảm (%d/%d)", {filled, sockets}), LINE_FONT + 1, UIStyle::ACCENT);
    for (int i = 0; i < sockets; ++i) {
        if (i >= filled) {
            add_text("◇ [trống]", LINE_FONT, UIStyle::MUTED);
            continue;
        }
        const std::string& gem = item->gems[static_cast<size_t>(i)];
        auto* row = detail_->add_child(std::make_unique<engine::HBoxContainer>("Socket"));
        row->set_separation(8);
        row->add_child(
            UIStyle::label(engine::format("◆ %s — %s", {GemDB::display_name(gem), bonus_text(gem)}),
                           LINE_FONT, color_of(GemDB::color(gem))));
        engine::Button* out = row->add_child(UIStyle::button("Tháo", BUTTON_FONT));
        // Row i stands for gems[i], so the position is enough to name the gem. It stays right
        // because socketing and unsocketing both end in a refresh that rebuilds the rows.
        out->pressed.connect(out, [this, i] { unsocket_gem(i); });
    }
    add_text("Ngọc trong túi — bấm để khảm vào lỗ trống:", LINE_FONT, UIStyle::ACCENT);
    auto* flow = detail_->add_child(std::make_unique<engine::FlowContainer>("Gems"));
    flow->set_custom_minimum_size({DETAIL_SIZE.x, 0.0f});
    for (const auto& [id, count] : gem_order(hero.materials)) {
        engine::Button* button = flow->add_child(
            UIStyle::button(engine::format("%s x%d", {GemDB::display_name(id), count}), BUTTON_FONT));
        const engine::Color colour = color_of(GemDB::color(id));
        for (auto state : {engine::Button::State::normal, engine::Button::State::hover})
            button->set_font_color(state, colour);
        button->tooltip_text = bonus_text(id);
        // With no free socket the buttons stay on show, for their counts and tooltips, but cannot
        // be pressed.
        button->set_disabled(filled >= sockets);
        // The handler copies id, because the sorted list it comes from is gone once the loop ends.
        button->pressed.connect(button, [this, id = id] { socket_gem(id); });
    }
    if (hero.materials.gems.empty()) add_text("(chưa có ngọc)", LINE_FONT, UIStyle::MUTED);
}

// Moves one gem from the bag into the next free socket of the item worn in slot_. Hero, item, gem
// count and free socket are all checked again here, since the state may have moved on since the
// button was built; if one check fails, nothing changes and no message appears.
void ForgeWindow::socket_gem(const std::string& gem_id) {
    Player* hero = player.get();
    ItemRecord* item = worn_item(slot_);
    if (!hero || !item || HeroMaterials::count_in(hero->materials.gems, gem_id) <= 0) return;
    if (static_cast<int>(item->gems.size()) >= GemDB::socket_count(*item)) return;
    item->gems.push_back(gem_id);
    hero->add_gem(gem_id, -1);
    game().sfx("item");
    game().message(
        engine::format("Đã khảm %s vào %s", {GemDB::display_name(gem_id), ItemDB::display_name(*item)}));
    changed(*hero);
    refresh();
}

// Takes a gem out by position and gives it back to the bag at no cost. An index outside the gem
// list is ignored.
void ForgeWindow::unsocket_gem(int index) {
    Player* hero = player.get();
    ItemRecord* item = worn_item(slot_);
    if (!hero || !item || index < 0 || index >= static_cast<int>(item->gems.size())) return;
    // Copied before the erase, because a reference would then point at the gem that moved up:
    // erasing index 0 of [a, b] leaves b at 0.
    const std::string gem = item->gems[static_cast<size_t>(index)];
    item->gems.erase(item->gems.begin() + index);
    hero->add_gem(gem, 1);
    changed(*hero);
    refresh();
}

// ---- fuse -----------------------------------------------------------------------

void ForgeWindow::show_fuse(Player& hero) {
    add_text(engine::format("Ghép %d ngọc cùng loại, cùng bậc → 1 ngọc bậc cao hơn.", {GemDB::FUSE_COUNT}),
             LINE_FONT + 1, UIStyle::ACCENT);
    if (hero.materials.gems.empty()) add_text("(chưa có ngọc)", LINE_FONT, UIStyle::MUTED);
    for (const auto& [id, count] : gem_order(hero.materials)) {
        auto* row = detail_->add_child(std::make_unique<engine::HBoxContainer>("Gem"));
        row->set_separation(8);
        row->add_child(
            UIStyle::label(engine::format("%s  x%d   (%s)", {GemDB::display_name(id), count, bonus_text(id)}),
                           LINE_FONT, color_of(GemDB::color(id))));
        const std::optional<GemParts> parts = GemDB::parse(id);
        // An id that does not parse, or a tier without a fusing price, gets a row but no button.
        const std::optional<int64_t> price = parts ? GemDB::fuse_gold(parts->tier) : std::nullopt;
        if (!price) continue;
        engine::Button* button = row->add_child(UIStyle::button(
            engine::format("Ghép → %s (%d vàng)", {GemDB::tier_name(parts->tier + 1), *price}), BUTTON_FONT));
        button->set_disabled(count < GemDB::FUSE_COUNT);
        button->pressed.connect(button, [this, id = id] { fuse_gem(id); });
    }
}

// Trades FUSE_COUNT gems of one id plus gold for a single gem of the id that fused_id names.
// Nothing is taken until hero, fused id and gem count have passed and the purse covers the price,
// so a refusal leaves bag and purse as they were.
void ForgeWindow::fuse_gem(const std::string& gem_id) {
    Player* hero = player.get();
    // A gem that fuses has a tier below the top, so it has a price.
    const std::optional<std::string> fused = GemDB::fused_id(gem_id);
    if (!hero || !fused || HeroMaterials::count_in(hero->materials.gems, gem_id) < GemDB::FUSE_COUNT) return;
    const int64_t price = GemDB::fuse_gold(GemDB::parse(gem_id)->tier).value_or(0);
    if (hero->gold < price) {
        game().message("Không đủ vàng.");
        return;
    }
    hero->add_gold(-price);
    // One press is one fusion: a stack of FUSE_COUNT + 1 keeps 1 gem and gains 1 of the fused id.
    hero->add_gem(gem_id, -GemDB::FUSE_COUNT);
    hero->add_gem(*fused, 1);
    game().sfx("powerup");
    game().message(engine::format("Ghép thành công: %s", {GemDB::display_name(*fused)}));
    refresh();
}

}  // namespace lomavia
