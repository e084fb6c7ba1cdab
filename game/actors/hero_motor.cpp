/*
 * Moves the hero and keeps its figure, camera, mount and particles in step with the Player it
 * hangs under. physics_step runs the living hero in a fixed order: timers, input, walking,
 * movement, the stuck check, the figure and last the target. frame_step handles what follows the
 * picture, such as the dish clock and camera shake. Attacks, skills, potions and talking leave
 * through optional hooks, each tested before it is called. Keys, taps and dashes share
 * walk_target_, facing and the dash fields, so starting one often cancels or redirects another.
 */
#include "game/actors/hero_motor.hpp"
#include "game/art/rgba_color.hpp"
#include "game/data/skill_db.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/render/animated_sprite.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/cpu_particles.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/actors/aura.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/pixel_vfx.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/item_db.hpp"
#include "game/data/mount_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/hud.hpp"

namespace lomavia {

namespace {

using engine::Vector2;

// Used for enemies that are not Hittable when no hook supplies a radius.
constexpr float DEFAULT_ENEMY_RADIUS = 8.0f;
constexpr engine::Color NO_STAMINA_COLOR{0.6f, 1.0f, 0.6f};
constexpr double AMBIENT_LIFE = 6.0;
// 6 s over 180 steps advances the particles by 1/30 s at a time.
constexpr int AMBIENT_PRERUN_STEPS = 180;

// A null node, or one without a place on the canvas, reads as the origin.
engine::Vector2 global_of(const engine::Node* node) {
    auto* item = dynamic_cast<const engine::CanvasItem*>(node);
    return item ? item->get_global_position() : Vector2();
}

// Null while the node is outside the scene tree, so callers must test it.
engine::InputMap* input_of(const engine::Node& node) {
    engine::SceneTree* tree = node.get_tree();
    return tree ? &tree->input() : nullptr;
}

// The mount's two-frame walk, made once per mount.
engine::SpriteFramesPtr mount_frames(std::string_view id) {
    // Callers receive the same shared pointer for the same id, which steer_figure relies on to
    // notice a change of mount.
    static std::map<std::string, engine::SpriteFramesPtr, std::less<>> cache;
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    auto set = std::make_shared<engine::SpriteFrames>();
    set->add_animation("default", static_cast<float>(MountDB::FRAME_RATE), true);
    if (engine::TexturePtr tex = engine::TextureCache::load(MountDB::picture_path(id))) {
        for (const FrameRect& r : MountDB::frame_rects(tex->width(), tex->height())) {
            set->add_frame("default", tex,
                           engine::Rect2(static_cast<float>(r.x), static_cast<float>(r.y),
                                         static_cast<float>(r.w), static_cast<float>(r.h)));
        }
    }
    // Stored even when the picture failed to load, so a missing file is not tried again each step.
    // The set then has an animation without frames.
    cache.emplace(std::string(id), set);
    return set;
}

}  // namespace

const std::array<ClassHat, 9> HeroMotor::CLASS_HATS = {{
    {.class_id = "warrior", .hat = "helmet"},
    {.class_id = "archer", .hat = "hood"},
    {.class_id = "mage", .hat = "wizard"},
    {.class_id = "tank", .hat = "knight"},
    {.class_id = "demon_archer", .hat = "hood"},
    {.class_id = "blood_reaver", .hat = "helmet"},
    {.class_id = "yin_yang", .hat = "wizard"},
    {.class_id = "dragon_knight", .hat = "knight"},
    {.class_id = "fallen_god", .hat = "wizard"},
}};

// A class missing from the table wears no hat.
std::string_view HeroMotor::class_hat(std::string_view class_id) {
    for (const ClassHat& h : CLASS_HATS) {
        if (h.class_id == class_id) return h.hat;
    }
    return "none";
}

// Null when the parent is not a Player, so the methods that use it give up early.
Player* HeroMotor::hero() const {
    return dynamic_cast<Player*>(get_parent());
}

// The reference is kept as a plain node. The cast holds because make_scene_parts stores a
// CpuParticles there.
engine::CpuParticles* HeroMotor::sparkle() const {
    return static_cast<engine::CpuParticles*>(sparkle_.get());
}
engine::CpuParticles* HeroMotor::ambient() const {
    return static_cast<engine::CpuParticles*>(ambient_.get());
}

// Clamped on reading too, so a setting outside the range cannot reach the camera.
double HeroMotor::zoom_level() {
    return std::clamp(game().settings.zoom, Settings::MIN_ZOOM, Settings::MAX_ZOOM);
}

// ---- scene parts ---------------------------------------------------------------

void HeroMotor::_ready() {
    Player* h = hero();
    if (!h || parts_made_) return;
    // Entering the tree again must not add a second camera, figure or set of particles.
    parts_made_ = true;
    make_scene_parts(*h);
    game().shake_requested.connect(this, [this](double strength) {
        // Shakes do not add up: with 2 running, a request for 5 gives 5 and a request for 1
        // changes nothing.
        shake_strength = std::max(shake_strength, static_cast<float>(strength));
    });
    // Both need the figure, so they come after the parts are made.
    apply_look_colors();
    apply_look();
}

// Back to front: the back aura, the weapon sparkle, the mount, the figure
// on it and the front aura.
void HeroMotor::make_scene_parts(Player& h) {
    aura_back_ = h.add_child(std::make_unique<Aura>(false));
    auto sparkle = std::make_unique<engine::CpuParticles>("WeaponSparkle");
    sparkle->set_amount(10);
    sparkle->lifetime = 0.9f;
    sparkle->position = {5.0f, -10.0f};
    sparkle->emission_shape = engine::EmissionShape::sphere;
    sparkle->emission_sphere_radius = 7.0f;
    sparkle->direction = {0.0f, -1.0f};
    sparkle->spread = 40.0f;
    sparkle->gravity = {0.0f, -12.0f};
    sparkle->initial_velocity_min = 4.0f;
    sparkle->initial_velocity_max = 12.0f;
    sparkle->scale_amount_min = 1.0f;
    sparkle->scale_amount_max = 1.8f;
    sparkle->blend_mode = engine::BlendMode::additive;
    sparkle->set_z_index(2);
    // Stays off until apply_look finds a weapon enhanced to 10 or more.
    sparkle->emitting = false;
    sparkle_ = engine::NodeRef<engine::Node>(static_cast<engine::Node*>(h.add_child(std::move(sparkle))));

    auto mount = std::make_unique<engine::AnimatedSprite>("Mount");
    mount->visible = false;
    mount->position = {0.0f, -6.0f};
    mount->scale = {1.5f, 1.5f};
    mount_ = h.add_child(std::move(mount));

    figure_ = h.add_child(std::make_unique<ChibiVisual>("Figure"));
    aura_front_ = h.add_child(std::make_unique<Aura>(true));

    auto camera = std::make_unique<engine::Camera2D>("Camera");
    zoom_ = static_cast<float>(zoom_level());
    // Starts at the saved zoom directly, without a tween.
    camera->zoom = {zoom_, zoom_};
    camera->position_smoothing_enabled = true;
    camera->position_smoothing_speed = CAMERA_SMOOTHING;
    camera_ = h.add_child(std::move(camera));
    camera_->make_current();

    auto ambient = std::make_unique<engine::CpuParticles>("Ambient");
    ambient->set_amount(26);
    ambient->lifetime = static_cast<float>(AMBIENT_LIFE);
    // The particles live in world space, so they stay behind as the hero walks instead of moving
    // along.
    ambient->local_coords = false;
    ambient->emission_shape = engine::EmissionShape::box;
    ambient->emission_rect_extents = {230.0f, 140.0f};
    ambient->direction = {1.0f, -0.3f};
    ambient->spread = 40.0f;
    ambient->gravity = {0.0f, 2.0f};
    ambient->initial_velocity_min = 4.0f;
    ambient->initial_velocity_max = 10.0f;
    ambient->scale_amount_min = 1.0f;
    ambient->scale_amount_max = 1.6f;
    // Fades in over the first quarter of the life and out over the last, which is 1.5 s each for a
    // life of 6 s.
    ambient->alpha_curve = {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}};
    ambient->set_z_index(35);  // over the actors and the effects
    ambient->emitting = false;
    // Hidden until set_ambient is given a colour.
    ambient->visible = false;
    ambient_ = engine::NodeRef<engine::Node>(static_cast<engine::Node*>(h.add_child(std::move(ambient))));
}

