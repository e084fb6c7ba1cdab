/*
 * Builds the pictures of monsters, people, animals and mounts from small recipes of colours and
 * proportions. monsters() pairs a file name with a painting function, people() pairs a name with a
 * look and a backdrop, and the animals and mounts are described where they are written.
 * write_actor_sheets is the way in: it turns both tables into facing sheets and portraits, then
 * runs write_side_views and write_mounts, whose two-frame strips go through side_pair. Finished
 * images leave through the AssetWriter passed in, and the groups share no changing state, so none
 * relies on another having run first.
 */
#include "tools/art_gen/actor_sheets.hpp"

#include <string>
#include <vector>

#include "tools/art_gen/sheet_builder.hpp"

namespace lomavia::art_gen {

namespace {

// File names are appended directly, so the trailing slash has to stay. Being a std::string, it
// also lets chains such as kDir + "c_" + p.name work from the left, where two bare character
// pointers could not be added. It is built during static initialisation, so the writers must not
// be called from another source file's static initialiser.
const std::string kDir = "ninja_adventure/actors/";

// The file name is kept as a bare pointer, so it must point at text that outlives the row, as
// string literals do. The painter runs only after monsters() has returned, so anything it captures
// has to be held by value.
struct Monster {
    const char* file;
    FramePainter paint;
};

// Base recipe for two sheets: m_beast2.png uses it unchanged and m_beast.png overrides part of it,
// so a change here shows in both.
BeastLook wolf() {
    BeastLook b;
    b.fur = rgb(150, 150, 160);
    b.belly = rgb(215, 215, 220);
    // The commas separate full assignments, as assignment binds tighter than the comma operator;
    // each field gets its own value.
    b.len = 3.7f, b.tall = 2.3f, b.leg = 3.0f, b.head = 2.4f, b.snout = 1.4f;
    b.ears = 1, b.tail = 1;
    return b;
}

// Builds the whole table afresh on each call. Every row has its own file name; a repeated one
// would send two different sheets to the same path.
std::vector<Monster> monsters() {
    std::vector<Monster> m;
    // The three helpers below turn a look into a painter. They capture by value because their
    // parameters are gone by the time the painter is called.
    auto blob = [](Color c, bool crown = false) {
        return [c, crown](Pen& p, Facing f, int r) {
            BlobLook b;
            b.body = c;
            b.crown = crown;
            draw_blob(p, b, f, r);
        };
    };
    // The final 4 goes with the 4 that write_actor_sheets passes to facing_sheet for monsters, and
    // beast_pair passes the same number. Change the count in one place and the others have to
    // follow.
    auto beast = [](BeastLook b) { return [b](Pen& p, Facing f, int r) { draw_beast(p, b, f, r, 4); }; };
    auto human = [](HumanLook l) { return [l](Pen& p, Facing f, int r) { draw_human(p, l, f, r); }; };
    m.push_back({"m_slime2.png", blob(rgb(110, 205, 90))});
    m.push_back({"m_slime.png", blob(rgb(80, 150, 235))});
    m.push_back({"m_mushroom.png", [](Pen& p, Facing f, int r) {
                     draw_mushroom(p, rgb(215, 60, 55), rgb(250, 245, 235), f, r, false);
                 }});
    m.push_back({"m_beast2.png", beast(wolf())});
    // Differs from m_mushroom.png in its two colours and in the last flag, which is true here and
    // false there.
    m.push_back({"m_mushroom2.png", [](Pen& p, Facing f, int r) {
                     draw_mushroom(p, rgb(140, 70, 190), rgb(250, 220, 90), f, r, true);
                 }});
    {
        // Starts from a copy of the wolf, darkens it and enlarges it: length goes from 3.7 to 4.0,
        // height from 2.3 to 2.7 and head from 2.4 to 2.6. Legs, snout, ears and tail stay the
        // wolf's, so edits to those reach this sheet too.
        BeastLook b = wolf();
        b.fur = rgb(72, 64, 84);
        b.belly = rgb(130, 120, 140);
        b.mark = rgb(200, 60, 70);
        b.marks = 4;
        b.glowing_eyes = true;
        b.len = 4.0f, b.tall = 2.7f, b.head = 2.6f;
        m.push_back({"m_beast.png", beast(b)});
    }
    m.push_back({"m_snake.png", [](Pen& p, Facing f, int r) {
                     draw_snake(p, rgb(215, 175, 85), rgb(245, 225, 160), f, r);
                 }});
    {
        BeastLook b;
        b.fur = rgb(225, 95, 45);
        b.belly = rgb(250, 200, 90);
        b.mark = rgb(255, 220, 80);
        b.marks = 4;
        // Long and low: the body is 4.6 long on legs of 1.8, against the wolf's 3.7 on 3.0.
        b.len = 4.6f, b.tall = 1.9f, b.leg = 1.8f, b.leg_w = 1.4f, b.head = 2.1f, b.snout = 2.0f;
        b.ears = 0, b.tail = 2;
        b.claws = true;
        m.push_back({"m_lizard.png", beast(b)});
    }
    m.push_back({"m_spideryellow.png",
                 [](Pen& p, Facing f, int r) { draw_spider(p, rgb(225, 190, 60), rgb(60, 40, 30), f, r); }});
    m.push_back({"m_mole.png", [](Pen& p, Facing f, int r) { draw_mole(p, f, r); }});
    m.push_back({"m_owl2.png", [](Pen& p, Facing f, int r) {
                     BirdLook b;
                     b.body = rgb(235, 240, 248), b.belly = rgb(255, 255, 255), b.wing = rgb(190, 200, 220);
                     b.eye_ring = rgb(255, 220, 80);
                     draw_bird(p, b, f, r);
                 }});
    {
        BeastLook b;
        b.fur = rgb(238, 240, 246);
        b.belly = rgb(210, 215, 228);
        b.nose = rgb(40, 40, 50);
        b.len = 5.0f, b.tall = 3.4f, b.leg = 2.6f, b.leg_w = 2.0f, b.head = 2.9f, b.snout = 1.3f;
        b.ears = 2, b.tail = 3;
        m.push_back({"m_bear.png", beast(b)});
    }
    m.push_back({"m_spirit.png", [](Pen& p, Facing f, int r) { draw_spirit(p, rgb(120, 220, 245), f, r); }});
    m.push_back({"m_larva.png",
                 [](Pen& p, Facing f, int r) { draw_larva(p, rgb(140, 190, 70), rgb(235, 215, 80), f, r); }});
    {
        // Top and bottom share one green and the shoes are close to it, so the clothes read as
        // part of the body rather than as an outfit.
        HumanLook k;
        k.skin = rgb(110, 185, 95);
        k.hair = rgb(60, 120, 70);
        k.hat = Hat::plate;
        k.top = rgb(80, 150, 80);
        k.trim = rgb(170, 140, 70);
        k.bottom = rgb(80, 150, 80);
        k.shoes = rgb(70, 130, 70);
        k.beak = true, k.shell = true;
        m.push_back({"m_kappagreen.png", human(k)});
    }
    m.push_back({"m_mollusc.png", [](Pen& p, Facing f, int r) {
                     draw_snail(p, rgb(170, 110, 170), rgb(160, 200, 150), f, r);
                 }});
    {
        // Hair colour is left unset because the style is bald; skin, top, bottom and shoes are all
        // near bone white so that the figure reads as one skeleton.
        HumanLook s;
        s.skin = rgb(236, 232, 215);
        s.hair_style = Hair::bald;
        s.top = rgb(225, 220, 200);
        s.trim = rgb(120, 110, 100);
        s.bottom = rgb(215, 210, 190);
        s.shoes = rgb(200, 195, 175);
        s.bones = true;
        s.bulk = 0.8f;
        m.push_back({"m_skull.png", human(s)});
    }
    m.push_back({"m_eye.png", [](Pen& p, Facing f, int r) { draw_eye_bat(p, f, r); }});
    m.push_back({"m_flam2.png",
                 [](Pen& p, Facing f, int r) { draw_flame(p, rgb(240, 90, 40), rgb(255, 230, 120), f, r); }});
    {
        HumanLook c;
        c.skin = rgb(150, 120, 200);
        c.hair_style = Hair::bald;
        c.top = rgb(130, 90, 60);
        c.trim = rgb(90, 60, 40);
        c.bottom = rgb(110, 80, 60);
        c.shoes = rgb(90, 70, 90);
        c.one_eye = true, c.horn = true;
        c.eye = rgb(200, 30, 40);
        c.weapon = Weapon::club;
        // The widest of the human-shaped monsters: 1.25 here against 0.8 for m_skull.png.
        c.bulk = 1.25f;
        m.push_back({"m_cyclope.png", human(c)});
    }
    {
        BeastLook b;
        b.fur = rgb(240, 190, 60);
        b.belly = rgb(255, 235, 160);
        b.mark = rgb(90, 60, 40);
        b.marks = 3;
        b.len = 3.8f, b.tall = 2.4f, b.leg = 2.4f, b.head = 2.6f, b.snout = 1.2f;
        b.ears = 2, b.tail = 4;
        m.push_back({"m_goldracoon.png", beast(b)});
    }
    m.push_back({"m_owl.png", [](Pen& p, Facing f, int r) {
                     BirdLook b;
                     b.body = rgb(150, 100, 60), b.belly = rgb(235, 215, 180), b.wing = rgb(110, 70, 45);
                     // Clears the owl flag despite the file name, so draw_bird gets a different
                     // kind of bird here than for m_owl2.png, which leaves the flag at its
                     // default.
                     b.owl = false;
                     draw_bird(p, b, f, r);
                 }});
    {
        BeastLook b;
        b.fur = rgb(245, 245, 240);
        // Belly and fur are the same colour, so only the dark marks, carried on to the limbs by
        // mark_limbs, break up the white.
        b.belly = rgb(245, 245, 240);
        b.mark = rgb(40, 38, 45);
        b.marks = 2;
        b.len = 4.0f, b.tall = 3.0f, b.leg = 2.2f, b.leg_w = 2.0f, b.head = 2.9f, b.snout = 1.0f;
        b.ears = 2, b.tail = 3, b.mark_limbs = true;
        m.push_back({"m_panda.png", beast(b)});
    }
    return m;
}

// One look serves both pictures of a person, which keeps the walking figure and the portrait in
// step. The backdrop is used by the portrait alone.
struct Person {
    const char* name;  // sheet c_<name>.png, portrait face_<name>.png
    HumanLook look;
    Color backdrop;
};

std::vector<Person> people() {
    std::vector<Person> v;
    // Each call starts from a new default HumanLook and lets the given function change it, so a
    // field left out falls back to the default and nothing carries over from the person before.
    auto add = [&](const char* n, Color bg, auto&& set) {
        HumanLook l;
        set(l);
        v.push_back({n, l, bg});
    };
    add("oldman", rgb(120, 150, 110), [](HumanLook& l) {
        // No beard_color is given, so the beard takes the HumanLook default; the other bearded
        // people set their own.
        l.hair = rgb(225, 225, 230), l.hair_style = Hair::bald, l.beard = true;
        // People in a robe leave bottom unset, while everyone without one sets it. Keep to that
        // when adding a person, or the legs show the default colour.
        l.top = rgb(150, 105, 70), l.trim = rgb(220, 190, 120), l.robe = true, l.weapon = Weapon::staff;
    });
    add("villager2", rgb(170, 140, 100), [](HumanLook& l) {
        l.hair = rgb(90, 60, 40), l.top = rgb(90, 150, 80), l.trim = rgb(110, 75, 45),
        l.bottom = rgb(120, 90, 60);
        l.hat = Hat::bandana, l.hat_color = rgb(230, 160, 60), l.weapon = Weapon::bag;
    });
    add("knight", rgb(130, 120, 140), [](HumanLook& l) {
        l.armor = true, l.top = rgb(170, 60, 50), l.trim = rgb(150, 100, 60), l.bottom = rgb(80, 80, 95);
        l.hat = Hat::helmet, l.hat_color = rgb(210, 60, 60), l.weapon = Weapon::hammer,
        l.shoes = rgb(70, 70, 80);
    });
    add("samurai", rgb(90, 110, 150), [](HumanLook& l) {
        l.hair = rgb(30, 30, 40), l.top = rgb(50, 80, 160), l.trim = rgb(230, 200, 90),
        l.bottom = rgb(40, 50, 90);
        l.hat = Hat::kabuto, l.hat_color = rgb(60, 90, 170), l.weapon = Weapon::katana;
    });
    add("sorcererblack", rgb(80, 70, 110), [](HumanLook& l) {
        l.skin = rgb(230, 205, 190), l.hair = rgb(200, 200, 210), l.top = rgb(45, 40, 60),
        l.trim = rgb(200, 170, 60);
        l.robe = true, l.hat = Hat::wizard, l.hat_color = rgb(55, 45, 80), l.weapon = Weapon::book,
        l.beard = true;
        l.beard_color = rgb(200, 200, 210);
    });
    add("master", rgb(160, 90, 80), [](HumanLook& l) {
        l.hair = rgb(120, 120, 125), l.hair_style = Hair::bun, l.beard = true,
        l.beard_color = rgb(150, 150, 155);
        l.top = rgb(180, 50, 50), l.trim = rgb(240, 200, 80), l.robe = true, l.weapon = Weapon::fan;
    });
    add("hunter", rgb(110, 140, 90), [](HumanLook& l) {
        l.hair = rgb(150, 90, 40), l.top = rgb(110, 90, 55), l.trim = rgb(70, 50, 30),
        l.bottom = rgb(70, 100, 60);
        l.hat = Hat::hood, l.hat_color = rgb(70, 120, 60), l.weapon = Weapon::bow;
    });
    add("villager", rgb(120, 150, 180), [](HumanLook& l) {
        l.hair = rgb(110, 70, 40), l.top = rgb(70, 120, 200), l.trim = rgb(100, 70, 50),
        l.bottom = rgb(110, 85, 60);
    });
    add("woman", rgb(190, 140, 160), [](HumanLook& l) {
        l.hair = rgb(190, 70, 50), l.hair_style = Hair::long_cut, l.top = rgb(230, 120, 160),
        l.trim = rgb(255, 240, 220);
        l.robe = true;
    });
    add("monk", rgb(200, 160, 90), [](HumanLook& l) {
        l.hair_style = Hair::bald, l.skin = rgb(225, 180, 140), l.top = rgb(240, 150, 40),
        l.trim = rgb(160, 60, 40);
        l.robe = true, l.weapon = Weapon::staff;
    });
    add("sultan", rgb(150, 100, 160), [](HumanLook& l) {
        l.skin = rgb(200, 150, 105), l.hair = rgb(40, 30, 30), l.beard = true,
        l.beard_color = rgb(40, 30, 30);
        l.top = rgb(130, 60, 160), l.trim = rgb(250, 210, 80), l.bottom = rgb(240, 235, 220),
        l.hat = Hat::turban, l.hat_color = rgb(245, 240, 230), l.weapon = Weapon::sword;
    });
    add("eskimo", rgb(150, 180, 210), [](HumanLook& l) {
        l.hair = rgb(40, 30, 30), l.top = rgb(150, 100, 70), l.trim = rgb(245, 245, 240),
        l.bottom = rgb(120, 80, 55);
        l.hat = Hat::fur_hood, l.hat_color = rgb(240, 238, 230), l.weapon = Weapon::spear;
    });
    add("shaman", rgb(110, 150, 100), [](HumanLook& l) {
        // The feathers come without a hat_color, unlike the other hats in this table, so that
        // field stays at its default.
        l.skin = rgb(185, 130, 90), l.hair = rgb(30, 25, 25), l.hair_style = Hair::long_cut,
        l.top = rgb(90, 140, 70), l.trim = rgb(220, 180, 70), l.bottom = rgb(120, 80, 50),
        l.hat = Hat::feathers, l.weapon = Weapon::staff;
    });
    add("samuraired", rgb(140, 60, 60), [](HumanLook& l) {
        l.hair = rgb(30, 20, 20), l.armor = true, l.top = rgb(190, 40, 40), l.trim = rgb(30, 25, 30),
        l.bottom = rgb(60, 30, 30), l.hat = Hat::kabuto, l.hat_color = rgb(180, 35, 35), l.cape = true,
        l.cape_color = rgb(40, 30, 40), l.weapon = Weapon::katana;
    });
    return v;
}

// Side views: two frames, legs apart one way then the other.
Image side_pair(int fw, int fh, float scale, float ox, float oy,
                const std::function<void(Pen&, int)>& paint) {
    // A new Pen is made for each frame, bound to that frame's image with the same scale and
    // offset, so both frames line up. The function captures references to the parameters, so strip
    // has to call it before it returns.
    return strip(2, fw, fh, [&](Image& f, int i) {
        Pen p(f, scale, ox, oy);
        paint(p, i);
    });
}

// Frames 0 and 1 become steps 1 and 3 of a four-step walk. These lie half a cycle apart, which is
// what makes the legs change over; neighbouring steps would not give opposite poses.
Image beast_pair(const BeastLook& b, int fw = 16, int fh = 16, float scale = 1.0f, float ox = 0.0f,
                 float oy = 0.0f) {
    return side_pair(fw, fh, scale, ox, oy,
                     [&](Pen& p, int i) { draw_beast(p, b, Facing::right, i == 0 ? 1 : 3, 4); });
}

// Base recipe for the cats, and also for the fox, the lion cub and the dog, which override parts
// of it. Changing a proportion here alters each of those that does not set its own.
BeastLook cat(Color fur, Color belly) {
    BeastLook b;
    b.fur = fur, b.belly = belly;
    b.len = 3.6f, b.tall = 2.0f, b.leg = 2.6f, b.leg_w = 1.2f, b.head = 2.4f, b.snout = 0.9f;
    b.ears = 1, b.tail = 2;
    return b;
}

void write_side_views(AssetWriter& out) {
    {
        BeastLook b;
        b.fur = rgb(130, 90, 60), b.belly = rgb(170, 130, 95), b.mark = rgb(80, 55, 40), b.marks = 4;
        b.len = 4.6f, b.tall = 2.8f, b.leg = 2.2f, b.head = 2.6f, b.snout = 1.6f, b.nose = rgb(230, 150, 150);
        b.ears = 1, b.tail = 2, b.tusks = true, b.hooves = true;
        out.png(kDir + "a_wildboar.png", beast_pair(b), Review::actor);
    }
    {
        BeastLook fox = cat(rgb(235, 130, 50), rgb(250, 240, 225));
        // The file name says cat, but the recipe becomes a fox: the tail changes and the snout
        // grows from 0.9 to 1.5.
        fox.tail = 1, fox.snout = 1.5f;
        out.png(kDir + "a_catorange.png", beast_pair(fox), Review::actor);
    }
    {
        BeastLook h;
        h.fur = rgb(230, 180, 110), h.belly = rgb(250, 240, 220);
        h.len = 3.4f, h.tall = 2.6f, h.leg = 1.2f, h.leg_w = 1.2f, h.head = 2.5f, h.snout = 0.6f,
        h.nose = rgb(230, 130, 140);
        h.ears = 3, h.tail = 3;
        out.png(kDir + "a_hamster.png", beast_pair(h), Review::actor);
    }
    out.png(kDir + "a_frog.png",
            side_pair(16, 16, 1.0f, 0, 0,
                      [](Pen& p, int i) { draw_frog(p, rgb(110, 190, 80), rgb(230, 240, 170), i); }),
            Review::actor);
    {
        BeastLook l = cat(rgb(225, 170, 80), rgb(250, 225, 170));
        l.mane = true, l.mane_color = rgb(180, 100, 45), l.tail = 5, l.head = 2.5f, l.snout = 1.1f,
        l.ears = 2;
        out.png(kDir + "a_lioncub.png", beast_pair(l), Review::actor);
    }
    out.png(kDir + "a_parrot_red.png",
            side_pair(16, 16, 1.0f, 0, 0,
                      [](Pen& p, int i) {
                          BirdLook b;
                          b.body = rgb(220, 50, 45), b.belly = rgb(250, 200, 60), b.wing = rgb(50, 110, 210),
                          b.beak = rgb(245, 235, 200);
                          b.owl = false;
                          draw_bird(p, b, Facing::right, i);
                      }),
            Review::actor);
    out.png(kDir + "a_catwhite.png", beast_pair(cat(rgb(245, 245, 250), rgb(255, 225, 230))), Review::actor);

    // critters
    out.png(kDir + "a_chicken.png",
            side_pair(16, 16, 1.0f, 0, 0,
                      [](Pen& p, int i) {
                          BirdLook b;
                          b.body = rgb(250, 250, 245), b.belly = rgb(255, 255, 255),
                          b.wing = rgb(225, 225, 220), b.beak = rgb(245, 180, 50);
                          b.owl = false, b.comb = true, b.flying = false, b.size = 0.8f;
                          draw_bird(p, b, Facing::right, i);
                      }),
            Review::actor);
    out.png(kDir + "a_cat.png", beast_pair(cat(rgb(120, 120, 130), rgb(200, 200, 205))), Review::actor);
    {
        BeastLook d = cat(rgb(190, 140, 90), rgb(240, 220, 190));
        d.ears = 4, d.tail = 2, d.snout = 1.6f, d.len = 3.9f;
        out.png(kDir + "a_dog.png", beast_pair(d), Review::actor);
    }
    {
        BeastLook c;
        c.fur = rgb(245, 245, 240), c.belly = rgb(235, 225, 220), c.mark = rgb(50, 45, 50), c.marks = 2,
        c.nose = rgb(240, 170, 170);
        // At 5.6 long this body needs more room than a 16 x 16 frame. The 22 x 18 frame adds 6
        // across and 2 down; the offset of 3 centres the animal and the offset of 2 puts the extra
        // height above it, leaving the feet as far from the lower edge as before.
        c.len = 5.6f, c.tall = 3.0f, c.leg = 3.0f, c.leg_w = 1.6f, c.head = 2.5f, c.snout = 1.6f;
        c.ears = 1, c.tail = 2, c.horns = true, c.hooves = true;
        out.png(kDir + "a_cow.png", beast_pair(c, 22, 18, 1.0f, 3.0f, 2.0f), Review::actor);
    }
    // the butterfly: rows of flapping frames, read from the column at x = 48
    Image fly = facing_sheet(
        4, [](Pen& p, Facing, int r) { draw_butterfly(p, rgb(250, 160, 60), rgb(255, 250, 220), r); });
    // The painter ignores the facing it is given, so the column that is read holds the same
    // butterfly as the others, and only the row changes the wings.
    out.png(kDir + "m_butterfly.png", fly, Review::actor);
}

void write_mounts(AssetWriter& out) {
    // Two colours define a horse: belly and nose are worked out from the coat, so a new coat needs
    // no further matching.
    auto horse = [](Color coat, Color mane) {
        BeastLook h;
        h.fur = coat, h.belly = coat.lighten(0.15f), h.mane = true, h.mane_color = mane,
        h.nose = coat.darken(0.5f);
        h.len = 4.6f, h.tall = 2.5f, h.leg = 4.4f, h.leg_w = 1.4f, h.head = 1.9f, h.snout = 2.0f,
        h.neck = 2.6f;
        h.ears = 1, h.tail = 6, h.hooves = true, h.mane = false, h.mark = rgb(40, 30, 30);
        return h;
    };
    auto lion = [](Color coat, Color mane) {
        BeastLook l;
        l.fur = coat, l.belly = coat.lighten(0.2f), l.mane = true, l.mane_color = mane;
        l.len = 5.0f, l.tall = 2.8f, l.leg = 3.6f, l.leg_w = 1.7f, l.head = 2.6f, l.snout = 1.4f;
        l.ears = 2, l.tail = 5, l.claws = true;
        return l;
    };
    // 32 x 32 frames: the figure drawn at twice the pixel size with a saddle
    auto pair = [&](const BeastLook& b, Color saddle) {
        // At scale 2 a 32 x 32 frame still spans 16 x 16 drawing units, so the proportions above
        // are in the same units as those of the small animals.
        return side_pair(32, 32, 2.0f, 0.0f, 0.0f, [&](Pen& p, int i) {
            draw_beast(p, b, Facing::right, i == 0 ? 1 : 3, 4);
            float bob = 0.0f;
            // Finds the height of the body from the legs and the body's own height, so the saddle
            // follows any mount. For the horse it is 14.6 - 4.4 - 2.5 * 0.75 = 8.325, for the lion
            // 14.6 - 3.6 - 2.8 * 0.75 = 8.9; y grows downwards, so the longer-legged horse sits
            // higher.
            float by = 14.6f - b.leg - b.tall * 0.75f + bob;
            // Painted after the animal so that it covers the back. For the horse the centre lies
            // at 8.325 - 2.5 + 0.6 = 6.425. The 14.6 and 0.75 above have to agree with how
            // draw_beast places the body, or the saddle floats or sinks.
            p.ball(7.0f, by - b.tall + 0.6f, 2.2f, 1.0f, ramp(saddle));
            p.box(6.6f, by - b.tall + 1.0f, 0.8f, b.tall + 0.6f, saddle.darken(0.3f));
        });
    };
    out.png(kDir + "mount_horse_brown.png", pair(horse(rgb(150, 95, 55), rgb(70, 45, 30)), rgb(170, 40, 40)),
            Review::actor);
    out.png(kDir + "mount_horse_black.png", pair(horse(rgb(55, 50, 62), rgb(25, 22, 30)), rgb(200, 160, 60)),
            Review::actor);
    out.png(kDir + "mount_lion_red.png", pair(lion(rgb(220, 90, 50), rgb(150, 30, 25)), rgb(240, 200, 80)),
            Review::actor);
    out.png(kDir + "mount_lion_white.png",
            pair(lion(rgb(240, 238, 232), rgb(250, 220, 120)), rgb(80, 120, 200)), Review::actor);
}

}  // namespace

void write_actor_sheets(AssetWriter& out) {
    // The temporary vector lives until the loop ends, so the references to its rows stay valid
    // throughout.
    for (const Monster& m : monsters()) out.png(kDir + m.file, facing_sheet(4, m.paint), Review::actor);
    for (const Person& p : people()) {
        HumanLook look = p.look;
        // People ask facing_sheet for 5 where monsters ask for 4, so the human-shaped monsters get
        // a smaller sheet than people although draw_human paints both.
        out.png(kDir + "c_" + p.name + ".png",
                facing_sheet(5, [look](Pen& pen, Facing f, int r) { draw_human(pen, look, f, r); }),
                Review::actor);
        Image face(48, 48);
        draw_portrait(face, look, p.backdrop);
        out.png(kDir + "face_" + p.name + ".png", face, Review::actor);
    }
    write_side_views(out);
    write_mounts(out);
}

}  // namespace lomavia::art_gen
