/*
 * Builds the opening screen and leads the player from it into the game. _ready() sets up the map
 * backdrop, then the interface, and show_menu() leaves a single panel visible. Each show method
 * hides all the panels before showing its own, and the lists that depend on saves or the login are
 * rebuilt from Game as they are needed. A new hero passes from a slot row through submit_name()
 * and a class card to start(), while an existing one goes there directly. start() then fades the
 * overlay to black and changes the scene.
 */
#include "game/ui/title_scene.hpp"

#include <cmath>

#include "engine/core/json.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/text_util.hpp"
#include "engine/core/tween.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/ui/center_container.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/line_edit.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/core/account.hpp"
#include "game/core/game.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/map_db.hpp"
#include "game/ui/account_panel.hpp"
#include "game/ui/settings_panel.hpp"
#include "game/ui/ui_style.hpp"
#include "game/ui/update_notice.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color SHADE{0.03f, 0.03f, 0.08f, 0.3f};
constexpr Color LOGO_GOLD{1.0f, 0.84f, 0.4f};
// Used as a multiplier on the logo's own colours, which is why two channels exceed 1: at the peak
// red and green brighten while blue dims a little.
constexpr Color LOGO_PULSE{1.25f, 1.15f, 0.95f};
constexpr Color CURRENT_SLOT_BORDER{1.0f, 0.85f, 0.4f};
constexpr Color ERROR_RED{1.0f, 0.45f, 0.4f};
constexpr Vector2 MENU_BUTTON{300.0f, 52.0f};
constexpr int MENU_TEXT = 22;
constexpr float CARD_MIN_WIDTH = 230.0f;
constexpr Vector2 CARD_STAGE{200.0f, 120.0f};
constexpr const char* SUBTITLE = "5 chương  •  17 vùng đất  •  12 boss  •  4 hệ phái  •  10 cấp trang bị";

// Nine lines: what the game holds, then who made what.
constexpr std::string_view CREDITS =
    "Game nhập vai hành động góc nhìn từ trên xuống, đồ họa pixel, chơi ngoại tuyến: 5 chương, 19 vùng đất,\n"
    "boss và boss thế giới, 9 lớp nhân vật và chuyển chức, 37 chỉ số, 11 ô trang bị, 12 phẩm cấp, bộ đồ và "
    "hào\n"
    "quang, cường hóa, ngọc, tẩy luyện, thú cưng tiến hóa, thú cưỡi, võ hồn, bang hội, hầm ngục, ải, tháp "
    "thử\n"
    "thách, đấu trường, nhiệm vụ hằng ngày, thành tựu và danh hiệu.\n"
    "\n"
    "Động cơ: viết riêng bằng C++20, trên SDL2 và OpenGL.\n"
    "Nhân vật, quái vật, bản đồ, hiệu ứng: do công cụ của chính dự án vẽ ra khi dựng game.\n"
    "Nhạc và âm thanh: do công cụ của chính dự án tổng hợp khi dựng game.\n"
    "Nhân vật chính, trang bị đổi ngoại hình và hào quang được vẽ bằng mã.";
constexpr std::string_view FOOTER = "Đồ họa và âm thanh: do dự án tự vẽ và tự tổng hợp";

struct ClassText {
    std::string_view id;
    std::string_view text;
};
constexpr ClassText CLASS_DESC[] = {
    {"warrior", "Cận chiến bền bỉ. Chém xoáy, lao tới, đập đất gây choáng. Dễ chơi, cân bằng."},
    {"archer", "Tầm xa cơ động. Bắn chùm tên, xuyên thấu, mưa tên diện rộng."},
    {"mage", "Phép nguyên tố sát thương cực lớn: hỏa cầu, băng hoàn, thiên thạch. Máu mỏng."},
    {"tank", "Khiên và giáp dày. Choáng đám đông, lao húc, khiên hộ thể bảo vệ."},
};

// Gives the fallback when the record is not an object, lacks the key or holds something other than
// a string there, so a malformed save can still be listed.
std::string text_field(const SaveRecord& save, const char* key, std::string_view fallback) {
    if (save.is_object() && save.contains(key) && save[key].is_string()) return save[key].get<std::string>();
    return std::string(fallback);
}