void HeroMotor::set_camera_limits(float left, float top, float right, float bottom) {
    engine::Camera2D* cam = camera_.get();
    if (!cam) return;
    cam->limit_left = static_cast<int>(left);
    cam->limit_top = static_cast<int>(top);
    cam->limit_right = static_cast<int>(right);
    cam->limit_bottom = static_cast<int>(bottom);
    // Makes the view jump to its new place instead of gliding there from the old one.
    cam->reset_smoothing();
}

void HeroMotor::set_ambient(std::optional<engine::Color> color) {
    engine::CpuParticles* a = ambient();
    if (!a) return;
    if (!color) {
        a->emitting = false;
        a->visible = false;
        return;
    }
    a->color = *color;
    a->visible = true;
    // Particles already drifting only take the new colour. Restarting them would make the view
    // blink.
    if (a->emitting) return;
    a->restart();
    // Pre-run a whole life, so the drift fills the view at once.
    for (int i = 0; i < AMBIENT_PRERUN_STEPS; ++i) a->advance(AMBIENT_LIFE / AMBIENT_PRERUN_STEPS);
}

void HeroMotor::zoom_by(int steps) {
    Settings& s = game().settings;
    // Steps may be negative. At either end of the range the clamp makes further steps do nothing.
    s.zoom = std::clamp(s.zoom + ZOOM_STEP * steps, Settings::MIN_ZOOM, Settings::MAX_ZOOM);
    zoom_ = static_cast<float>(s.zoom);
    if (engine::Camera2D* cam = camera_.get()) {
        // The camera eases to the new zoom, while zoom_ and the setting already hold the final
        // value.
        create_tween()->tween_property<engine::Vector2>(&cam->zoom, {zoom_, zoom_}, ZOOM_TIME);
    }
    game().save_settings();
}

