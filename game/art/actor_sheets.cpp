/*
 * Turns the table of sprite sheets into named animations, built on first request and kept by id.
 * frames() finds the row and build() cuts its images by kind: one strip per animation for big
 * actors, one shared strip for side views, and a grid with a column per direction for the rest.
 * Missing images become blank ones, so the cutting code needs no null checks. face() and picture()
 * supply still images. Results of frames() and picture() point into the cache and hold only until
 * reset_cache().
 */
#include "game/art/actor_sheets.hpp"

#include <algorithm>
#include <map>

#include "engine/render/texture_cache.hpp"

namespace lomavia {
namespace {

using engine::Rect2;
using engine::TexturePtr;

constexpr int CELL = 16;

// A function-local static is created on first use, so frames() doesn't depend on the order in
// which globals are set up. References to map values stay valid while other ids are added.
std::map<std::string, ActorSet, std::less<>>& sets() {
    static std::map<std::string, ActorSet, std::less<>> cache;
    return cache;
}

// The fallback size matters: callers pass the dimensions their kind expects, so frame counts and
// cells still work out for a missing image.
TexturePtr load_or_blank(const std::string& path, int w, int h) {
    if (TexturePtr tex = engine::TextureCache::load(path)) return tex;
    return engine::Texture::from_image(engine::Image(w, h));
}

// A frame clipped to its texture; wholly outside, a transparent frame of its size.
engine::AnimationFrame cut(const TexturePtr& tex, float x, float y, float w, float h) {
    // Only the right and bottom edges are clipped, so x and y must not be negative. On a 64 × 64
    // sheet a 16-pixel cell at y = 64 has y1 = 64, leaves no height and takes the blank path.
    const float x1 = std::min(x + w, float(tex->width())), y1 = std::min(y + h, float(tex->height()));
    if (x1 <= x || y1 <= y) {
        // Blank textures are shared by size and are not dropped by reset_cache(). The minimum of 1
        // avoids creating an image with no pixels.
        static std::map<std::pair<int, int>, TexturePtr> blanks;
        auto& blank = blanks[{int(w), int(h)}];
        if (!blank)
            blank = engine::Texture::from_image(engine::Image(std::max(1, int(w)), std::max(1, int(h))));
        return {blank, Rect2(0, 0, w, h)};
    }
    return {tex, Rect2(x, y, x1 - x, y1 - y)};
}

// Registers the animation and records its name in order, so the names keep the sequence in which
// they were built. Callers do this before pushing frames under that name.
void add(ActorSet& set, const std::string& name, float fps, bool loop) {
    set.frames->add_animation(name, fps, loop);
    set.order.push_back(name);
}

void push(ActorSet& set, const std::string& name, engine::AnimationFrame frame) {
    set.frames->add_frame(name, frame.texture, frame.region);
}

// Cuts one horizontal strip into frames fw wide and as tall as the image.
void cut_strip(ActorSet& set, const std::string& name, const std::string& path, int fw, float fps,
               bool loop) {
    TexturePtr strip = load_or_blank(path, fw, fw);
    add(set, name, fps, loop);
    // A leftover narrower than fw is ignored: 130 pixels at fw 62 give 2 frames. A strip narrower
    // than fw still gives one frame, clipped to the image.
    const int count = std::max(1, strip->width() / fw);
    for (int i = 0; i < count; ++i)
        push(set, name, cut(strip, float(i * fw), 0, float(fw), float(strip->height())));
}

ActorSet build(const ActorSheet& sheet) {
    ActorSet set;
    set.frames = std::make_shared<engine::SpriteFrames>();
    const std::string base = std::string(ActorSheets::DIR) + std::string(sheet.file);
    // For this kind the file field is a folder ending in a slash, and each animation has its own
    // image. With an empty attack name the set has no "attack" animation, so users must be ready
    // for that.
    if (sheet.kind == "big") {
        cut_strip(set, "idle", base + "Idle.png", sheet.fw, 7, true);
        cut_strip(set, "walk", base + std::string(sheet.walk), sheet.fw, 9, true);
        if (!sheet.attack.empty())
            cut_strip(set, "attack", base + std::string(sheet.attack), sheet.fw, 12, false);
    } else if (sheet.kind == "side") {
        const int count = std::max(1, sheet.frames);
        TexturePtr tex = load_or_blank(base, CELL * count, CELL);
        // Frame width comes from the image and not from CELL, so a 40-pixel strip with 2 frames is
        // cut at 20.
        const int w = tex->width() / count;
        add(set, "walk", 7, true);
        add(set, "idle", 3, true);
        // Both animations use the same frames; only the speed differs, 7 against 3 frames per
        // second.
        for (int i = 0; i < count; ++i) {
            const auto frame = cut(tex, float(i * w), 0, float(w), float(tex->height()));
            push(set, "walk", frame);
            push(set, "idle", frame);
        }
    } else {
        // Any kind other than "big" or "side" lands here. Columns follow the order of DIRS and
        // rows are steps in time. A "char" sheet has 4 walking rows and an attack row below them,
        // while other sheets use as many full rows as the image has, so 64 pixels give 4.
        const bool is_char = sheet.kind == "char";
        TexturePtr tex = load_or_blank(base, CELL * 4, CELL * (is_char ? 5 : 4));
        const int rows = is_char ? 4 : tex->height() / CELL;
        for (int c = 0; c < 4; ++c) {
            const std::string d(ActorSheets::DIRS[c]);
            add(set, "walk_" + d, 8, true);
            for (int r = 0; r < rows; ++r)
                push(set, "walk_" + d, cut(tex, float(CELL * c), float(CELL * r), CELL, CELL));
            add(set, "idle_" + d, is_char ? 1.0f : 2.5f, true);
            // A "char" actor stands still on its first walking row. The others alternate between
            // their first two rows, or use fewer if the image is shorter.
            const int idle_rows = is_char ? 1 : std::min(rows, 2);
            for (int r = 0; r < idle_rows; ++r)
                push(set, "idle_" + d, cut(tex, float(CELL * c), float(CELL * r), CELL, CELL));
            if (is_char) {
                add(set, "attack_" + d, 1, false);
                // Row index 4 is the fifth row. If the image has only four, cut() returns a blank
                // cell and the animation still has its one frame.
                push(set, "attack_" + d, cut(tex, float(CELL * c), float(CELL * 4), CELL, CELL));
            }
        }
    }
    // The flags tell users which names to ask for: "side" and "big" sets have plain names such as
    // "walk", the others add a direction, as in "walk_down".
    set.side = sheet.kind == "side";
    set.char_sheet = sheet.kind == "char";
    set.big = sheet.kind == "big";
    return set;
}

constexpr ActorSheet dir4(std::string_view id, std::string_view file) {
    return {.id = id, .file = file, .kind = "dir4"};
}
// Rows made with this helper are two-frame strips; a strip of another length needs its own frames
// value, or it will be cut at the wrong width.
constexpr ActorSheet side(std::string_view id, std::string_view file) {
    return {.id = id, .file = file, .kind = "side", .frames = 2};
}
constexpr ActorSheet chr(std::string_view id, std::string_view file) {
    return {.id = id, .file = file, .kind = "char"};
}
constexpr ActorSheet big(std::string_view id, std::string_view folder, int fw, std::string_view walk,
                         std::string_view attack) {
    return {.id = id, .file = folder, .kind = "big", .fw = fw, .walk = walk, .attack = attack};
}

}  // namespace

// clang-format off
const std::array<ActorSheet, 54> ActorSheets::SHEETS = {{
    dir4("slime", "m_slime2.png"), dir4("slime_blue", "m_slime.png"), dir4("mushroom", "m_mushroom.png"),
    dir4("wolf", "m_beast2.png"), dir4("boss_mushroom", "m_mushroom2.png"), dir4("boss_wolf", "m_beast.png"),
    dir4("desert_snake", "m_snake.png"), dir4("fire_lizard", "m_lizard.png"), dir4("sand_spider", "m_spideryellow.png"),
    dir4("rock_mole", "m_mole.png"), dir4("snow_owl", "m_owl2.png"), dir4("snow_bear", "m_bear.png"),
    dir4("ice_spirit", "m_spirit.png"), dir4("swamp_larva", "m_larva.png"), dir4("kappa", "m_kappagreen.png"),
    dir4("swamp_snail", "m_mollusc.png"), dir4("skull", "m_skull.png"), dir4("demon_eye", "m_eye.png"),
    dir4("hell_flame", "m_flam2.png"), dir4("cyclops", "m_cyclope.png"), dir4("treasure_racoon", "m_goldracoon.png"),
    dir4("pet_hawk", "m_owl.png"), dir4("pet_panda", "m_panda.png"),
    side("boar", "a_wildboar.png"), side("pet_fox", "a_catorange.png"), side("pet_rabbit", "a_hamster.png"),
    side("pet_turtle", "a_frog.png"), side("pet_lion", "a_lioncub.png"), side("pet_phoenix", "a_parrot_red.png"),
    side("pet_nine_tails", "a_catwhite.png"),
    big("boss_slime", "boss_giantslime/", 62, "Jump.png", ""),
    big("boss_racoon", "boss_giantracoongold/", 60, "Jump.png", "Attack.png"),
    big("boss_flam", "boss_giantflam/", 50, "Idle.png", ""),
    big("boss_samurai", "boss_giantbluesamurai/", 48, "Walk.png", ""),
    big("boss_spirit", "boss_giantspirit/", 50, "Idle.png", ""),
    big("boss_squid", "boss_squidgreen/", 76, "Walk.png", "Attack.png"),
    big("boss_frog", "boss_giantfrog/", 40, "Jump.png", "Charge.png"),
    big("boss_tengu", "boss_tengured/", 82, "Walk.png", "Attack.png"),
    big("boss_demon", "boss_demoncyclop/", 50, "Walk.png", ""),
    chr("elder", "c_oldman.png"), chr("merchant", "c_villager2.png"), chr("smith", "c_knight.png"),
    chr("envoy", "c_samurai.png"), chr("astrologer", "c_sorcererblack.png"), chr("guild_master", "c_master.png"),
    chr("pet_keeper", "c_hunter.png"), chr("villager_a", "c_villager.png"), chr("villager_b", "c_woman.png"),
    chr("teleporter", "c_monk.png"), chr("desert_scout", "c_sultan.png"), chr("snow_hermit", "c_eskimo.png"),
    chr("swamp_shaman", "c_shaman.png"), chr("abyss_general", "c_samuraired.png"),
    chr("camp_merchant", "c_villager2.png"),
}};
// clang-format on

// clang-format off
const std::array<ActorFace, 15> ActorSheets::FACES = {{
    {"elder", "face_oldman.png"}, {"merchant", "face_villager2.png"}, {"smith", "face_knight.png"},
    {"envoy", "face_samurai.png"}, {"astrologer", "face_sorcererblack.png"}, {"guild_master", "face_master.png"},
    {"pet_keeper", "face_hunter.png"}, {"villager_a", "face_villager.png"}, {"villager_b", "face_woman.png"},
    {"teleporter", "face_monk.png"}, {"desert_scout", "face_sultan.png"}, {"snow_hermit", "face_eskimo.png"},
    {"swamp_shaman", "face_shaman.png"}, {"abyss_general", "face_samuraired.png"},
    {"camp_merchant", "face_villager2.png"},
}};
// clang-format on

bool ActorSheets::has(std::string_view id) {
    return std::any_of(SHEETS.begin(), SHEETS.end(), [&](const ActorSheet& s) { return s.id == id; });
}

// Destroys the cached sets, so references from frames() and pointers from picture() must not be
// used afterwards. The next request builds the set again.
void ActorSheets::reset_cache() {
    sets().clear();
}

// A set built with blank images is cached like any other, so an image that appears later is not
// picked up before reset_cache().
const ActorSet& ActorSheets::frames(std::string_view id) {
    auto& cache = sets();
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    ActorSet set;
    // The loop runs through the whole table, so if an id were listed twice the later row would
    // win.
    for (const ActorSheet& s : SHEETS) {
        if (s.id == id) set = build(s);
    }
    // An unknown id gets an empty but non-null SpriteFrames, which lets callers use set.frames
    // without a check. That empty set is cached too.
    if (!set.frames) set.frames = std::make_shared<engine::SpriteFrames>();
    return cache.emplace(std::string(id), std::move(set)).first->second;
}

// Returns null for an id without a portrait, such as the bosses and pets. This goes straight to
// the texture cache and doesn't touch the sets here.
engine::TexturePtr ActorSheets::face(std::string_view id) {
    for (const ActorFace& f : FACES) {
        if (f.id == id) return engine::TextureCache::load(std::string(DIR) + std::string(f.file));
    }
    return nullptr;
}

const engine::AnimationFrame* ActorSheets::picture(std::string_view id) {
    // Checking the table first keeps an unknown id from leaving an empty set in the cache.
    if (!has(id)) return nullptr;
    const ActorSet& set = frames(id);
    // Grid sheets have "idle_down", side and big ones "idle"; "walk" is the last resort. An
    // animation without frames is passed over, as a grid image less than one cell high would
    // produce.
    for (const char* name : {"idle_down", "idle", "walk"}) {
        const engine::Animation* anim = set.frames->get_animation(name);
        if (anim && !anim->frames.empty()) return &anim->frames.front();
    }
    return nullptr;
}

}  // namespace lomavia