// A missing key gives the fallback here; for a key that is present, the conversion and the same
// fallback are left to as_int().
int64_t int_field(const SaveRecord& save, const char* key, int64_t fallback) {
    if (!save.is_object() || !save.contains(key)) return fallback;
    return engine::Json::as_int(nlohmann::json(save[key]), fallback);
}

// The level the hero will load as, not the number stored.
int shown_level(const SaveRecord& save) {
    return Player::saved_level(int_field(save, "level", 1), int_field(save, "advancement", 0));
}

// Rounds to the nearest whole number for display, and gives 0 for a stat the class does not list.
int base_stat(const ClassRecord& row, Stat stat) {
    for (const BaseStat& b : row.base)
        if (b.stat == stat) return static_cast<int>(std::lround(b.value));
    return 0;
}

std::string trimmed(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    // Text of blanks alone has to leave here, because substr() throws when it starts at npos. For
    // "  Lan " first is 2 and last is 4, so three characters are kept.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::unique_ptr<engine::Button> menu_button(std::string text) {
    auto b = UIStyle::button(std::move(text), MENU_TEXT);
    b->set_custom_minimum_size(MENU_BUTTON);
    return b;
}

// A bordered panel with a column inside; returns the column.
engine::VBoxContainer* add_panel(engine::Node& parent, engine::NodeRef<engine::Control>& panel_ref,
                                 std::string name, Color border = UIStyle::PANEL_BORDER) {
    // The two results serve different ends: panel_ref receives the outer panel, which is what gets
    // shown and hidden, while the returned column is where the caller adds its rows. The panel
    // starts out visible, so callers rely on a later hide.
    auto panel = UIStyle::panel();
    panel->set_name(std::move(name));
    panel->set_style(UIStyle::panel_style(UIStyle::PANEL_BG, border, 16.0f));
    auto* p = parent.add_child(std::move(panel));
    panel_ref = p;
    auto* column = p->add_child(std::make_unique<engine::VBoxContainer>());
    column->set_separation(10);
    return column;
}

}  // namespace

TitleScene::TitleScene() {
    set_name("Title");
}

// Defined here, where the types that the header only forward-declares are complete.
TitleScene::~TitleScene() = default;

// The returned view points into the static table above, so it stays valid after the call.
std::string_view TitleScene::class_desc(std::string_view class_id) {
    for (const ClassText& c : CLASS_DESC)
        if (c.id == class_id) return c.text;
    return {};
}

std::string TitleScene::slot_summary(const SaveRecord& save) {
    const std::string name = text_field(save, "hero_name", "");
    const std::string class_id = text_field(save, "class_id", HeroClasses::FALLBACK_ID);
    const std::string map_id = text_field(save, "map", MapDB::FALLBACK_ID);
    // A map id that the database does not have is swapped for the fallback before the lookup, so
    // the summary still names a place.
    const std::string map_name = MapDB::get_def(MapDB::has(map_id) ? map_id : MapDB::FALLBACK_ID).name;
    // The separator belongs to the name, so a save without a hero name starts straight with the
    // class instead of a stray dot.
    const std::string lead = name.empty() ? name : name + "  •  ";
    return engine::format("%s%s  Lv %d  —  %s",
                          {lead, HeroClasses::get_data(class_id).name, shown_level(save), map_name});
}

// The order matters: the interface is built with several panels still visible, and show_menu() is
// what hides them and fills the menu. It therefore has to follow build_interface().
void TitleScene::_ready() {
    build_backdrop();
    build_interface();
    show_menu();
    // The overlay is created transparent, so it is made opaque black first to give the opening
    // fade something to clear.
    overlay_.get()->set_color(Color::black());
    fade(0.0, FADE_IN);
}

void TitleScene::build_backdrop() {
    auto* map = add_child(std::make_unique<WorldMap>());
    map_ = map;
    map->build(BACKDROP_MAP);
    game().fx_layer = map->fx;
    game().play_music(std::string(MUSIC));

    auto* camera = add_child(std::make_unique<engine::Camera2D>("Camera"));
    camera_ = camera;
    camera->zoom = {CAMERA_ZOOM, CAMERA_ZOOM};
    const float w = static_cast<float>(map->size.x * WorldMap::TILE);
    const float h = static_cast<float>(map->size.y * WorldMap::TILE);
    camera->position = {0.3f * w, 0.5f * h};
    camera->make_current();
}