void HeroMotor::crit_punch() {
    engine::Camera2D* cam = camera_.get();
    if (!cam) return;
    // Taken from the setting and not from the camera, so punches that overlap do not push the zoom
    // further in each time.
    const float base = static_cast<float>(zoom_level());
    auto tw = create_tween();
    // Zooms in by 3 percent within 0.05 s, then settles back over 0.18 s.
    tw->tween_property<engine::Vector2>(&cam->zoom, {base * 1.03f, base * 1.03f}, 0.05);
    tw->tween_property<engine::Vector2>(&cam->zoom, {base, base}, 0.18);
}

void HeroMotor::_unhandled_input(engine::InputEvent& event) {
    if (event.kind != engine::InputKind::mouse_button || !event.pressed || game().input_blocked) return;
    int steps = 0;
    if (event.button == engine::MouseButton::wheel_up) steps = 1;
    if (event.button == engine::MouseButton::wheel_down) steps = -1;
    // Other mouse buttons stay unhandled, so they remain available to whoever listens next.
    if (steps == 0) return;
    zoom_by(steps);
    if (engine::SceneTree* tree = get_tree()) tree->set_input_as_handled();
}

// ---- look ---------------------------------------------------------------------------

void HeroMotor::apply_look_colors() {
    Player* h = hero();
    ChibiVisual* fig = figure_.get();
    if (!h || !fig) return;
    const ClassRecord& cls = *h->class_data;
    // A colour the player has not chosen yields nothing, and the class colour is used instead.
    auto html = [&](const char* key) -> std::optional<engine::Color> {
        auto it = h->look_colors.find(key);
        return it == h->look_colors.end() ? std::nullopt : engine::Color::from_hex(it->second);
    };
    fig->body_color = html("body").value_or(to_color(cls.color));
    fig->hair_color = html("hair").value_or(to_color(cls.hair));
    fig->weapon = std::string(figure_weapon());
}

// The weapon of the school goes before that of the class. The hero is used without a test, so
// callers must have checked it first.
std::string_view HeroMotor::figure_weapon() const {
    const Player* h = hero();
    const std::string_view weapon = SkillDB::school_info(HeroLoadout::school(*h)).weapon;
    return weapon.empty() ? h->class_data->weapon : weapon;
}

