// The forge's frame: title, header, tabs, the worn-slot grid with its
// selection, and the pieces the modes share (item title, charm box, bag list).
#include "game/ui/forge_window.hpp"

#include <numeric>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/check_box.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/texture_rect.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/art/pixel_art.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/item_glow.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int HEADER_FONT = 13;
constexpr int TAB_FONT = 13;
constexpr int ITEM_TITLE_FONT = 18;
constexpr int LINE_FONT = 13;
constexpr int TAG_FONT = 10;
constexpr int BUTTON_FONT = 12;
constexpr const char* TAG_NAME = "Tag";
constexpr const char* FOOTER =
    "Đá Cường Hóa và ngọc rơi từ quái (boss rơi nhiều hơn). Tinh Thiết có được khi nung đồ.  Esc: đóng";

// Exact match on the id. The pointer refers to the static table, so it stays valid; null means an
// unknown mode.
const ForgeWindow::Mode* find_mode(std::string_view id) {
    for (const ForgeWindow::Mode& m : ForgeWindow::MODES)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace

// The order here is the order of the tabs, and the first entry is the fallback of open(). A new
// mode also needs its own branch in fill_detail(), or it is drawn as smelting. Modes with
// uses_slots off hide the worn-slot grid.
const std::array<ForgeWindow::Mode, 7> ForgeWindow::MODES = {{
    {.id = "enhance", .label = "Cường hóa"},
    {.id = "rarity", .label = "Nâng phẩm"},
    {.id = "temper", .label = "Luyện hóa"},
    {.id = "socket", .label = "Khảm ngọc"},
    {.id = "fuse", .label = "Ghép ngọc", .uses_slots = false},
    {.id = "refine", .label = "Tẩy luyện"},
    {.id = "smelt", .label = "Nung đồ", .uses_slots = false},
}};

// Builds the fixed frame once. The header text, tab tints, slot contents and detail pane are
// filled by rebuild(), so they hold nothing useful before the first one.
ForgeWindow::ForgeWindow() : GameWindow("ForgeWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    set_visible(false);
    auto* column = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->set_separation(8);
    column->add_child(UIStyle::label("Lò Rèn", TITLE_FONT, UIStyle::ACCENT));
    header_ = column->add_child(UIStyle::label("", HEADER_FONT, UIStyle::MUTED));
    column->add_child(build_tabs());
    auto* body = column->add_child(std::make_unique<engine::HBoxContainer>("Body"));
    body->set_separation(14);
    body->add_child(build_grid());
    detail_ = body->add_child(std::make_unique<engine::VBoxContainer>("Detail"));
    detail_->set_custom_minimum_size(DETAIL_SIZE);
    detail_->set_h_size_flags(engine::SizeFlags::expand_fill);
    detail_->set_separation(6);
    column->add_child(UIStyle::label(FOOTER, LINE_FONT - 1, UIStyle::MUTED));
}

// Keeps a raw pointer to the row and hands ownership to the caller, which must put it in the
// window: tab() searches through tabs_ later.
std::unique_ptr<engine::Control> ForgeWindow::build_tabs() {
    auto row = std::make_unique<engine::HBoxContainer>("Tabs");
    row->set_separation(4);
    for (const Mode& m : MODES) {
        engine::Button* button = row->add_child(UIStyle::button(std::string(m.label), TAB_FONT));
        // The mode id doubles as the node name, which is how tab() finds the button.
        button->set_name(std::string(m.id));
        // The captured id is a view into a string literal of MODES, so it outlives the button.
        button->pressed.connect(button, [this, id = m.id] { set_mode(id); });
    }
    tabs_ = row.get();
    return row;
}

std::unique_ptr<engine::Control> ForgeWindow::build_grid() {
    auto grid = std::make_unique<engine::GridContainer>(GRID_COLUMNS, "Slots");
    grid->set_h_separation(6);
    grid->set_v_separation(6);
    grid->set_v_size_flags(engine::SizeFlags::shrink_begin);
    for (ItemSlot s : ItemDB::SLOTS) {
        engine::Button* button = grid->add_child(UIStyle::slot(SLOT_SIZE));
        button->tooltip_text = std::string(ItemDB::slot_name(s));
        button->pressed.connect(button, [this, s] { select_slot(s); });
        // Indexed by the enum value, not by the position in ItemDB::SLOTS, because slot_button()
        // looks it up that way.
        slots_[static_cast<size_t>(s)] = button;
    }
    grid_ = grid.get();
    return grid;
}

// Null when no button bears that name. show_tabs() uses the result unchecked, so each entry of
// MODES needs its tab.
engine::Button* ForgeWindow::tab(std::string_view mode) const {
    return dynamic_cast<engine::Button*>(tabs_->find_child(mode, false));
}

void ForgeWindow::open(std::string_view start_mode) {
    // The mode is set before the base class opens the window, so whatever that draws already sees
    // the right one.
    mode_ = find_mode(start_mode) ? start_mode : MODES[0].id;
    // The qualified call matters: a plain open() would reach the override that calls
    // open("enhance") and recurse without end.
    GameWindow::open();
}

// An unknown id changes nothing, not even the pending refine result. Pressing the tab that is
// already active still drops that result and redraws.
void ForgeWindow::set_mode(std::string_view mode) {
    if (!find_mode(mode)) return;
    mode_ = mode;
    pending_.reset();
    refresh();
}

// An empty slot or a missing hero leaves the selection and the pending result as they were.
// Selecting the same filled slot again drops the result as well.
void ForgeWindow::select_slot(ItemSlot slot) {
    const Player* hero = player.get();
    if (!hero || !hero->inventory->worn(slot)) return;
    slot_ = slot;
    pending_.reset();
    refresh();
}

// Unlike a change of mode or slot, this keeps a pending refine result.
void ForgeWindow::set_use_charm(bool on) {
    use_charm = on;
    refresh();
}

// The selection is settled first because it may move slot_, which the grid then highlights and the
// detail pane describes. The item pointer leads into the hero's equipment and may be null, so each
// mode has to cope with nothing worn.
void ForgeWindow::rebuild(Player& hero) {
    const ItemRecord* item = settle_selection(hero);
    show_header(hero);
    show_tabs();
    fill_grid(hero);
    clear_detail();
    fill_detail(hero, item);
}

void ForgeWindow::show_header(const Player& hero) {
    const HeroMaterials& m = hero.materials;
    // The int64_t start value keeps the whole sum in 64 bits. Three gems of one kind and two of
    // another show as 5; an empty bag shows 0.
    const int64_t gems = std::accumulate(m.gems.begin(), m.gems.end(), int64_t{0},
                                         [](int64_t sum, const auto& entry) { return sum + entry.second; });
    header_->set_text(engine::format(
        "Vàng: %d   •   Đá Cường Hóa: %d   •   Tinh Thiết: %d   •   Bùa Tất Thành: %d   •   Ngọc: %d",
        {hero.gold, m.enhance_stone, m.iron, m.charm, gems}));
}

void ForgeWindow::show_tabs() {
    for (const Mode& m : MODES) tab(m.id)->set_modulate(m.id == mode_ ? TAB_ON : TAB_OFF);
}

// Gives write access to the record inside the equipment, not to a copy. The pointer holds only
// while that slot keeps its item, so fetch it again after anything that may replace or remove it.
// Null means no hero or an empty slot.
ItemRecord* ForgeWindow::worn_item(ItemSlot slot) const {
    Player* hero = player.get();
    if (!hero) return nullptr;
    std::optional<ItemRecord>& worn = hero->inventory->equipped[static_cast<size_t>(slot)];
    return worn ? &*worn : nullptr;
}

const ItemRecord* ForgeWindow::settle_selection(const Player& hero) {
    // The current slot wins while it is filled; otherwise the first filled one in ItemDB::SLOTS
    // order takes over. With nothing worn, slot_ keeps its old value.
    if (const ItemRecord* item = hero.inventory->worn(slot_)) return item;
    for (ItemSlot s : ItemDB::SLOTS) {
        if (const ItemRecord* item = hero.inventory->worn(s)) {
            slot_ = s;
            return item;
        }
    }
    return nullptr;
}

void ForgeWindow::fill_grid(const Player& hero) {
    // mode_ must hold an id from MODES, since the lookup is not checked here; open() and
    // set_mode() let no other id through.
    grid_->set_visible(find_mode(mode_)->uses_slots);
    for (ItemSlot s : ItemDB::SLOTS) {
        const ItemRecord* item = hero.inventory->worn(s);
        // The extra test on the item keeps an empty slot from being marked as selected when
        // nothing is worn.
        fill_slot(*slot_button(s), item, item && s == slot_);
    }
}

// The old tag and glow go first; an empty slot cannot be pressed.
void ForgeWindow::fill_slot(engine::Button& slot, const ItemRecord* item, bool selected) {
    // The slot buttons live as long as the grid, while their decorations are added anew at each
    // fill and would otherwise pile up.
    for (engine::Node* child : slot.get_children()) slot.remove_child(child);
    slot.set_disabled(!item);
    if (!item) {
        slot.set_icon(nullptr);
        UIStyle::set_slot_color(slot, EMPTY_BORDER);
        return;
    }
    slot.set_icon(PixelArt::texture(ItemDB::icon_key(*item)));
    // The selection colour replaces the rarity colour, so a selected item shows its rarity by
    // other means than the border.
    UIStyle::set_slot_color(slot, selected ? SELECTED_BORDER : color_of(ItemDB::rarity_color(*item)));
    ItemGlow::attach(slot, item);
    const int n = ItemDB::enhance_level(*item);
    // Level 0 gets no tag; level 7 gets "+7".
    if (n <= 0) return;
    auto* tag = slot.add_child(UIStyle::label(engine::format("+%d", {n}), TAG_FONT, GOLD));
    tag->set_name(TAG_NAME);
    tag->set_outline(4, engine::Color::black());
    // The tag lies over the button, so it must let the mouse through for the slot to be pressed.
    tag->mouse_filter = engine::MouseFilter::ignore;
    tag->set_anchors_and_offsets_preset(engine::LayoutPreset::bottom_left);
    tag->set_v_grow_direction(engine::GrowDirection::begin);
}

// Labels and buttons returned by add_text() and add_action() live in this pane, so pointers to
// them must not be kept across a refresh.
void ForgeWindow::clear_detail() {
    detail_->clear_children();
}

// Compares ids by text, and smelting is what remains when none match. Fusing and smelting do not
// take the worn item, matching their uses_slots setting.
void ForgeWindow::fill_detail(Player& hero, const ItemRecord* item) {
    if (mode_ == "enhance") return show_enhance(hero, item);
    if (mode_ == "rarity") return show_rarity(hero, item);
    if (mode_ == "temper") return show_temper(hero, item);
    if (mode_ == "socket") return show_socket(hero, item);
    if (mode_ == "fuse") return show_fuse(hero);
    if (mode_ == "refine") return show_refine(hero, item);
    show_smelt(hero);
}

// ---- shared pieces ----------------------------------------------------------

engine::Label* ForgeWindow::add_text(const std::string& text, int size, engine::Color color, bool wrap) {
    engine::Label* label = detail_->add_child(UIStyle::label(text, size, color));
    if (wrap) {
        label->set_autowrap(true);
        // Wrapped text needs a width to break against; the height of 0 leaves it free to grow with
        // its lines.
        label->set_custom_minimum_size({DETAIL_SIZE.x, 0.0f});
    }
    return label;
}

void ForgeWindow::add_item_title(const ItemRecord& item) {
    add_text(ItemDB::display_name(item), ITEM_TITLE_FONT, color_of(ItemDB::rarity_color(item)));
    add_text(engine::format("%s  •  %s  •  Cấp %d",
                            {ItemDB::slot_name(item.slot), ItemDB::rarity_name(item), item.level}),
             LINE_FONT, UIStyle::MUTED);
}

// Draws the shared charm choice for a mode that asks for `needed` charms. The box reflects
// use_charm but never changes it by itself.
void ForgeWindow::add_charm_box(const Player& hero, int needed) {
    const int64_t held = hero.materials.charm;
    auto box = std::make_unique<engine::CheckBox>(
        engine::format("Dùng %d Bùa Tất Thành — chắc chắn thành công 100%% (có %d)", {needed, held}));
    for (auto state : {engine::Button::State::normal, engine::Button::State::hover,
                       engine::Button::State::pressed, engine::Button::State::disabled})
        box->set_font_color(state, GOLD);
    box->set_toggle_mode(true);
    // Ticked only if the charms suffice. With use_charm on, 1 held and 2 needed, the box is clear
    // and disabled, yet the choice survives for a cheaper mode. Setting the tick without a signal,
    // before the handler is connected, keeps drawing from calling set_use_charm() and starting
    // another refresh.
    box->set_pressed_no_signal(use_charm && held >= needed);
    if (held < needed) {
        box->set_disabled(true);
        box->tooltip_text = engine::format("Mua ở Thợ Rèn (%d vàng), rơi ở Giáng Uyên và Boss Thế Giới.",
                                           {ItemDB::CHARM_PRICE});
    }
    engine::CheckBox* made = detail_->add_child(std::move(box));
    made->toggled.connect(made, [this](bool on) { set_use_charm(on); });
}

// The button belongs to the detail pane; the returned pointer lets the caller adjust it, for
// example disable it, until the next rebuild.
engine::Button* ForgeWindow::add_action(const std::string& text, std::function<void()> action) {
    engine::Button* button = detail_->add_child(UIStyle::button(text, 16));
    button->set_custom_minimum_size(ACTION_SIZE);
    button->set_h_size_flags(engine::SizeFlags::shrink_begin);
    button->pressed.connect(button, std::move(action));
    return button;
}

// `label` is called at once for each row, while `action` is copied into each button and runs on a
// later press. The count in the caption covers the whole bag, locked items included.
void ForgeWindow::add_bag_list(const Player& hero, const RowLabel& label, const RowAction& action) {
    const std::vector<ItemRecord>& bag = hero.inventory->items;
    add_text(engine::format("Đồ trong túi (%d):", {static_cast<int64_t>(bag.size())}), LINE_FONT,
             UIStyle::ACCENT);
    auto* scroll = detail_->add_child(std::make_unique<engine::ScrollContainer>("BagList"));
    scroll->set_custom_minimum_size(BAG_LIST_SIZE);
    auto* rows = scroll->add_child(std::make_unique<engine::VBoxContainer>("Rows"));
    rows->set_h_size_flags(engine::SizeFlags::expand_fill);
    for (int i = 0; i < static_cast<int>(bag.size()); ++i) {
        const ItemRecord& item = bag[static_cast<size_t>(i)];
        // Skipping a locked item does not renumber the rest: with the second of three locked, the
        // rows pass 0 and 2. These are bag positions, so they hold only until the bag changes and
        // the list must then be rebuilt.
        if (item.locked) continue;
        auto* row = rows->add_child(std::make_unique<engine::HBoxContainer>("Row"));
        row->set_separation(6);
        auto* icon = row->add_child(
            std::make_unique<engine::TextureRect>(PixelArt::texture(ItemDB::icon_key(item)), "Icon"));
        icon->set_expand(true);
        icon->set_stretch_mode(engine::StretchMode::keep_aspect_centered);
        icon->set_custom_minimum_size({BAG_ICON_SIZE, BAG_ICON_SIZE});
        auto* name = row->add_child(UIStyle::label(
            engine::format("%s  [%s]  Cấp %d",
                           {ItemDB::display_name(item), ItemDB::rarity_name(item), item.level}),
            LINE_FONT - 1, color_of(ItemDB::rarity_color(item))));
        name->set_h_size_flags(engine::SizeFlags::expand_fill);
        engine::Button* button = row->add_child(UIStyle::button(label(item), BUTTON_FONT));
        button->pressed.connect(button, [action, i] { action(i); });
    }
    // Reached both with an empty bag and with one where each item is locked.
    if (rows->get_children().empty())
        rows->add_child(UIStyle::label("(túi trống hoặc toàn đồ bị khóa)", LINE_FONT - 1, UIStyle::MUTED));
}

// False means nothing was taken, and the caller has to go on without the charm's effect. With 3
// held and 2 needed, the first call leaves 1 and returns true; the next returns false although
// use_charm is still on.
bool ForgeWindow::spend_charms(Player& hero, int needed) {
    if (!use_charm || hero.materials.charm < needed) return false;
    hero.materials.charm -= needed;
    game().popup(hero.position + engine::Vector2{0.0f, -CHARM_POPUP_RISE}, "BÙA TẤT THÀNH", GOLD, true);
    return true;
}

engine::Color ForgeWindow::color_of(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}

// The column comes back without a parent, so the caller owns it until it is added somewhere.
std::unique_ptr<engine::Control> ForgeWindow::stat_column(const char* caption, engine::Color caption_color,
                                                          const ItemRecord& item, engine::Color tone) {
    auto column = std::make_unique<engine::VBoxContainer>("Column");
    column->add_child(UIStyle::label(caption, LINE_FONT, caption_color));
    column->add_child(UIStyle::label(ItemDB::describe_stats(item), LINE_FONT - 1, tone));
    return column;
}

// Writes through worn_item() go straight into the record and emit nothing themselves, so listeners
// learn of them through this call.
void ForgeWindow::changed(Player& hero) {
    hero.inventory->changed.emit();
}

// Each entry gives back one gem, so two equal ids return two. The item's own list is left as it
// is: call this once, for an item that is being destroyed, or the gems would exist twice.
void ForgeWindow::return_gems(Player& hero, const ItemRecord& item) {
    for (const std::string& gem : item.gems) hero.add_gem(gem, 1);
}

}  // namespace lomavia