void TitleScene::build_interface() {
    auto* layer = add_child(std::make_unique<engine::CanvasLayer>("Interface", 10));
    auto* shade = layer->add_child(std::make_unique<engine::ColorRect>(SHADE, "Shade"));
    shade->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    shade->mouse_filter = engine::MouseFilter::ignore;

    auto* centre = layer->add_child(std::make_unique<engine::CenterContainer>("Centre"));
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    centre->mouse_filter = engine::MouseFilter::ignore;
    auto* column = centre->add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->mouse_filter = engine::MouseFilter::ignore;

    auto logo = UIStyle::label(std::string(Game::GAME_TITLE), 76, LOGO_GOLD);
    logo->set_name("Logo");
    logo->set_outline(10, Color{0.08f, 0.04f, 0.02f, 1.0f});
    logo->set_shadow(Color{0.0f, 0.0f, 0.0f, 0.6f}, {4.0f, 5.0f});
    logo->set_h_align(engine::HAlign::center);
    logo_ = column->add_child(std::move(logo));
    auto subtitle = UIStyle::label(SUBTITLE, 16, UIStyle::TEXT);
    subtitle->set_h_align(engine::HAlign::center);
    column->add_child(std::move(subtitle));
    auto* gap = column->add_child(std::make_unique<engine::Control>("Gap"));
    gap->set_custom_minimum_size({0.0f, 26.0f});
    gap->mouse_filter = engine::MouseFilter::ignore;

    auto* place = column->add_child(std::make_unique<engine::CenterContainer>("Panels"));
    place->mouse_filter = engine::MouseFilter::ignore;
    auto* menu = place->add_child(std::make_unique<engine::VBoxContainer>("Menu"));
    menu->set_separation(10);
    menu_ = menu;
    engine::VBoxContainer* slots = add_panel(*place, slots_, "Slots");
    slot_rows_ = slots;
    // Has to be set before the build calls below, since each of them adds its panel to place_.
    place_ = place;
    build_name_entry();
    build_class_select();
    build_settings();
    build_account();
    build_credits(*layer);

    auto* overlay = layer->add_child(std::make_unique<engine::ColorRect>(Color::transparent(), "Fade"));
    overlay->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    // The overlay spans the whole screen even when it is transparent, so it lets the pointer
    // through to the menu. start() changes this for the closing fade.
    overlay->mouse_filter = engine::MouseFilter::ignore;
    overlay_ = overlay;
}

void TitleScene::build_name_entry() {
    engine::VBoxContainer* column = add_panel(*place_.get(), name_panel_, "NameEntry");
    column->add_child(UIStyle::label("Đặt tên nhân vật", 22, UIStyle::ACCENT));
    auto field = std::make_unique<engine::LineEdit>("", "Name");
    field->set_placeholder(engine::format("Tên nhân vật (tối đa %d ký tự)", {NAME_LIMIT}));
    field->set_max_length(NAME_LIMIT);
    field->set_font_size(18);
    field->set_custom_minimum_size({360.0f, 40.0f});
    // Submitting from the field and pressing the continue button share submit_name(), so both go
    // through the same checks.
    field->text_submitted.connect([this](const std::string&) { submit_name(); });
    name_field_ = column->add_child(std::move(field));
    auto error = UIStyle::label("", 14, ERROR_RED);
    error->set_name("Error");
    name_error_ = column->add_child(std::move(error));
    auto* buttons = column->add_child(std::make_unique<engine::HBoxContainer>());
    buttons->set_separation(10);
    auto* back = buttons->add_child(UIStyle::button("Quay lại", 16));
    back->pressed.connect([this] { show_slots(); });
    auto* next = buttons->add_child(UIStyle::button("Tiếp tục", 16));
    next->pressed.connect([this] { submit_name(); });
}

void TitleScene::build_class_select() {
    engine::VBoxContainer* column = add_panel(*place_.get(), class_panel_, "ClassSelect");
    column->add_child(UIStyle::label("Chọn hệ phái", 22, UIStyle::ACCENT));
    auto* cards = column->add_child(std::make_unique<engine::HBoxContainer>("Cards"));
    cards->set_separation(12);
    for (std::string_view id : HeroClasses::ORDER) cards->add_child(class_card(id));
    auto* back = column->add_child(UIStyle::button("Quay lại", 16));
    back->pressed.connect([this] { show_name_entry(); });
}