void HeroMotor::apply_look() {
    Player* h = hero();
    ChibiVisual* fig = figure_.get();
    if (!h || !fig) return;
    // Rebuilt from nothing, so an item that was taken off disappears from the figure.
    fig->gear.clear();
    const ItemRecord* weapon = nullptr;
    bool head_worn = false;
    if (h->inventory) {
        for (ItemSlot slot : ItemDB::SLOTS) {
            const ItemRecord* item = h->inventory->worn(slot);
            if (!item) continue;
            // Each worn slot is drawn in the rarity colour of its item.
            fig->gear[std::string(slot_id(slot))] = to_color(ItemDB::rarity_color(*item));
            if (slot == ItemSlot::weapon) weapon = item;
            if (slot == ItemSlot::head) head_worn = true;
        }
    }
    // The clamp keeps an advancement outside 0..10 from reading past the colour table.
    fig->cape_color =
        to_color(ClassAdvancement::CAPE_COLORS[static_cast<size_t>(std::clamp(h->advancement, 0, 10))]);
    // The worn head item only decides whether a hat shows. Its shape comes from the class.
    fig->hat = head_worn ? std::string(class_hat(h->class_id)) : "none";
    fig->weapon = std::string(figure_weapon());
    // Without an inventory the tier is -1.
    const int tier = h->inventory ? h->inventory->aura_tier() : -1;
    for (Aura* layer : {aura_back_.get(), aura_front_.get()})
        if (layer) layer->tier = tier;
    if (engine::CpuParticles* s = sparkle()) {
        const int enhance = weapon ? weapon->enhance : 0;
        s->emitting = enhance >= 10;
        // A weapon at +10 gives 6 particles and one at +12 gives 6 + 2 * 3 = 12.
        s->set_amount(enhance >= 10 ? 6 + (enhance - 10) * 3 : 6);
        s->color = weapon ? to_color(ItemDB::rarity_color(*weapon)).lighten(0.3f) : engine::Color::white();
    }
}

// ---- per frame ----------------------------------------------------------------------

void HeroMotor::frame_step(double delta) {
    // Runs before the camera test, so the dish and play time advance even without a camera.
    if (Player* h = hero()) tick_frame_records(*h, delta);
    if (hooks.frame_tick) hooks.frame_tick(delta);
    engine::Camera2D* cam = camera_.get();
    if (!cam) return;
    engine::Rng& rng = engine::global_rng();
    const float x = static_cast<float>(rng.randf_range(-1.0, 1.0));
    const float y = static_cast<float>(rng.randf_range(-1.0, 1.0));
    // A new random offset is drawn each frame. Once the strength has decayed to 0 the offset is 0
    // and the view is centred again.
    cam->offset = Vector2(x, y) * shake_strength;
    shake_strength = std::max(0.0f, shake_strength - SHAKE_DECAY * static_cast<float>(delta));
}

// The dish runs out, and play time counts while the hero lives.
void HeroMotor::tick_frame_records(Player& h, double delta) {
    if (h.food) {
        h.food->time_left -= delta;
        if (h.food->time_left <= 0.0) {
            // Looked up before the reset, because the id lives inside the record being cleared.
            const DishRecord* dish = FishingDB::dish(h.food->id);
            h.food.reset();
            if (dish) game().message(engine::format("Hiệu quả món %s đã hết.", {std::string(dish->name)}));
            // Recalculated after the dish is gone, so its bonus drops out of the stats.
            h.recalc_stats(false);
        }
    }
    // A missing play time starts at 0.
    if (h.is_alive()) h.progress.stats.play_time = h.progress.stats.play_time.value_or(0.0) + delta;
}

// ---- fixed rate ---------------------------------------------------------------------

void HeroMotor::physics_step(double step) {
    Player* h = hero();
    // For a dead hero everything below stops, cooldowns and regeneration included.
    if (!h || !h->is_alive()) return;
    // Runs before the input test, so cooldowns keep falling while a window blocks input.
    tick_timers(*h, step);
    const bool blocked = game().input_blocked;
    Vector2 move;
    if (!blocked) {
        if (engine::InputMap* in = input_of(*this)) {
            const engine::InputVector v = in->get_vector("move_left", "move_right", "move_up", "move_down");
            move = {v.x, v.y};
        }
        handle_actions(*h, move);
    }
    // Moving by key, or input being blocked, drops a walk started by a tap. Otherwise the walk
    // supplies the direction.
    if (move != Vector2() || blocked) {
        cancel_walk();
    } else if (walk_target_) {
        move = walk_step(*h);
    }
    move_body(*h, move, step);
    check_stuck(*h, step);
    // After the movement, so the figure shows the speed really reached, walls included.
    steer_figure(*h);
    if (!blocked && hooks.toggle_mount) {
        if (engine::InputMap* in = input_of(*this); in && in->is_action_just_pressed("mount"))
            hooks.toggle_mount();
    }
    // Last, so the distance is measured from where the hero ended up this step.
    validate_target(*h);
}

