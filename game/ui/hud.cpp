#include "game/ui/hud.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/center_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/margin_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_attacks.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/core/game.hpp"
#include "game/systems/instance_runner.hpp"
#include "game/ui/admin_panel.hpp"
#include "game/ui/boss_bar.hpp"
#include "game/ui/centre_banner.hpp"
#include "game/ui/combo_counter.hpp"
#include "game/ui/crit_flash.hpp"
#include "game/ui/death_screen.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/help_panel.hpp"
#include "game/ui/map_banner.hpp"
#include "game/ui/map_panel.hpp"
#include "game/ui/menu_grid.hpp"
#include "game/ui/message_log.hpp"
#include "game/ui/minimap.hpp"
#include "game/ui/nameplates.hpp"
#include "game/ui/pause_menu.hpp"
#include "game/ui/player_panel.hpp"
#include "game/ui/popup_texts.hpp"
#include "game/ui/quest_tracker.hpp"
#include "game/ui/reward_column.hpp"
#include "game/ui/skill_bar.hpp"
#include "game/ui/speech_bubbles.hpp"
#include "game/ui/target_frame.hpp"
#include "game/ui/toast_column.hpp"
#include "game/ui/touch_controls.hpp"
#include "game/ui/tutorial.hpp"
#include "game/ui/ui_style.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

// The full-screen black rectangle of the fades; its opacity is its alpha.
class FadeCover : public engine::CanvasItem {
  public:
    FadeCover() : CanvasItem("FadeCover") {}

  protected:
    void _draw(engine::Canvas& canvas) override {
        canvas.draw_rect(engine::Rect2(0.0f, 0.0f, Hud::SCREEN_W, Hud::SCREEN_H),
                         engine::Color(0.0f, 0.0f, 0.0f));
    }
};

// A control spanning the whole screen that only groups the ones inside it.
std::unique_ptr<engine::Control> full_screen(std::string name) {
    auto layer = std::make_unique<engine::Control>(std::move(name));
    layer->mouse_filter = engine::MouseFilter::ignore;
    layer->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    return layer;
}

// Space that a box row or column gives to whatever is left over.
std::unique_ptr<engine::Control> filler(bool horizontal) {
    auto spacer = std::make_unique<engine::Control>("Filler");
    if (horizontal) {
        spacer->set_h_size_flags(engine::SizeFlags::expand_fill);
    } else {
        spacer->set_v_size_flags(engine::SizeFlags::expand_fill);
    }
    return spacer;
}

}  // namespace

Hud::Hud() : CanvasLayer("Hud", LAYER) {
    // Made at once so that a fade asked for before the HUD is built has a cover.
    cover_ = add_child(std::make_unique<FadeCover>());
    cover_->modulate.a = 1.0f;
}

void Hud::_enter_tree() {
    game().hud = this;
    if (!root) build();
}

// Later layers are drawn over earlier ones; the cover stays the last child.
void Hud::build() {
    root = add_child(full_screen("Root"), cover_->get_index());
    popups = root->add_child(full_screen("WorldLayer"))->add_child(std::make_unique<PopupTexts>());
    build_frame_layer();
    build_world_view();
    build_help_panel();
    build_centre_stack();
    build_windows();
    // Over the windows, so a tall window never hides a hint, the boss's
    // health or a reward line.
    build_guides();
    build_boss_row();
    rewards = root->add_child(std::make_unique<RewardColumn>());
    rewards->keep_below.emplace_back(tutorial);
    rewards->keep_below.emplace_back(boss_bar);
    build_admin();
    build_dialog_layer();
    build_tooltip();
    build_effects();
    // Clicks and wheel turns over the HUD reach the game below, except on
    // buttons and on the dialogue box.
    UIStyle::ignore_mouse(*root);
    dialog->mouse_filter = engine::MouseFilter::stop;
    windows_take_pointer();
    build_touch_controls();
    connect_feedback();
    build_pause_menu();
}