// Builds one card from the class record: the class colour tints the border, the figure's body and,
// lightened, the name. The card only reports the choice to start(), which decides whether it still
// holds.
std::unique_ptr<engine::Control> TitleScene::class_card(std::string_view class_id) {
    const ClassRecord& row = HeroClasses::get_data(class_id);
    const Color colour = to_color(row.color);
    auto card = UIStyle::panel();
    card->set_name(std::string(class_id));
    card->set_style(UIStyle::panel_style(UIStyle::PANEL_BG, colour.with_alpha(0.9f)));
    card->set_custom_minimum_size({CARD_MIN_WIDTH, 0.0f});
    auto* column = card->add_child(std::make_unique<engine::VBoxContainer>());
    column->set_separation(6);

    auto* stage = column->add_child(std::make_unique<engine::Control>("Stage"));
    stage->set_custom_minimum_size(CARD_STAGE);
    stage->mouse_filter = engine::MouseFilter::ignore;
    auto* figure = stage->add_child(std::make_unique<ChibiVisual>());
    // Places the figure's origin at (100, 96) on the 200 by 120 stage: centred across, and 36
    // below the middle.
    figure->position = {CARD_STAGE.x * 0.5f, CARD_STAGE.y * 0.5f + 36.0f};
    figure->scale = {4.0f, 4.0f};
    figure->body_color = colour;
    figure->hair_color = to_color(row.hair);
    figure->weapon = std::string(row.weapon);
    figure->moving = true;

    column->add_child(UIStyle::label(std::string(row.name), 20, colour.lighten(0.35f)));
    auto desc = UIStyle::label(std::string(class_desc(class_id)), 14);
    desc->set_autowrap(true);
    // Wrapping needs a width to wrap at; without one the text has no fixed measure to break its
    // lines against.
    desc->set_custom_minimum_size({CARD_MIN_WIDTH, 0.0f});
    // A shorter text leaves its room below it, so every card's stats and
    // button stand level with the others'.
    desc->set_v_size_flags(engine::SizeFlags::expand_fill);
    column->add_child(std::move(desc));
    column->add_child(UIStyle::label(
        engine::format("HP %d  •  ATK %d  •  DEF %d",
                       {base_stat(row, Stat::max_hp), base_stat(row, Stat::atk), base_stat(row, Stat::def)}),
        13, UIStyle::MUTED));
    auto* choose = column->add_child(UIStyle::button("Chọn " + std::string(row.name), 16));
    // The id is copied into a string because the handler runs long after this call, when the view
    // passed in need not be valid any more.
    choose->pressed.connect([this, id = std::string(class_id)] { start(id); });
    return card;
}

// Rebuilt at every show; the session's changes and the end of a
// synchronisation rebuild the menu and, while it is open, the panel.
void TitleScene::build_account() {
    auto* panel = place_.get()->add_child(std::make_unique<AccountPanel>());
    panel->hide();
    account_ = panel;
    panel->back_requested.connect(this, [this] { show_menu(); });
    panel->heroes_changed.connect(this, [this] { build_menu(); });
    // Without an account object there are no signals to follow, and the panel is simply built.
    // With one, both signals lead to the same handler.
    if (Account* account = game().account()) {
        for (engine::Signal<>* signal : {&account->changed, &account->synced})
            signal->connect(this, [this] { on_account_changed(); });
    }
}

// The menu is rebuilt even while hidden, because its account entry and its continue line depend on
// the session. A hidden account panel can wait, since show_account() rebuilds it before showing
// it.
void TitleScene::on_account_changed() {
    build_menu();
    if (AccountPanel* panel = account_.get(); panel && panel->is_visible()) panel->rebuild();
}

void TitleScene::show_account(const std::string& message) {
    hide_panels();
    account_.get()->rebuild(message);
    account_.get()->show();
}

void TitleScene::build_settings() {
    auto* panel = place_.get()->add_child(std::make_unique<SettingsPanel>());
    settings_ = panel;
    panel->closed.connect(this, [this] { show_menu(); });
}