void HeroMotor::tick_timers(Player& h, double step) {
    // Timers stop at 0, so comparisons such as "> 0.0" tell whether one is running.
    auto fall = [step](double& t) { t = std::max(0.0, t - step); };
    fall(attack_timer);
    fall(potion_timer);
    fall(dash_cooldown_);
    fall(invulnerable);
    for (Cooldown& c : h.cooldowns) fall(c.left);
    if (hooks.fixed_tick) hooks.fixed_tick(step);
    // Counts up, unlike the timers above: it measures the time since combat, on which in_combat
    // depends.
    combat_timer += step;
    // Nothing regenerates during combat.
    if (in_combat()) return;
    auto grow = [step](double& v, double per_second, double max) {
        // The rates are per second, so 5 per second over a step of 0.02 s adds 0.1, capped at the
        // maximum.
        v = std::min(max, v + per_second * step);
    };
    grow(h.hp, h.stats[Stat::hp_regen], h.max_hp());
    grow(h.mp, h.stats[Stat::mp_regen], h.max_mp());
    grow(h.stamina, h.stats[Stat::stamina_regen], h.max_stamina());
}

// Returns true when interact was used on an NPC or on fishing. The other actions are then skipped
// for this step.
bool HeroMotor::handle_actions(Player& h, Vector2 move) {
    engine::InputMap* in = input_of(*this);
    if (!in) return false;
    auto pressed = [in](const char* action) { return in->is_action_just_pressed(action); };
    if (pressed("interact")) {
        // An NPC in reach goes before fishing, so standing by the water does not keep the hero
        // from talking.
        if (engine::Node* npc = nearest_npc()) {
            if (hooks.talk) hooks.talk(npc);
            return true;
        }
        const bool fishing = hooks.fishing && hooks.fishing();
        // Casting a line needs a loaded map, and is not tried while the hero is already fishing.
        const Hud* hud = game().hud.get();
        if (!fishing && hud && hud->map() && hooks.try_fishing &&
            hooks.try_fishing(h.get_global_position())) {
            return true;
        }
    }
    if (pressed("switch_class")) switch_class(h);
    if (pressed("next_target")) cycle_target();
    if (pressed("potion") && hooks.drink) hooks.drink(false);
    if (pressed("potion_mp") && hooks.drink) hooks.drink(true);
    // Class change, targeting and potions still work while attacks are blocked. Everything below,
    // the dash included, does not.
    if (game().attack_blocked) return false;
    if (pressed("ultimate") && hooks.ultimate) hooks.ultimate();
    static constexpr const char* SKILLS[] = {"skill_1", "skill_2", "skill_3", "skill_4", "skill_5"};
    for (int i = 0; i < 5; ++i) {
        if (pressed(SKILLS[i]) && hooks.cast) hooks.cast(i);
    }
    if (pressed("soul_skill") && hooks.soul_skill) hooks.soul_skill();
    // Tested as held, not as just pressed, so keeping the key down goes on attacking.
    if (in->is_action_pressed("attack") && hooks.basic_attack) hooks.basic_attack();
    if (pressed("dash")) {
        // The dash takes its direction from the movement keys, else from the walk target, else
        // from where the hero faces.
        Vector2 dir = move;
        if (dir == Vector2() && walk_target_) dir = *walk_target_ - h.get_global_position();
        dir = dir.normalized();
        if (dir == Vector2()) dir = facing;
        try_dash(dir);
    }
    return false;
}

void HeroMotor::switch_class(Player& h) {
    // A hook replaces the plain rotation below entirely.
    if (hooks.switch_class) {
        hooks.switch_class();
        return;
    }
    const std::vector<std::string_view> classes = HeroClasses::playable(h.ledger());
    if (classes.empty()) return;
    auto it = std::find(classes.begin(), classes.end(), std::string_view(h.class_id));
    // Wraps round: after the last playable class comes the first. The first is also chosen when
    // the current class is not in the list.
    const std::string_view next =
        (it == classes.end() || std::next(it) == classes.end()) ? classes.front() : *std::next(it);
    h.set_class(next, true);
    // Saved at once, so the chosen class outlasts the session.
    game().save_game();
}

