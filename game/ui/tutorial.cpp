/*
 * Drives the hint bar by polling. Each frame _process compares the hero's stored step with the
 * step last shown, rewrites the labels when they differ, then asks that step's row in STEPS
 * whether it is finished. The row tests see only a StepView, built for that one call from the
 * hero, the HUD and the baselines kill_base_, clock_ and start_point_. set_step stores a new step
 * and resets those baselines, but leaves the labels alone; the next visible frame notices the
 * change and brings the new wording in.
 */
#include "game/ui/tutorial.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/text_format.hpp"
#include "engine/ui/hbox_container.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/map_db.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/inventory_window.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr engine::Color BAR_BG{0.08f, 0.07f, 0.12f, 0.92f};
constexpr engine::Color GOLD{1.0f, 0.85f, 0.35f};
constexpr int COUNTER_FONT = 13;
constexpr int TEXT_FONT = 14;
constexpr int SKIP_FONT = 12;
constexpr int ROW_SPACING = 12;
// Straight-line distance from the start point, not path length. The step ends as soon as one frame
// sees more than 48, so walking in small circles does not finish it.
constexpr float WALK_DISTANCE = 48.0f;
constexpr int64_t KILLS_NEEDED = 3;

// What the tests of the steps read.
struct StepView {
    const Player& hero;
    // May be null. The two window tests then answer false, so the steps that use them can end only
    // by their clock.
    const Hud* hud;
    double clock;
    // Recomputed for each view from the hero's present position, so it shrinks again when the hero
    // walks back.
    float walked;
    int64_t kills;
};

struct StepRow {
    std::string_view keyboard;
    std::string_view touch;
    // A plain function pointer, so the tests have to be lambdas without captures; anything a new
    // test needs has to be added to StepView.
    bool (*done)(const StepView&);
};

// Asks for visibility in the tree, so an inventory whose parent is hidden counts as closed.
bool inventory_shown(const Hud* hud) {
    return hud && hud->inventory && hud->inventory->is_visible_in_tree();
}

bool skill_window_shown(const Hud* hud) {
    const GameWindow* window = hud ? hud->window("skill_window") : nullptr;
    return window && window->is_visible_in_tree();
}