// The art and sound are the project's own, drawn and synthesised by its tools.
void TitleScene::build_credits(engine::CanvasLayer& layer) {
    engine::VBoxContainer* column = add_panel(*place_.get(), credits_, "CreditsPanel");
    column->add_child(UIStyle::label(std::string(Game::GAME_TITLE), 26, UIStyle::ACCENT));
    column->add_child(UIStyle::label(std::string(CREDITS), 14, UIStyle::TEXT));
    auto* back = column->add_child(UIStyle::button("Quay lại", 16));
    back->set_name("Back");
    back->pressed.connect([this] { show_menu(); });
    credits_.get()->hide();

    auto footer = UIStyle::label(std::string(FOOTER), 12, Color{1.0f, 1.0f, 1.0f, 0.55f});
    footer->set_name("Footer");
    footer->set_anchors_and_offsets_preset(engine::LayoutPreset::bottom_left, 8.0f);
    // The footer is anchored to the bottom edge, so it has to grow upwards for its text to stay on
    // the screen.
    footer->set_v_grow_direction(engine::GrowDirection::begin);
    footer->mouse_filter = engine::MouseFilter::ignore;
    footer_ = layer.add_child(std::move(footer));
    update_notice_ = layer.add_child(std::make_unique<UpdateNotice>());
}

void TitleScene::show_credits() {
    hide_panels();
    credits_.get()->show();
}

// The casts give the list a single element type, as the references hold different classes. A new
// panel in the shared place has to be added here, or it would stay visible beside whichever one is
// opened next. References that are not set are skipped.
void TitleScene::hide_panels() {
    for (engine::Control* panel :
         {static_cast<engine::Control*>(menu_.get()), slots_.get(), name_panel_.get(), class_panel_.get(),
          static_cast<engine::Control*>(settings_.get()), credits_.get(),
          static_cast<engine::Control*>(account_.get())})
        if (panel) panel->hide();
}

void TitleScene::show_menu() {
    hide_panels();
    // Rebuilt on each show because the current slot or its save may have changed while another
    // panel was open.
    build_menu();
    menu_.get()->show();
}

// Clears the old entries first, so it can be called repeatedly without stacking buttons. It leaves
// the menu's visibility alone, which lets the account handlers and press_delete() refresh it
// behind another panel.
void TitleScene::build_menu() {
    engine::VBoxContainer& menu = *menu_.get();
    menu.clear_children();
    Game& g = game();
    const int slot = g.save_slot();
    const SaveRecord current = g.read_slot(slot);
    // An empty record means the current slot holds no hero, so there is nothing to continue and
    // both the button and its summary line are left out.
    if (!current.empty()) {
        auto* go_on = menu.add_child(menu_button("Tiếp tục"));
        go_on->set_name("Continue");
        // The empty class id tells start() to load the slot's own hero instead of creating one.
        go_on->pressed.connect([this] { start(""); });
        auto line =
            UIStyle::label(engine::format("Ô %d: %s", {slot, slot_summary(current)}), 14, UIStyle::MUTED);
        line->set_name("ContinueLine");
        line->set_h_align(engine::HAlign::center);
        menu.add_child(std::move(line));
    }
    const Account* account = g.account();
    // Both a missing account object and a logged-out one lead to the login caption. The button
    // opens the account panel in either case.
    const std::string account_text =
        account && account->is_logged_in()
            ? engine::format("Tài khoản: %s%s", {account->username(), account->is_admin() ? " (admin)" : ""})
            : std::string("Đăng nhập / Đăng ký");
    auto* account_entry = menu.add_child(menu_button(account_text));
    account_entry->set_name("Account");
    account_entry->pressed.connect([this] { show_account(); });
    auto* choose = menu.add_child(menu_button("Chọn nhân vật"));
    choose->set_name("ChooseHero");
    choose->pressed.connect([this] { show_slots(); });
    auto* settings = menu.add_child(menu_button("Cài đặt"));
    settings->set_name("Settings");
    settings->pressed.connect([this] { show_settings(); });
    auto* credits = menu.add_child(menu_button("Giới thiệu"));
    credits->set_name("Credits");
    credits->pressed.connect([this] { show_credits(); });
    auto* quit = menu.add_child(menu_button("Thoát"));
    quit->set_name("Quit");
    quit->pressed.connect([this] {
        if (get_tree()) get_tree()->quit();
    });
}

