/*
 * Plays atlas animations looked up by id and chooses the ones shown on a struck enemy. Lookups go
 * through one cache for the whole process: the JSON index is parsed on demand, and an id's frame
 * set is built on first use and then shared by every node that plays it. spawn configures a node
 * from that set and gives it to a parent or to the effects layer. From there a one-shot ends on
 * its animation's finished signal, while a looping one is timed and faded by _process.
 */
#include "game/combat/pixel_vfx.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/clock.hpp"
#include "engine/core/json.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/combat/fx_layer.hpp"

namespace lomavia {

// Searched by exact name; an element without a row gets no effect of its own. The length is also
// fixed in the header's declaration, so a new row means changing both. The rows hold string views,
// so their text must outlive the table, as literals do.
const std::array<ElementHit, 7> PixelVFX::ELEMENT_HITS = {{
    {.element = "fire", .effect = "fire/fireball-impact", .additive = true},
    {.element = "ice", .effect = "ice/snowball-impact", .additive = false},
    {.element = "lightning", .effect = "lightning/static-burst", .additive = true},
    {.element = "light", .effect = "holy/holy-smite", .additive = true},
    {.element = "dark",
     .effect = "explosions/arcane-burst",
     .tint = engine::Color(0.8f, 0.5f, 1.0f),
     .additive = true},
    {.element = "poison", .effect = "nature/acid-splash", .additive = false},
    {.element = "wind", .effect = "wind/wind-blade", .additive = false},
}};

namespace {

struct AtlasEffect {
    engine::SpriteFramesPtr frames;
    engine::Vector2 pivot;
    bool loop = false;
};

struct Cache {
    std::optional<nlohmann::json> index;  // empty until a parse succeeds
    // An empty optional records an id whose entry exists but could not be built, so its atlas is
    // not tried again until reset_cache. Map entries do not move on insertion, which keeps
    // pointers to them valid until that reset.
    std::map<std::string, std::optional<AtlasEffect>, std::less<>> effects;
    // Far enough in the past that the first hit passes the throttle even when the clock starts
    // near zero.
    int64_t last_hit_ms = -1000000;
};

Cache& cache() {
    static Cache c;
    return c;
}

// The parsed index; a missing or damaged file is tried again on the next use.
const nlohmann::json* index() {
    Cache& c = cache();
    if (!c.index) {
        std::optional<std::string> text =
            engine::Resources::read_text(std::string(PixelVFX::DIR) + "index.json");
        if (text) c.index = engine::Json::parse_object(*text);
        if (!c.index) return nullptr;
    }
    return &*c.index;
}

const nlohmann::json* entry(std::string_view id) {
    const nlohmann::json* idx = index();
    if (!idx) return nullptr;
    auto it = idx->find(std::string(id));
    // An entry that is not an object counts as absent, so callers can look up keys without
    // checking.
    if (it == idx->end() || !it->is_object()) return nullptr;
    return &*it;
}

// Each frame row reads x, y, width, height and display time in milliseconds. Without an image
// name, a non-empty frame list and a loaded texture there is no effect.
std::optional<AtlasEffect> build(const nlohmann::json& e) {
    const auto png = e.find("png");
    const auto frames = e.find("frames");
    if (png == e.end() || !png->is_string() || frames == e.end() || !frames->is_array() || frames->empty()) {
        return std::nullopt;
    }
    engine::TexturePtr texture =
        engine::TextureCache::load(std::string(PixelVFX::DIR) + png->get<std::string>());
    if (!texture) return std::nullopt;
    AtlasEffect effect;
    effect.loop = engine::Json::get_bool(e, "loop", false);
    if (auto pivot = e.find("pivot"); pivot != e.end() && pivot->is_array() && pivot->size() >= 2 &&
                                      (*pivot)[0].is_number() && (*pivot)[1].is_number()) {
        effect.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
    // Short rows and values that are not numbers read as 0 instead of throwing.
    auto value = [](const nlohmann::json& row, size_t i) {
        return row.size() > i && row[i].is_number() ? row[i].get<double>() : 0.0;
    };
    // The first frame's time sets the animation speed and the others become multiples of it: with
    // 80 ms first, the speed is 12.5 frames a second and a 120 ms frame lasts 1.5 units. The
    // minimum of 1 prevents a division by zero.
    const double base = std::max(1.0, value((*frames)[0], 4));
    auto set = std::make_shared<engine::SpriteFrames>();
    set->add_animation("default", static_cast<float>(1000.0 / base), effect.loop);
    for (const nlohmann::json& row : *frames) {
        if (!row.is_array()) continue;
        const engine::Rect2 rect(static_cast<float>(value(row, 0)), static_cast<float>(value(row, 1)),
                                 static_cast<float>(value(row, 2)), static_cast<float>(value(row, 3)));
        set->add_frame("default", texture, rect, static_cast<float>(value(row, 4) / base));
    }
    effect.frames = set;
    return effect;
}

const AtlasEffect* effect_of(std::string_view id) {
    Cache& c = cache();
    if (auto it = c.effects.find(id); it != c.effects.end()) return it->second ? &*it->second : nullptr;
    const nlohmann::json* e = entry(id);
    if (!e) return nullptr;  // not remembered: a later, repaired index may hold it
    auto [it, _] = c.effects.emplace(std::string(id), build(*e));
    return it->second ? &*it->second : nullptr;
}

}  // namespace

engine::SpriteFramesPtr PixelVFX::frames(std::string_view id) {
    const AtlasEffect* e = effect_of(id);
    return e ? e->frames : nullptr;
}

// Reads the index entry alone, so asking for the time never loads an atlas; 250 in the file gives
// 0.25.
double PixelVFX::impact_time(std::string_view id) {
    const nlohmann::json* e = entry(id);
    if (!e) return 0.0;
    return engine::Json::get_real(*e, "impact_ms", 0.0) / 1000.0;
}

// Also clears the hit throttle. Effects already playing keep their frames through their own shared
// pointer.
void PixelVFX::reset_cache() {
    cache() = Cache{};
}

PixelVFX* PixelVFX::spawn(engine::Vector2 pos, std::string_view id, float fx_scale, engine::Color tint,
                          bool additive, float rot, double life_time, float speed, int z,
                          engine::Node* parent) {
    // Tested before the lookup, so no atlas is loaded for an effect that has nowhere to go.
    if (!parent && !FxLayer::get()) return nullptr;
    const AtlasEffect* e = effect_of(id);
    if (!e) return nullptr;
    auto fx = std::make_unique<PixelVFX>();
    fx->sprite_frames = e->frames;
    // Drawing from the top left corner and shifting back by the pivot puts the pivot pixel on the
    // node's origin, so scale and rotation act around it. A pivot of (32, 40) starts the frame at
    // (-32, -40).
    fx->centered = false;
    fx->offset = -e->pivot;
    fx->scale = {fx_scale, fx_scale};
    fx->rotation = rot;
    fx->modulate = tint;
    if (additive) fx->blend_mode = engine::BlendMode::additive;
    fx->speed_scale = speed;
    fx->set_z_index(z);
    fx->life = life_time;
    // _ready decides by this flag whether the node frees itself, so it must be set before the node
    // is placed.
    fx->loop_ = e->loop;
    if (parent) {
        fx->position = pos;
        return static_cast<PixelVFX*>(parent->add_child_node(std::move(fx)));
    }
    return FxLayer::place(std::move(fx), pos);
}

void PixelVFX::element_hit(engine::Vector2 pos, std::string_view element, bool crit) {
    Cache& c = cache();
    const int64_t now = engine::global_clock().monotonic_ms();
    // Critical hits skip the test but still restart the interval. After a critical hit at 1030 ms,
    // a normal one at 1060 is dropped and one at 1065 is shown.
    if (!crit && now - c.last_hit_ms < HIT_THROTTLE_MS) return;
    c.last_hit_ms = now;
    for (const ElementHit& hit : ELEMENT_HITS) {
        if (hit.element == element) {
            spawn(pos + engine::Vector2(0.0f, -6.0f), hit.effect, 0.55f, hit.tint, hit.additive);
            break;
        }
    }
    if (crit)
        spawn(pos + engine::Vector2(0.0f, -8.0f), "impacts/crit-hit", 0.7f, engine::Color::white(), true);
}

void PixelVFX::_ready() {
    // Connected before play, so the end of even a very short animation is caught.
    if (!loop_) animation_finished.connect(this, [this] { queue_free(); });
    play("default");
}

void PixelVFX::_process(double delta) {
    // The base class advances the frames, so this call has to run for one-shots too, ahead of the
    // early return.
    AnimatedSprite::_process(delta);
    if (!loop_) return;
    age_ += delta;
    if (age_ < life) return;
    // The fade starts from the tint's own alpha: 1.0 takes a quarter of a second, 0.5 half of
    // that.
    modulate.a = std::max(0.0f, modulate.a - FADE_PER_SECOND * static_cast<float>(delta));
    if (modulate.a <= 0.0f) queue_free();
}

}  // namespace lomavia