// A 14 px margin around one column: the top row, a filler, and the bottom
// row with the message log over the skill bar in the bottom-left column and
// the menu grid at the right (swapped in touch mode).
void Hud::build_frame_layer() {
    auto* margin = root->add_child(std::make_unique<engine::MarginContainer>("FrameLayer"));
    margin->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    margin->set_margin_all(FRAME_MARGIN);
    auto* column = margin->add_child(std::make_unique<engine::VBoxContainer>("Column"));
    build_top_row(*column->add_child(std::make_unique<engine::HBoxContainer>("TopRow")));
    column->add_child(filler(false));
    auto* bottom = column->add_child(std::make_unique<engine::HBoxContainer>("BottomRow"));
    auto left = std::make_unique<engine::VBoxContainer>("BottomLeft");
    left->set_v_size_flags(engine::SizeFlags::shrink_end);
    log = left->add_child(std::make_unique<MessageLog>());
    // Over the wider skill bar's left end: in touch mode the bar stands at the
    // right, and the round buttons over its right end would cover the lines.
    log->set_h_size_flags(engine::SizeFlags::shrink_begin);
    skill_bar = left->add_child(std::make_unique<SkillBar>());
    auto grid = std::make_unique<MenuGrid>();
    grid->set_v_size_flags(engine::SizeFlags::shrink_end);
    menu = grid.get();
    if (game().touch_mode()) {
        bottom->add_child(std::move(grid));
        bottom->add_child(filler(true));
        bottom->add_child(std::move(left));
    } else {
        bottom->add_child(std::move(left));
        bottom->add_child(filler(true));
        bottom->add_child(std::move(grid));
    }
}

// The hero's panel, the target frame centred between two fillers, and the
// right column with the map panel; the two sides are equally wide, so the
// target frame sits at the screen's centre.
void Hud::build_top_row(engine::Control& row) {
    player_panel = row.add_child(std::make_unique<PlayerPanel>());
    player_panel->set_v_size_flags(engine::SizeFlags::shrink_begin);
    row.add_child(filler(true));
    target_frame = row.add_child(std::make_unique<TargetFrame>());
    target_frame->set_v_size_flags(engine::SizeFlags::shrink_begin);
    row.add_child(filler(true));
    auto* right = row.add_child(std::make_unique<engine::VBoxContainer>("RightColumn"));
    right->set_custom_minimum_size({MapPanel::WIDTH, 0.0f});
    map_panel = right->add_child(std::make_unique<MapPanel>());
}

// At the right edge, centred on the height; hidden from the start in touch mode.
void Hud::build_help_panel() {
    help = root->add_child(std::make_unique<HelpPanel>(game().touch_mode()));
    help->set_anchors_and_offsets_preset(engine::LayoutPreset::center_right, FRAME_MARGIN);
    help->set_h_grow_direction(engine::GrowDirection::begin);
    help->set_v_grow_direction(engine::GrowDirection::both);
}

void Hud::build_centre_stack() {
    auto* centre = root->add_child(std::make_unique<engine::CenterContainer>("CentreStack"));
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    centre_area_ = centre;
    auto* stack = centre->add_child(std::make_unique<engine::VBoxContainer>("Stack"));
    centre_stack_ = stack;
    stack->set_alignment(engine::BoxAlignment::center);
    map_banner = stack->add_child(std::make_unique<MapBanner>());
    map_banner->set_h_size_flags(engine::SizeFlags::shrink_center);
    banner = stack->add_child(std::make_unique<CentreBanner>());
    banner->set_h_size_flags(engine::SizeFlags::shrink_center);
    death_screen = stack->add_child(std::make_unique<DeathScreen>());
    death_screen->set_h_size_flags(engine::SizeFlags::shrink_center);
}

// Centred on the screen, but lifted while the dialogue box is open as far as
// it takes to keep a tall banner (a level-up's unlock line under a chapter's
// two-line map name) clear of the box.
void Hud::keep_centre_above_dialog() {
    float lift = 0.0f;
    if (dialog->is_visible()) {
        const float bottom = (SCREEN_H + centre_stack_->get_combined_minimum_size().y) * 0.5f;
        lift = std::max(0.0f, bottom - (dialog->get_global_rect().position.y - CENTRE_DIALOG_GAP));
    }
    if (centre_area_->get_offset(engine::Side::top) == -lift) return;
    centre_area_->set_offset(engine::Side::top, -lift);
    centre_area_->set_offset(engine::Side::bottom, -lift);
}

void Hud::build_dialog_layer() {
    auto* layer = root->add_child(full_screen("DialogLayer"));
    dialog = layer->add_child(std::make_unique<DialogBox>());
    dialog->place_bottom_centre();
}

// Over the windows and under the cover.
void Hud::build_effects() {
    combo = root->add_child(std::make_unique<ComboCounter>());
    combo->set_anchors_and_offsets_preset(engine::LayoutPreset::center_right, FRAME_MARGIN);
    flash = root->add_child(std::make_unique<CritFlash>());
    toasts = root->add_child(std::make_unique<ToastColumn>());
    toasts->place_on_screen();
}

void Hud::connect_feedback() {
    Game& g = game();
    g.message_posted.connect(this, [this](const std::string& text) { log->post(text); });
    g.popup_requested.connect(this, [this](engine::Vector2 at, const std::string& text, engine::Color color,
                                           bool big) { popups->popup(at, text, color, big); });
    g.toast_requested.connect(this, [this](const std::string& title, const std::string& text,
                                           engine::Color color) { toasts->toast(title, text, color); });
    g.reward_posted.connect(
        this, [this](const std::string& text, engine::Color color) { rewards->reward(text, color); });
    g.loot_announced.connect(this, [this](const ItemRecord& item) { banner->show_big_loot(item); });
    g.crit_landed.connect(this, [this] { on_crit(); });
}