void HeroMotor::move_body(Player& h, Vector2 move, double step) {
    if (dashing()) {
        // During a dash neither the movement keys nor knockback steer the hero.
        h.velocity = dash_direction_ * dash_speed_;
        dash_left_ -= step;
        if (!dash_skill_.empty() && hooks.dash_strike) {
            std::vector<engine::Node*> struck;
            // Only enemies that still exist are passed on, since one struck earlier in the dash
            // may be gone by now.
            for (const auto& ref : dash_struck_) {
                if (engine::Node* n = ref.get()) struck.push_back(n);
            }
            // The hook learns who was already struck and returns the new ones. Remembering them
            // keeps one dash from striking the same enemy every step.
            for (engine::Node* n : hooks.dash_strike(dash_skill_, struck)) dash_struck_.emplace_back(n);
        }
        if (dash_left_ <= 0.0) {
            dash_left_ = 0.0;
            // An empty name ends the strikes, so a later plain dash hurts nobody.
            dash_skill_.clear();
        }
    } else {
        h.velocity = move * static_cast<float>(move_speed(h)) + knock_velocity;
        // The facing is held while an attack still has more than 0.15 s to run, so stepping aside
        // does not turn the hero away from its blow.
        if (move != Vector2() && attack_timer <= 0.15) facing = move.normalized();
    }
    const float knock = knock_velocity.length();
    const float slowed = std::max(0.0f, knock - KNOCK_DECAY * static_cast<float>(step));
    // Shortens the push but keeps its direction. The test for 0 avoids dividing by a zero length.
    // It fades during a dash too.
    knock_velocity = knock > 0.0f ? knock_velocity * (slowed / knock) : Vector2();
    h.move_and_slide();
}

double HeroMotor::move_speed(const Player& h) const {
    double speed = h.stats[Stat::move_speed] * HeroClasses::MOVE_SPEED_TO_PX;
    if (h.mounted) {
        // The mount's speed is a fraction on top: 0.5 makes the hero 1.5 times as fast. An unknown
        // mount adds nothing.
        if (const MountRecord* m = MountDB::get(h.mount_id)) speed *= 1.0 + m->speed;
    }
    return speed;
}

// Applies only to tap walks, since a player holding a key against a wall needs no rescue.
void HeroMotor::check_stuck(Player& h, double step) {
    if (!walk_target_ || dashing()) return;
    if (h.get_real_velocity().length() < 0.25 * move_speed(h)) {
        stuck_ += step;
    } else {
        // One step at a quarter of the normal speed or more starts the count again, so only an
        // unbroken halt adds up.
        stuck_ = 0.0;
    }
    if (stuck_ <= STUCK_TIME) return;
    engine::Node* npc = walk_npc_.get();
    // A wider reach than usual, so an NPC behind an obstacle can still be talked to once the hero
    // is stopped in front of it.
    const bool near = npc && global_of(npc).distance_to(h.get_global_position()) <= 1.6f * INTERACT_RANGE;
    if (near) {
        talk_to_remembered();
    }
    cancel_walk();
}

// Brings the figure and mount up to date at once, without waiting for the next physics step.
void HeroMotor::show_mount() {
    if (Player* h = hero()) steer_figure(*h);
}

void HeroMotor::steer_figure(Player& h) {
    const float speed = h.get_real_velocity().length();
    if (ChibiVisual* fig = figure_.get()) {
        fig->facing = facing;
        // A rider's legs stay still, because the mount does the walking.
        fig->moving = speed > MOVING_SPEED && !h.mounted;
        fig->position.y = h.mounted ? -MOUNT_RAISE : 0.0f;
    }
    engine::AnimatedSprite* mount = mount_.get();
    if (!mount) return;
    mount->visible = h.mounted;
    if (!h.mounted) return;
    // Compares shared pointers from the cache, so the animation is set again only when the mount
    // really changed.
    if (!mount->sprite_frames || mount->sprite_frames != mount_frames(h.mount_id)) {
        mount->sprite_frames = mount_frames(h.mount_id);
        mount->set_animation("default");
    }
    // Between -0.1 and 0.1 the last side is kept, so riding straight up or down does not flip the
    // mount.
    if (facing.x < -0.1f) mount->flip_h = true;
    if (facing.x > 0.1f) mount->flip_h = false;
    if (speed > MOVING_SPEED) {
        mount->speed_scale = 1.6f;
        mount->play("default");
    } else {
        mount->pause();
    }
}

// ---- dash ----------------------------------------------------------------------------

void HeroMotor::try_dash(Vector2 direction) {
    Player* h = hero();
    // Refused silently during a dash or its cooldown. Only a lack of stamina is announced.
    if (!h || dashing() || dash_cooldown_ > 0.0) return;
    if (h->stamina < DASH_STAMINA) {
        game().popup(h->get_global_position() + Vector2(0.0f, -28.0f), "Hết thể lực", NO_STAMINA_COLOR);
        return;
    }
    h->stamina -= DASH_STAMINA;
    start_dash(direction);
}

