#pragma once
// Figure recipes: each draws one frame of a creature or person in figure
// units (16 units = one 16 px frame) through a Pen. Side views face right;
// sheets mirror them for the left facing.
#include <cstdint>

#include "tools/art_gen/pen.hpp"

namespace lomavia::art_gen {

enum class Facing { down, up, left, right };

// Four-legged animals.
struct BeastLook {
    Color fur{0.55f, 0.5f, 0.48f};
    Color belly{0.8f, 0.76f, 0.7f};
    Color mark{0.2f, 0.18f, 0.2f};  // stripes, patches or mask
    Color eye{0.1f, 0.08f, 0.1f};
    Color nose{0.15f, 0.1f, 0.12f};
    float len = 4.2f;   // body half length
    float tall = 2.6f;  // body half height
    float leg = 3.0f;   // leg length
    float leg_w = 1.5f;
    float head = 2.7f;   // head radius
    float snout = 1.6f;  // snout length
    int ears = 1;        // 0 none, 1 pointed, 2 round, 3 long (rabbit), 4 floppy
    int tail = 1;        // 0 none, 1 bushy, 2 thin, 3 stub, 4 ringed, 5 tuft, 6 flowing
    int marks = 0;       // 0 none, 1 stripes, 2 patches, 3 eye mask, 4 back spines, 5 spots
    bool mane = false;
    Color mane_color{0.6f, 0.3f, 0.15f};
    bool horns = false;
    bool glowing_eyes = false;
    bool claws = false;
    bool hooves = false;
    bool mark_limbs = false;  // legs and ears in the mark colour (panda)
    float neck = 0.0f;        // a raised neck (horses)
    bool tusks = false;
};
void draw_beast(Pen& p, const BeastLook& look, Facing f, int step, int steps);

// Jelly blobs: slimes, spirits of goo.
struct BlobLook {
    Color body{0.45f, 0.8f, 0.35f};
    float alpha = 0.82f;
    Color eye{0.08f, 0.1f, 0.08f};
    bool crown = false;
    bool mouth = false;
};
void draw_blob(Pen& p, const BlobLook& look, Facing f, int step, float width = 1.0f);

// Chibi people and humanoid monsters.
enum class Hat : uint8_t {
    none,
    straw,
    helmet,
    kabuto,
    hood,
    turban,
    fur_hood,
    feathers,
    wizard,
    bandana,
    crown,
    plate
};
enum class Hair : uint8_t { bald, short_cut, long_cut, bun, spiky, braid };
enum class Weapon : uint8_t { none, staff, hammer, sword, bow, katana, spear, club, fan, book, bag, claws };
struct HumanLook {
    Color skin{0.96f, 0.78f, 0.62f};
    Color hair{0.35f, 0.22f, 0.12f};
    Hair hair_style = Hair::short_cut;
    Color top{0.3f, 0.5f, 0.8f};
    Color trim{0.95f, 0.85f, 0.5f};
    Color bottom{0.35f, 0.3f, 0.28f};
    Color shoes{0.3f, 0.2f, 0.14f};
    Hat hat = Hat::none;
    Color hat_color{0.8f, 0.7f, 0.35f};
    bool beard = false;
    Color beard_color{0.9f, 0.9f, 0.92f};
    bool robe = false;
    bool cape = false;
    Color cape_color{0.6f, 0.15f, 0.2f};
    bool armor = false;
    Weapon weapon = Weapon::none;
    Color eye{0.12f, 0.1f, 0.14f};
    // monster traits
    bool one_eye = false;
    bool horn = false;
    bool beak = false;
    bool shell = false;
    bool bones = false;
    bool long_nose = false;
    bool wings = false;
    bool tail = false;
    Color wing_color{0.2f, 0.15f, 0.2f};
    float bulk = 1.0f;  // body width factor
};
// step 0..3 walks, step 4 is the attack pose.
void draw_human(Pen& p, const HumanLook& look, Facing f, int step);
// Head-and-shoulders portrait in a 48 x 48 picture.
void draw_portrait(Image& img, const HumanLook& look, Color backdrop);

// Birds (owls, hawks, parrots, chickens).
struct BirdLook {
    Color body{0.6f, 0.45f, 0.3f};
    Color belly{0.9f, 0.82f, 0.65f};
    Color wing{0.45f, 0.32f, 0.2f};
    Color beak{0.95f, 0.7f, 0.2f};
    Color eye_ring{1.0f, 0.9f, 0.4f};
    bool owl = true;
    bool comb = false;  // chicken
    bool flying = true;
    float size = 1.0f;
};
void draw_bird(Pen& p, const BirdLook& look, Facing f, int step);

// Assorted monsters with their own body plans.
void draw_mushroom(Pen& p, Color cap, Color spots, Facing f, int step, bool big);
void draw_snake(Pen& p, Color body, Color belly, Facing f, int step);
void draw_larva(Pen& p, Color body, Color stripe, Facing f, int step);
void draw_snail(Pen& p, Color shell, Color body, Facing f, int step);
void draw_spider(Pen& p, Color body, Color mark, Facing f, int step);
void draw_spirit(Pen& p, Color body, Facing f, int step, float size = 1.0f);
void draw_eye_bat(Pen& p, Facing f, int step);
void draw_flame(Pen& p, Color hot, Color core, Facing f, int step, float size = 1.0f);
void draw_mole(Pen& p, Facing f, int step);
void draw_butterfly(Pen& p, Color wing, Color spot, int step);
void draw_frog(Pen& p, Color body, Color belly, int step, float size = 1.0f);

}  // namespace lomavia::art_gen