void Hud::on_crit() {
    flash->flash();
    if (Player* hero = player.get()) {
        if (HeroMotor* motor = hero->motor()) motor->crit_punch();
    }
}

void Hud::_process(double delta) {
    if (!root) return;
    read_window_keys();
    show_touch_controls();
    write_blocked_flags();
    update_help(delta);
    popups->update(delta);
    log->update(delta);
    rewards->update(delta);
    keep_centre_above_dialog();
    // The toasts stand on the right under the quest tracker, however many lines it shows.
    toasts->keep_below(quest_tracker->is_visible_in_tree() ? quest_tracker->get_global_rect().end().y : 0.0f);
    if (Player* hero = player.get()) {
        update_frames(*hero);
        update_world_view(delta, *hero);
        combo->update(hero->attacks().combo);
    }
}

void Hud::update_help(double delta) {
    if (get_tree()->input().is_action_just_pressed("toggle_help")) help->toggle();
    help->update(delta);
}

void Hud::update_frames(Player& hero) {
    player_panel->refresh(hero);
    level_up_.update(hero.level, *banner);
    death_screen->refresh(hero, game().instance.is_valid());
    target_frame->refresh(hero, boss_bar->current());
    skill_bar->refresh(hero);
    const bool outdoor = map_is_outdoor();
    map_panel->refresh(map_name_text_, outdoor, outdoor ? game().clock_text() : std::string());
}

engine::TexturePtr Hud::skill_icon(std::string_view icon_name) {
    return SkillBar::icon_picture(icon_name);
}

// Over the windows and the dialogue box: the panel at (12, 160) and its
// button at the right edge, 440 px from the top.
void Hud::build_admin() {
    auto panel = std::make_unique<AdminPanel>();
    panel->player = player;
    panel->set_visible(false);
    panel->set_position(ADMIN_AT);
    admin = root->add_child(std::move(panel));
    auto button = UIStyle::button("Admin", 11);
    button->tooltip_text = "Bảng admin (F10)";
    button->set_custom_minimum_size(ADMIN_BUTTON_SIZE);
    button->set_anchors_and_offsets_preset(engine::LayoutPreset::top_right);
    button->set_offset(engine::Side::left, -ADMIN_BUTTON_SIZE.x);
    button->set_offset(engine::Side::right, 0.0f);
    button->set_offset(engine::Side::top, ADMIN_BUTTON_TOP);
    button->set_offset(engine::Side::bottom, ADMIN_BUTTON_TOP + ADMIN_BUTTON_SIZE.y);
    admin_button = root->add_child(std::move(button));
    admin_button->set_visible(player.get() && player.get()->is_admin);
    admin_button->pressed.connect(this, [this] { toggle_admin(); });
}

void Hud::toggle_admin() {
    const bool allowed = player.get() && player.get()->is_admin;
    admin_button->set_visible(allowed);
    admin->set_visible(allowed && !admin->is_visible());
}

void Hud::read_window_keys() {
    engine::SceneTree* tree = get_tree();
    if (tree->input().is_action_just_pressed("admin")) toggle_admin();
    if (dialog->handle_keys(tree->input(), tree->frame_count())) return;
    handle_window_keys(tree->input());
}

// The dialogue box, the shop and the windows that ask for choices stop all of
// the hero's input, and so does typing; the other windows only its attacks.
void Hud::write_blocked_flags() {
    Game& g = game();
    g.input_blocked = dialog->is_visible() || input_blocking_window_visible() || typing();
    g.attack_blocked = g.input_blocked || windows_visible() || admin->is_visible();
}

WorldMap* Hud::world_map() const {
    return dynamic_cast<WorldMap*>(map_.get());
}

void Hud::set_map(WorldMap* new_map) {
    if (!new_map) return;
    set_map(new_map, new_map->outdoor());
    show_world_view(new_map);
    map_name_text_ = new_map->def.name;
    if (!new_map->def.levels.empty()) map_name_text_ += "  [Lv " + new_map->def.levels + "]";
    if (map_banner) map_banner->show_map(new_map->def);
}

void Hud::set_map(engine::Node* map, bool outdoor) {
    map_ = map;
    map_outdoor_ = outdoor;
}

double Hud::fade_alpha() const {
    return cover_->modulate.a;
}