// The index in this table is the number stored in the hero's progress, so inserting or reordering
// rows changes what an already stored number means. The array size comes from STEP_COUNT: a
// missing row would still compile and leave a null `done` that step_done would call.
const std::array<StepRow, Tutorial::STEP_COUNT> STEPS = {{
    {.keyboard = "Dùng WASD (hoặc phím mũi tên) để di chuyển.",
     .touch = "Chạm và kéo bên TRÁI màn hình (joystick) để di chuyển.",
     .done = [](const StepView& v) { return v.walked > WALK_DISTANCE; }},
    {.keyboard = "Tới gần Trưởng Làng (dấu ! vàng) và nhấn E để nhận nhiệm vụ đầu tiên.",
     .touch = "Tới gần Trưởng Làng (dấu ! vàng) và bấm nút Nói để nhận nhiệm vụ đầu tiên.",
     .done =
         [](const StepView& v) {
             // A hero who has already taken a quest, or is past the first one, meets this at once,
             // so the hint passes without a second visit.
             const QuestLog* q = v.hero.quests.get();
             return q && (q->state != QuestState::available || q->index > 0);
         }},
    {.keyboard = "Đi theo cổng phía ĐÔNG làng (mũi tên xanh trên minimap) để tới Đồng Cỏ Gió.",
     .touch = "Đi theo cổng phía ĐÔNG làng (mũi tên xanh trên minimap) để tới Đồng Cỏ Gió.",
     .done = [](const StepView&) { return game().current_map != MapDB::FALLBACK_ID; }},
    {.keyboard = "Nhấn J hoặc giữ chuột trái để đánh — tự nhắm quái gần nhất. Phím 1 / 2 / 3 dùng kỹ năng.",
     .touch = "Giữ nút Đánh để đánh — tự nhắm quái gần nhất. Chạm ô kỹ năng ở góc phải dưới để dùng kỹ năng.",
     .done = [](const StepView& v) { return v.kills >= KILLS_NEEDED; }},
    {.keyboard = "Nhấn Space để lướt né đòn (né được cả đạn của boss). Q uống bình máu, R bình mana.",
     .touch = "Bấm Né để lướt né đòn (né được cả đạn của boss). Ô bình đỏ / xanh: uống máu, mana.",
     .done =
         [](const StepView& v) {
             // There is no dash event to listen to; a running cooldown is the trace a dash leaves.
             // One still running from a dash made during the previous step counts too. Without a
             // dash the hint ends after 14 shown seconds.
             const HeroMotor* motor = v.hero.motor();
             return (motor && motor->dash_cooldown() > 0.0) || v.clock >= 14.0;
         }},
    {.keyboard = "Quái rơi đồ: nhặt rồi nhấn I mở Túi đồ, bấm vào món đồ để mặc. Đồ hiếm có màu khác.",
     .touch = "Quái rơi đồ: nhặt rồi mở Túi đồ (góc trái dưới), bấm vào món đồ để mặc. Đồ hiếm có màu khác.",
     .done = [](const StepView& v) { return inventory_shown(v.hud) || v.clock >= 25.0; }},
    {.keyboard = "Xong nhiệm vụ thì quay về Trưởng Làng (dấu ? ) để nhận thưởng.",
     .touch = "Xong nhiệm vụ thì quay về Trưởng Làng (dấu ? ) để nhận thưởng.",
     .done =
         [](const StepView& v) {
             // Needs the quest index to have moved past 0, unlike the second step, which also
             // accepts a change of state. The 40 second limit keeps a slow quest from holding up
             // the remaining hints.
             const QuestLog* q = v.hero.quests.get();
             return (q && q->index > 0) || v.clock >= 40.0;
         }},
    {.keyboard = "Mỗi lần lên cấp được 1 điểm kỹ năng — nhấn T để nâng kỹ năng.",
     .touch = "Mỗi lần lên cấp được 1 điểm kỹ năng — mở Kỹ năng để nâng.",
     .done = [](const StepView& v) { return skill_window_shown(v.hud) || v.clock >= 30.0; }},
    {.keyboard = "Mẹo: M bản đồ thế giới · N nhiệm vụ hằng ngày · H thành tựu · Z thú cưỡi · Esc menu. Chúc "
                 "phiêu lưu vui!",
     .touch = "Mẹo: Bản đồ · Ngày (nhiệm vụ hằng ngày) · Thành tựu · Cưỡi thú · Menu. Chúc phiêu lưu vui!",
     .done = [](const StepView& v) { return v.clock >= 14.0; }},
}};

// Styled as the kit's buttons but silent: a skip makes no sound.
std::unique_ptr<engine::Button> skip_button_made() {
    using State = engine::Button::State;
    auto button = std::make_unique<engine::Button>(std::string(Tutorial::SKIP_TEXT), "Skip");
    button->set_font_size(SKIP_FONT);
    button->set_font_color(State::normal, UIStyle::TEXT);
    button->set_font_color(State::pressed, UIStyle::TEXT);
    button->set_font_color(State::hover, UIStyle::ACCENT);
    // UIStyle::button connects its sounds while building, so its colours and boxes are repeated
    // here instead. A change to the kit's button look has to be made in both places.
    button->set_style(State::normal, UIStyle::panel_style(UIStyle::BUTTON_BG, UIStyle::BUTTON_BORDER,
                                                          UIStyle::BUTTON_MARGIN));
    button->set_style(State::hover, UIStyle::panel_style(UIStyle::BUTTON_HOVER_BG, UIStyle::ACCENT,
                                                         UIStyle::BUTTON_MARGIN));
    button->set_style(State::pressed, UIStyle::panel_style(UIStyle::BUTTON_PRESSED_BG, UIStyle::ACCENT,
                                                           UIStyle::BUTTON_MARGIN));
    return button;
}

}  // namespace