void TitleScene::show_slots() {
    hide_panels();
    build_slot_rows();
    slots_.get()->show();
}

// Reads the slots afresh through slot_row(), so the list reflects saves made, deleted or replaced
// since it was last built. Slots are numbered from 1 up to and including SAVE_SLOTS.
void TitleScene::build_slot_rows() {
    engine::VBoxContainer& column = *slot_rows_.get();
    column.clear_children();
    column.add_child(UIStyle::label("Chọn ô lưu", 22, UIStyle::ACCENT));
    for (int slot = 1; slot <= Game::SAVE_SLOTS; ++slot) column.add_child(slot_row(slot));
    auto* back = column.add_child(UIStyle::button("Quay lại", 16));
    back->set_name("Back");
    back->pressed.connect([this] { show_menu(); });
}

// An empty slot gets a single button to create a hero, while a filled one gets play and delete.
// The current slot is told apart by its border alone.
std::unique_ptr<engine::Control> TitleScene::slot_row(int slot) {
    Game& g = game();
    const SaveRecord save = g.read_slot(slot);
    const bool current = slot == g.save_slot();
    auto row = UIStyle::panel();
    row->set_name(engine::format("Slot%d", {slot}));
    row->set_style(
        UIStyle::panel_style(UIStyle::SLOT_BG, current ? CURRENT_SLOT_BORDER : UIStyle::SLOT_BORDER, 8.0f));
    auto* line = row->add_child(std::make_unique<engine::HBoxContainer>());
    line->set_separation(10);
    auto text =
        UIStyle::label(engine::format("Ô %d   %s", {slot, save.empty() ? "(trống)" : slot_summary(save)}), 16,
                       save.empty() ? UIStyle::MUTED : UIStyle::TEXT);
    text->set_name("Summary");
    text->set_custom_minimum_size({420.0f, 0.0f});
    text->set_v_align(engine::VAlign::center);
    line->add_child(std::move(text));
    if (save.empty()) {
        auto* create = line->add_child(UIStyle::button("Tạo nhân vật", 16));
        create->set_name("Create");
        create->pressed.connect([this, slot] {
            // The slot is selected first so that save_path() names this slot's file. That path is
            // remembered for start(), which refuses the new hero if the path has changed by the
            // time a class is chosen.
            game().use_slot(slot);
            new_hero_path_ = game().save_path();
            show_name_entry();
        });
        return row;
    }
    auto* play = line->add_child(UIStyle::button("Vào game", 16));
    play->set_name("Play");
    play->pressed.connect([this, slot] {
        // Selecting the slot has to come before start(), which works on whichever slot is current
        // and takes no slot number.
        game().use_slot(slot);
        start("");
    });
    auto* remove = line->add_child(UIStyle::button("Xóa", 16));
    remove->set_name("Delete");
    // The button is passed along because press_delete() keeps its confirmation state in the
    // button's caption.
    remove->pressed.connect([this, remove, slot] { press_delete(remove, slot); });
    return row;
}

// Deleting takes two presses, and the caption is the only record of the first. Both uses of the
// question text must stay identical, or the second press would never match. Any rebuild of the
// rows makes new buttons and so cancels a pending confirmation.
void TitleScene::press_delete(engine::Button* button, int slot) {
    if (button->text() != "Chắc chắn xóa?") {
        button->set_text("Chắc chắn xóa?");
        return;
    }
    game().delete_slot(slot);
    // The rows are replaced here, the pressed button among them, so the button must not be used
    // after this point. The menu is rebuilt too, since its continue entry may have described the
    // deleted hero.
    build_slot_rows();
    build_menu();
}

void TitleScene::show_name_entry() {
    hide_panels();
    // Only the error is cleared; the typed name stays, so coming back from the class select does
    // not lose it.
    name_error_.get()->set_text("");
    name_panel_.get()->show();
    // Focus is taken in a deferred call, after the panel has been shown. The lambda copies the
    // node reference instead of using this, so it can tell whether the field still exists when it
    // runs.
    call_deferred([field = name_field_] {
        if (field.get()) field.get()->grab_focus();
    });
}

void TitleScene::show_class_select() {
    hide_panels();
    class_panel_.get()->show();
}

void TitleScene::show_settings() {
    hide_panels();
    settings_.get()->show();
}