void Hud::fade_to(double alpha, double duration, std::function<void()> done) {
    // The running fade ends here; its caller's continuation may start a fade of its own.
    while (fade_ || fade_done_) {
        if (fade_) fade_->kill();
        fade_.reset();
        if (auto finished = std::exchange(fade_done_, {})) finished();
    }
    const float target = static_cast<float>(alpha);
    if (duration <= 0.0 || !is_inside_tree()) {
        cover_->modulate.a = target;
        if (done) done();
        return;
    }
    engine::CanvasItem* cover = cover_;
    fade_done_ = std::move(done);
    fade_ = create_tween();
    fade_->tween_property<float>([cover] { return cover->modulate.a; },
                                 [cover](float a) { cover->modulate.a = a; }, target, duration);
    fade_->tween_callback([this] {
        fade_.reset();
        if (auto finished = std::exchange(fade_done_, {})) finished();
    });
}

// After the cover, so a fade running when the game pauses does not hide it.
void Hud::build_pause_menu() {
    auto menu = std::make_unique<PauseMenu>();
    menu->hud = this;
    pause_menu = add_child(std::move(menu));
}

bool Hud::any_window_open() const {
    return (dialog && dialog->is_visible()) || windows_visible();
}

// Full width, 92 px from the top, the bar centred; the pointer passes.
void Hud::build_boss_row() {
    auto* row = root->add_child(std::make_unique<engine::HBoxContainer>("BossRow"));
    row->mouse_filter = engine::MouseFilter::ignore;
    row->set_anchors_and_offsets_preset(engine::LayoutPreset::top_wide);
    row->set_offset(engine::Side::top, BOSS_ROW_TOP);
    row->set_offset(engine::Side::bottom, BOSS_ROW_TOP);
    row->set_alignment(engine::BoxAlignment::center);
    auto bar = std::make_unique<BossBar>();
    bar->player = player;
    boss_bar = row->add_child(std::move(bar));
}

// Touch mode only, after the pointer rules so the layer keeps its own;
// directly above the frame layer, so windows and the dialogue box cover it.
void Hud::build_touch_controls() {
    if (!game().touch_mode()) return;
    auto layer = std::make_unique<TouchControls>();
    layer->player = player;
    engine::Node* frames = root->find_child("FrameLayer", false);
    touch = root->add_child(std::move(layer), frames ? frames->get_index() + 1 : -1);
    // Every skill-bar slot becomes a touch button of its action.
    for (const SkillBar::Slot& slot : skill_bar->slots()) {
        TouchControls::bind_action(*slot.panel, slot.def.action);
    }
}

void Hud::show_touch_controls() {
    if (touch)
        touch->set_visible(!any_window_open() && !admin->is_visible() &&
                           !(pause_menu && pause_menu->is_visible()));
}

void Hud::close_windows() {
    if (dialog) dialog->close();
    hide_windows();
}

// ---- minimap, quest tracker, nameplates and speech bubbles -----------------------

// The minimap under the map label, the tracker under the map panel (at the
// screen's edge), and plates and bubbles over the popups on the world layer.
void Hud::build_world_view() {
    minimap = map_panel->column().add_child(std::make_unique<Minimap>());
    minimap->set_h_size_flags(engine::SizeFlags::shrink_center);
    auto* right = dynamic_cast<engine::Control*>(map_panel->get_parent());
    quest_tracker = right->add_child(std::make_unique<QuestTracker>());
    quest_tracker->set_h_size_flags(engine::SizeFlags::shrink_end);
    auto* world = dynamic_cast<engine::Control*>(popups->get_parent());
    plates = world->add_child(std::make_unique<Nameplates>());
    bubbles = world->add_child(std::make_unique<SpeechBubbles>());
}

// A new map starts without the old one's bubbles and plates.
void Hud::show_world_view(WorldMap* new_map) {
    if (!minimap) return;
    bubbles->clear();
    minimap->map = new_map;
    minimap->player = player;
    minimap->setup();
    plates->clear();
}

void Hud::bark(engine::Node* node, const std::string& text) {
    if (bubbles) bubbles->bark(node, text);
}

// A challenge run's status takes the quest's place.
void Hud::update_world_view(double delta, const Player& hero) {
    const Game& g = game();
    std::optional<std::string> run_status;
    if (const auto* runner = dynamic_cast<const InstanceRunner*>(g.instance.get()))
        run_status = runner->status_text();
    std::string boss_status;
    if (g.world_boss) {
        if (const auto* director = dynamic_cast<const WorldBossDirector*>(g.world_boss_director.get()))
            boss_status = director->status_text();
    }
    quest_tracker->refresh(QuestTracker::text(hero.quests.get(), run_status, boss_status));
    bubbles->update(delta);
    const HeroMotor* motor = hero.motor();
    plates->update(g.input_blocked || !motor ? nullptr : motor->nearest_npc());
}

}  // namespace lomavia