Tutorial::Tutorial() : PanelContainer("Tutorial") {
    set_style(UIStyle::panel_style(BAR_BG, GOLD, 10.0f));
    mouse_filter = engine::MouseFilter::ignore;
    auto* row = add_child(std::make_unique<engine::HBoxContainer>("Row"));
    row->set_separation(ROW_SPACING);
    row->mouse_filter = engine::MouseFilter::ignore;
    // The tree owns the three controls; the members are plain pointers that stay good only while
    // the row keeps its children.
    counter_ = row->add_child(UIStyle::label("", COUNTER_FONT, GOLD));
    text_ = row->add_child(UIStyle::label("", TEXT_FONT));
    text_->set_autowrap(true);
    text_->set_custom_minimum_size({TEXT_MIN_WIDTH, 0.0f});
    text_->set_v_size_flags(engine::SizeFlags::shrink_center);
    counter_->set_v_size_flags(engine::SizeFlags::shrink_center);
    skip_ = row->add_child(skip_button_made());
    skip_->set_v_size_flags(engine::SizeFlags::shrink_center);
    // 99 lies above STEP_COUNT, so the next _process hides the bar, and set_step plays no sound
    // for it.
    skip_->pressed.connect(this, [this] { set_step(DONE); });
    // Stays hidden until the first _process has found a hero with steps left.
    visible = false;
}

// 0 is also the first step, so the result alone does not show whether a hero is there; _process
// tests the hero separately.
int Tutorial::step() const {
    const Player* hero = player.get();
    return hero ? hero->progress.tutorial : 0;
}

// The range check covers both end values, 9 and 99, as well as negative numbers, before the index
// reaches the table.
std::string_view Tutorial::step_text(int index, bool touch) {
    if (index < 0 || index >= STEP_COUNT) return {};
    const StepRow& row = STEPS[static_cast<size_t>(index)];
    return touch ? row.touch : row.keyboard;
}

// Does nothing without a hero. Setting the step that is already shown restarts the baselines but
// neither the wording nor the fade, since show_step runs only when the number differs.
void Tutorial::set_step(int value) {
    Player* hero = player.get();
    if (!hero) return;
    hero->progress.tutorial = value;
    // The statistic is a running total, so the step counts from its value now: with 40 kills
    // stored here, the fighting step ends at 43.
    kill_base_ = hero->progress.stats.kills;
    clock_ = 0.0;
    start_point_ = hero->get_global_position();
    // Finishing the last step stores 9 and is therefore silent, like a skip.
    if (value < STEP_COUNT) game().sfx("ui_accept", 0.0);
}

// Gives the walking step its origin before any set_step call. The player reference has to be set
// before the bar joins the tree, or the distance is measured from the default point.
void Tutorial::_enter_tree() {
    if (const Player* hero = player.get()) start_point_ = hero->get_global_position();
}

void Tutorial::_process(double delta) {
    const Player* hero = player.get();
    // The hero test comes first and guards the dereference further down. Clock, fade and step
    // tests all lie behind the return, so nothing advances while the bar is hidden.
    visible = hero && step() < STEP_COUNT && !game().instance.is_valid();
    if (!visible) return;
    clock_ += delta;
    // shown_step_ starts empty, and an empty optional differs from any number, so the labels are
    // filled on the first visible frame even for step 0.
    if (shown_step_ != step()) show_step(step());
    fade_ += delta;
    // Linear over FADE_IN: 0.1 s after the change gives 0.1 / 0.4 = 0.25, and from 0.4 s on the
    // value is held at 1.
    modulate.a = static_cast<float>(std::min(1.0, fade_ / FADE_IN));
    // Tested after the labels are updated, so at most one step is passed per frame and each gets
    // its wording set before it can end.
    if (step_done(*hero)) set_step(step() + 1);
}

// The wording follows the touch setting as it is when the step appears.
void Tutorial::show_step(int index) {
    shown_step_ = index;
    text_->set_text(std::string(step_text(index, game().touch_mode())));
    // Steps are stored from 0 but shown from 1: index 0 reads 1/9, index 8 reads 9/9.
    counter_->set_text(engine::format("Hướng dẫn %d/%d", {index + 1, STEP_COUNT}));
    fade_ = 0.0;
    modulate.a = 0.0f;
}

bool Tutorial::step_done(const Player& hero) const {
    const int index = step();
    if (index < 0 || index >= STEP_COUNT) return false;
    const StepView view{.hero = hero,
                        .hud = hud.get(),
                        .clock = clock_,
                        .walked = hero.get_global_position().distance_to(start_point_),
                        .kills = hero.progress.stats.kills - kill_base_};
    return STEPS[static_cast<size_t>(index)].done(view);
}

}  // namespace lomavia