// Charges no stamina and checks no cooldown, so callers decide that first; try_dash does so for
// the plain dash. It still starts the cooldown for both kinds.
void HeroMotor::start_dash(Vector2 direction, std::string_view skill, float distance) {
    const Vector2 dir = direction.normalized();
    dash_skill_ = std::string(skill);
    dash_struck_.clear();
    const double duration = skill.empty() ? DASH_TIME : SKILL_DASH_TIME;
    dash_left_ = duration;
    // A distance of 0 or less means the standard one. Covering 60 px in 0.2 s gives 300 px/s.
    dash_speed_ = static_cast<float>((distance > 0.0f ? distance : DASH_DISTANCE) / duration);
    dash_direction_ = dir;
    dash_cooldown_ = DASH_COOLDOWN;
    // Lasts 0.05 s past the dash, so the hero is not struck in the very moment it lands.
    invulnerable = duration + 0.05;
    if (dir != Vector2()) facing = dir;
    if (Player* h = hero()) dash_presentation(h->get_global_position());
}

void HeroMotor::dash_presentation(Vector2 at) {
    PixelVFX::spawn(at, "smoke/dash-dust", 0.7f);
    game().sfx("dash");
    FX::spawn(at, "ring", 10.0f, engine::Color::white(), 0.25);
    SpriteFX::spawn(at, "smoke", 0.6f);
}

// ---- walking ---------------------------------------------------------------------------

Vector2 HeroMotor::move_target() const {
    if (walk_target_) return *walk_target_;
    // Infinity stands for "not walking", as no real point on a map has it.
    const float inf = std::numeric_limits<float>::infinity();
    return {inf, inf};
}

void HeroMotor::cancel_walk() {
    // Target, NPC and stuck time go together. A leftover NPC would be spoken to on a later walk.
    walk_target_.reset();
    walk_npc_ = nullptr;
    stuck_ = 0.0;
}

engine::Node* HeroMotor::nearest_npc() const {
    Player* h = hero();
    engine::SceneTree* tree = get_tree();
    if (!h || !tree) return nullptr;
    const Vector2 here = h->get_global_position();
    engine::Node* best = nullptr;
    // Starting from the reach itself makes one comparison serve as both limit and search for the
    // nearest. An NPC at exactly that distance is not chosen.
    float best_d = INTERACT_RANGE;
    for (engine::Node* npc : tree->get_nodes_in_group("npcs")) {
        const float d = global_of(npc).distance_to(here);
        if (d < best_d) {
            best = npc;
            best_d = d;
        }
    }
    return best;
}

void HeroMotor::walk_to(Vector2 point) {
    Player* h = hero();
    engine::SceneTree* tree = get_tree();
    if (!h || !tree || !h->is_alive() || game().input_blocked) return;
    for (engine::Node* enemy : tree->get_nodes_in_group("enemies")) {
        // The tap may miss by a fixed margin beyond the body, so large enemies are easier to hit.
        // A living enemy is targeted, not walked to, and goes before an NPC at the same spot.
        if (enemy_alive(enemy) &&
            global_of(enemy).distance_to(point) <= TAP_ENEMY_RANGE + enemy_radius(enemy)) {
            h->target = enemy;
            cancel_walk();
            return;
        }
    }
    walk_npc_ = nullptr;
    for (engine::Node* npc : tree->get_nodes_in_group("npcs")) {
        if (global_of(npc).distance_to(point) <= TAP_NPC_RANGE) {
            walk_npc_ = npc;
            // The walk leads to the NPC itself, not to the tapped point beside it.
            point = global_of(npc);
            break;
        }
    }
    walk_target_ = point;
    stuck_ = 0.0;
    // An NPC already in reach is spoken to without a step.
    if (engine::Node* npc = walk_npc_.get();
        npc && global_of(npc).distance_to(h->get_global_position()) <= INTERACT_RANGE) {
        talk_to_remembered();
        cancel_walk();
    }
}

// Needs walk_target_ to be set, which physics_step checks. Returns the direction for this step, or
// zero once the walk has ended.
Vector2 HeroMotor::walk_step(Player& h) {
    const Vector2 here = h.get_global_position();
    // Goes 4 px further in than the talking range, so the hero does not halt right on its edge.
    if (engine::Node* npc = walk_npc_.get();
        npc && global_of(npc).distance_to(here) <= INTERACT_RANGE - 4.0f) {
        talk_to_remembered();
        cancel_walk();
        return {};
    }
    if (walk_target_->distance_to(here) < ARRIVED) {
        cancel_walk();
        return {};
    }
    // Worked out anew each step, so a hero pushed aside heads for the target again. The line is
    // straight, and check_stuck ends walks that run into a wall.
    return (*walk_target_ - here).normalized();
}