void TitleScene::submit_name() {
    // Trimming comes before the length check so blanks cannot pad out a short name: " A " becomes
    // "A", one character, and is refused, while " An " becomes "An" and passes. Lengths are taken
    // through TextUtil, not from the string's byte count.
    const std::string name = engine::TextUtil::substr(trimmed(name_field_.get()->text()), 0, NAME_LIMIT);
    if (engine::TextUtil::length(name) < NAME_MIN) {
        name_error_.get()->set_text("Tên cần ít nhất 2 ký tự.");
        return;
    }
    if (Game::is_reserved_name(name)) {
        name_error_.get()->set_text("Tên này được dành riêng, hãy chọn tên khác.");
        return;
    }
    // Stored only once every check has passed. The class follows later in start(), so the two
    // together describe the new hero.
    game().new_game_name = name;
    show_class_select();
}

void TitleScene::start(const std::string& class_id) {
    // Guards against a second press during the closing fade, which would otherwise play the sound
    // again and queue another scene change.
    if (starting_) return;
    starting_ = true;
    Game& g = game();
    // While the name and class were chosen a cloud copy may have come down
    // into the slot, or the login changed its folder: a new hero never
    // replaces a save it was not begun over.
    if (!class_id.empty() && (g.save_path() != new_hero_path_ || g.has_save())) {
        // Released again because this request was refused; otherwise every later choice would be
        // ignored. A continued hero has an empty class id and skips this branch, as its save is
        // expected to exist.
        starting_ = false;
        build_slot_rows();
        show_slots();
        return;
    }
    // Assigned for a continued hero as well, where the empty id replaces any class left from an
    // earlier choice.
    g.new_game_class = class_id;
    g.sfx("success", 0.0);
    // The closing fade takes the pointer, so no panel changes under it.
    overlay_.get()->mouse_filter = engine::MouseFilter::stop;
    // The scene changes only when the fade has finished, so the switch happens behind a black
    // screen.
    fade(1.0, FADE_OUT, [this] {
        if (get_tree()) get_tree()->change_scene(MAIN_SCENE);
    });
}

// Moves the overlay from its present alpha to the given one: from 1 to 0 over a second when the
// scene opens, and to 1 over 0.6 s when a hero starts. The setter always writes black with the new
// alpha, so the colour the overlay was created with does not matter. The optional callback runs at
// the end.
void TitleScene::fade(double alpha, double duration, std::function<void()> done) {
    engine::ColorRect* overlay = overlay_.get();
    auto tween = create_tween();
    tween->tween_property<float>(
        [overlay] { return overlay->color().a; },
        [overlay](const float& a) { overlay->set_color(Color::black().with_alpha(a)); },
        static_cast<float>(alpha), duration);
    if (done) tween->on_finished(std::move(done));
}

// Derives the position from the running time alone, so the frame rate does not affect the path. On
// a map 1000 wide x swings between 200 and 800, and y covers the middle half of the height. The
// two rates differ, about 126 s for a sweep across and 90 s for one down, so the camera wanders
// instead of tracing one plain ellipse.
void TitleScene::place_camera() {
    const WorldMap* map = map_.get();
    engine::Camera2D* camera = camera_.get();
    if (!map || !camera) return;
    const float w = static_cast<float>(map->size.x * WorldMap::TILE);
    const float h = static_cast<float>(map->size.y * WorldMap::TILE);
    camera->position = {0.5f * w + static_cast<float>(std::cos(0.05 * t_)) * 0.3f * w,
                        0.5f * h + static_cast<float>(std::sin(0.07 * t_)) * 0.25f * h};
}

void TitleScene::_process(double delta) {
    t_ += delta;
    place_camera();
    // Turns the sine into a weight from 0 to 1 that repeats about every 3.5 s. The logo is blended
    // from white towards LOGO_PULSE by it: at 0.5 red is 1.125 and blue 0.975. Alpha stays at 1
    // throughout.
    const float k = 0.5f + 0.5f * static_cast<float>(std::sin(1.8 * t_));
    const Color white = Color::white();
    logo_.get()->modulate = {white.r + (LOGO_PULSE.r - white.r) * k, white.g + (LOGO_PULSE.g - white.g) * k,
                             white.b + (LOGO_PULSE.b - white.b) * k, 1.0f};
}

}  // namespace lomavia