void HeroMotor::talk_to_remembered() {
    engine::Node* npc = walk_npc_.get();
    walk_npc_ = nullptr;  // forgotten first: talking may start another walk
    if (npc && hooks.talk) hooks.talk(npc);
}

// ---- targeting -------------------------------------------------------------------------

bool HeroMotor::enemy_alive(engine::Node* enemy) const {
    // Tested before the hook, so the hook is not handed a node that is null or about to be
    // deleted.
    if (!enemy || !enemy->is_inside_tree() || enemy->is_queued_for_deletion()) return false;
    if (hooks.enemy_alive) return hooks.enemy_alive(enemy);
    auto* target = dynamic_cast<const Hittable*>(enemy);
    // A node in the group that is not Hittable counts as alive.
    return !target || target->is_alive();
}

float HeroMotor::enemy_radius(engine::Node* enemy) const {
    if (hooks.enemy_radius) return hooks.enemy_radius(enemy);
    auto* target = dynamic_cast<const Hittable*>(enemy);
    return target ? target->hit_radius() : DEFAULT_ENEMY_RADIUS;
}

std::vector<engine::Node*> HeroMotor::enemies_near(float range) const {
    std::vector<std::pair<float, engine::Node*>> found;
    Player* h = hero();
    engine::SceneTree* tree = get_tree();
    if (!h || !tree) return {};
    const Vector2 here = h->get_global_position();
    for (engine::Node* enemy : tree->get_nodes_in_group("enemies")) {
        if (!enemy_alive(enemy)) continue;
        const float d = global_of(enemy).distance_to(here);
        // Measured to the rim of the body: with a range of 100 and a radius of 8 an enemy 108 px
        // away is still included.
        if (d <= range + enemy_radius(enemy)) found.emplace_back(d, enemy);
    }
    // Nearest first. At equal distance the order of the group is kept, so the choice does not
    // flicker between two enemies.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Node*> out;
    for (const auto& [d, e] : found) out.push_back(e);
    return out;
}

engine::Node* HeroMotor::acquire_target() {
    Player* h = hero();
    if (!h) return nullptr;
    const Vector2 here = h->get_global_position();
    engine::Node* current = h->target.get();
    // A valid target is kept even when another enemy is closer, so attacks do not jump between
    // enemies.
    if (enemy_alive(current) && global_of(current).distance_to(here) <= TARGET_RANGE) return current;
    h->target = nullptr;
    for (engine::Node* enemy : enemies_near(TARGET_RANGE)) {
        // enemies_near also returns enemies that reach into the range only with their rim. Here
        // the centre must lie inside, as in the test for the current target.
        if (global_of(enemy).distance_to(here) < TARGET_RANGE) {
            h->target = enemy;
            break;
        }
    }
    return h->target.get();
}

void HeroMotor::cycle_target() {
    Player* h = hero();
    if (!h) return;
    const std::vector<engine::Node*> near = enemies_near(TARGET_RANGE);
    if (near.empty()) {
        // With nobody near, pressing the key clears the target.
        h->target = nullptr;
        return;
    }
    auto it = std::find(near.begin(), near.end(), h->target.get());
    // The one after the current target, wrapping; the nearest when the current one is not among them.
    const bool wraps = it == near.end() || std::next(it) == near.end();
    h->target = wraps ? near.front() : *std::next(it);
}

Vector2 HeroMotor::aim_direction() const {
    Player* h = hero();
    if (!h) return facing;
    engine::Node* t = h->target.get();
    // Without a living target the hero aims where it faces.
    if (!enemy_alive(t)) return facing;
    // Aims from 7 px above the hero's position to 4 px above the target's, from body to body and
    // not from foot to foot.
    const Vector2 from = h->get_global_position() + Vector2(0.0f, -7.0f);
    const Vector2 to = global_of(t) + Vector2(0.0f, -4.0f);
    const Vector2 dir = (to - from).normalized();
    // When both points coincide there is no direction, and the facing stands in so that a shot
    // does not hang still.
    return dir == Vector2() ? facing : dir;
}

void HeroMotor::validate_target(Player& h) {
    engine::Node* t = h.target.get();
    if (!t) return;
    // Also lets go of a target that died or left the tree, so later steps do not aim at it.
    if (!enemy_alive(t) || global_of(t).distance_to(h.get_global_position()) > TARGET_DROP)
        h.target = nullptr;
}

}  // namespace lomavia
