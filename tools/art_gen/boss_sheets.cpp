/*
 * Paints the boss animation strips, the monkey king sheet and his portrait, and hands them to the
 * AssetWriter for saving and review. Each boss has a painter that draws one frame from a pose, a
 * lift or a similar value; write_bosses turns frame numbers into those values and strip() calls
 * the painter for each frame. The monkey king instead fills a grid with one animation per row.
 * Figures are laid out in a 16-unit box that a Pen scales, while effects such as arcs and rings
 * use frame pixels directly. Order inside a painter matters, since later shapes cover earlier
 * ones.
 */
#include "tools/art_gen/boss_sheets.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "tools/art_gen/sheet_builder.hpp"
#include "tools/art_gen/tile_noise.hpp"

namespace lomavia::art_gen {

namespace {

constexpr float kPi = 3.14159265f;
const std::string kDir = "ninja_adventure/actors/";
const Color kInk{0.1f, 0.08f, 0.12f};

// A pen that places the 16-unit figure box in a frame: scale s, feet on the
// bottom row, centred horizontally, with an extra offset.
Pen boss_pen(Image& f, float s, float dx = 0.0f, float dy = 0.0f) {
    // Both offsets are in frame pixels, and a negative dy raises the figure. At scale 3.6 in a 62
    // by 60 frame they come to 2.2 and 4.56 before dx and dy.
    float ox = (static_cast<float>(f.width()) - 16.0f * s) * 0.5f + dx;
    float oy = static_cast<float>(f.height()) - 15.4f * s + dy;
    return Pen(f, s, ox, oy);
}

// Fine texture over a big figure: darker and lighter specks on opaque pixels
// that keep the figure's tones readable (skin pores, fur, scales).
void texture(Image& f, uint64_t seed, float amount) {
    // Pixels with alpha below 200 are left alone, which spares soft edges and see-through parts.
    // With amount 0.06, a hash below 0.06 darkens and one above 0.964 lightens. The hash takes the
    // frame position, not the figure's, so with one seed the specks keep their place in the frame
    // while the figure moves.
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            auto px = f.rgba8(x, y);
            if (px[3] < 200) continue;
            float h = hash01(x, y, seed);
            Color c = f.get_pixel(x, y);
            if (h < amount)
                f.set_pixel(x, y, c.darken(0.12f));
            else if (h > 1.0f - amount * 0.6f)
                f.set_pixel(x, y, c.lighten(0.12f));
        }
}

// The parts of the path are joined as they are, so folder has to end with a slash.
void save_strip(AssetWriter& out, const std::string& folder, const std::string& name, int count, int fw,
                int fh, const StripPainter& paint) {
    out.png(kDir + folder + name, strip(count, fw, fh, paint), Review::actor);
}

// ---- giant slime -------------------------------------------------------
void giant_slime(Image& f, int pose, float lift) {
    Pen p = boss_pen(f, 3.6f, 0.0f, -lift);
    BlobLook b;
    b.body = rgb(90, 200, 120);
    b.alpha = 0.86f;
    b.crown = true;
    b.mouth = true;
    draw_blob(p, b, Facing::down, pose);
    // swallowed loot glinting inside the jelly
    p.dot(5.0f, 11.0f, rgb(250, 210, 80), 0.6f);
    p.dot(9.6f, 12.2f, rgb(200, 230, 255), 0.5f);
    p.dot(7.0f, 12.8f, rgb(250, 210, 80), 0.4f);
}

// ---- squid -------------------------------------------------------------
void squid(Image& f, float t, float reach, float bob) {
    Pen p = boss_pen(f, 3.8f, 0.0f, bob);
    Ramp body = ramp(rgb(95, 185, 110)), dark = ramp(rgb(60, 130, 85));
    // tentacles first, swaying with t
    for (int i = 0; i < 6; ++i) {
        // Tentacles 0 to 2 go left and 3 to 5 go right, with k counting outwards. For i = 2 and
        // reach 1 the root is at 7.5 - 3.4 = 4.1 and the tip at -0.5 before the sway. Adding i to
        // the angle keeps the tentacles from swaying in step.
        float side = i < 3 ? -1.0f : 1.0f;
        int k = i % 3;
        float x0 = 7.5f + side * (1.0f + k * 1.2f);
        float y0 = 10.5f;
        float x1 = x0 + side * (2.0f + k * 1.3f) * reach + std::sin(t * 2 * kPi + i) * 0.8f;
        float y1 = 14.6f - k * 0.3f;
        float mx = (x0 + x1) * 0.5f + std::sin(t * 2 * kPi + i * 1.7f) * 1.0f;
        // Both halves meet at mx, 13, so the tentacle bends there without a gap.
        p.limb(x0, y0, mx, 13.0f, 1.6f - k * 0.2f, (k % 2 == 0) ? dark.base : body.shade);
        p.limb(mx, 13.0f, x1, y1, 1.2f - k * 0.15f, (k % 2 == 0) ? dark.base : body.shade);
        p.dot(x1 - 0.3f, y1 - 0.6f, rgb(230, 180, 200), 0.5f);
    }
    // mantle with fins
    p.poly({{4.0f, 3.0f}, {1.8f, 1.2f}, {3.4f, 5.8f}}, dark.base);
    p.poly({{11.0f, 3.0f}, {13.2f, 1.2f}, {11.6f, 5.8f}}, dark.base);
    p.ball(7.5f, 4.8f, 4.0f, 5.6f, body);
    p.ball(7.5f, 10.0f, 4.6f, 2.4f, body);
    for (int i = 0; i < 4; ++i) p.dot(5.2f + i * 1.4f, 2.4f + (i % 2) * 1.4f, body.light, 0.5f);
    // eyes
    for (int s = -1; s <= 1; s += 2) {
        p.ball(7.5f + s * 2.0f, 8.6f, 1.5f, 1.6f, ramp(rgb(255, 240, 160)));
        p.oval(7.5f + s * 2.0f + 0.2f, 8.8f, 0.5f, 1.0f, kInk);
    }
    p.box(6.6f, 10.6f, 1.8f, 0.4f, dark.dark);
}

// ---- frog --------------------------------------------------------------
void giant_frog(Image& f, int step, float lift, float puff) {
    Pen p = boss_pen(f, 2.9f, 0.0f, -lift);
    draw_frog(p, rgb(95, 160, 75), rgb(235, 225, 150), step, 1.0f);
    float up = step == 1 ? 2.0f : 0.0f;
    if (puff > 0.0f) p.ball(11.6f, 11.8f - up, 1.5f * puff, 1.3f * puff, ramp(rgb(250, 200, 160)));
    // blotches and warts on the back
    Color blotch = rgb(60, 115, 55);
    p.oval(5.0f, 10.0f - up, 1.2f, 0.8f, blotch);
    p.oval(7.6f, 9.4f - up, 1.0f, 0.7f, blotch);
    p.oval(4.2f, 12.0f - up, 0.8f, 0.6f, blotch);
    p.dot(6.3f, 11.0f - up, rgb(150, 200, 110), 0.4f);
    p.dot(8.8f, 10.8f - up, rgb(150, 200, 110), 0.4f);
}

// Fields not set in these look functions keep the defaults of HumanLook.
HumanLook samurai_boss() {
    HumanLook l;
    l.hair = rgb(30, 30, 40);
    l.armor = true;
    l.top = rgb(60, 100, 200);
    l.trim = rgb(240, 200, 80);
    l.bottom = rgb(35, 45, 90);
    l.shoes = rgb(30, 30, 45);
    l.hat = Hat::kabuto;
    l.hat_color = rgb(50, 90, 190);
    l.cape = true;
    l.cape_color = rgb(200, 60, 60);
    l.weapon = Weapon::katana;
    l.bulk = 1.15f;
    return l;
}

HumanLook tengu() {
    HumanLook l;
    l.skin = rgb(215, 60, 50);
    l.hair = rgb(245, 245, 240);
    l.hair_style = Hair::spiky;
    l.top = rgb(70, 55, 90);
    l.trim = rgb(240, 200, 90);
    l.bottom = rgb(50, 40, 60);
    l.shoes = rgb(90, 60, 40);
    l.long_nose = true;
    l.wings = true;
    l.wing_color = rgb(45, 40, 60);
    l.weapon = Weapon::fan;
    l.robe = true;
    l.bulk = 1.1f;
    return l;
}

HumanLook demon_cyclops() {
    HumanLook l;
    l.skin = rgb(190, 70, 70);
    l.hair_style = Hair::bald;
    l.top = rgb(60, 40, 40);
    l.trim = rgb(200, 170, 80);
    l.bottom = rgb(70, 45, 45);
    l.shoes = rgb(50, 30, 35);
    l.one_eye = true;
    l.horn = true;
    l.eye = rgb(250, 220, 60);
    l.weapon = Weapon::club;
    l.bulk = 1.3f;
    return l;
}

// The big humanoids face right; walking cycles the side-view steps.
void big_human(Image& f, const HumanLook& l, float s, int step, float bob, uint64_t seed) {
    Pen p = boss_pen(f, s, 0.0f, bob);
    draw_human(p, l, Facing::right, step);
    texture(f, seed, 0.06f);
}

// progress goes from 0 to 1, turning the arc by 1.2 radians while it fades. At 0.5 the arc runs
// from -1.0 to 0.8 with alpha about 0.64. The white inner arc is 0.3 shorter at each end, so the
// coloured one shows around it.
void slash_arc(Image& f, float progress, Color c) {
    float cx = f.width() * 0.55f, cy = f.height() * 0.55f;
    float r = f.height() * 0.42f;
    float a0 = -1.6f + progress * 1.2f;
    soft_arc(f, cx, cy, r, 3.0f, a0, a0 + 1.8f, c.with_alpha(0.85f * (1.0f - progress * 0.5f)));
    soft_arc(f, cx, cy, r - 3.0f, 1.5f, a0 + 0.3f, a0 + 1.5f, Color{1, 1, 1, 0.7f});
}

void write_bosses(AssetWriter& out) {
    // giant slime: 62 px frames
    static const int kHop[6] = {0, 3, 2, 2, 1, 3};
    // Upward shift in pixels, shared by the slime, racoon and frog jumps, so those strips need
    // exactly six frames. It starts and ends at 0 and peaks in frame 3. The racoon takes 0.8 of it
    // and the frog 0.6, for peaks of 8.8 and 6.6.
    static const float kLift[6] = {0, 2, 8, 11, 6, 0};
    save_strip(out, "boss_giantslime/", "Idle.png", 4, 62, 60, [](Image& f, int i) {
        giant_slime(f, i == 1 ? 0 : (i == 3 ? 3 : i % 2 == 0 ? 0 : 1), 0);
    });
    save_strip(out, "boss_giantslime/", "Jump.png", 6, 62, 60,
               [](Image& f, int i) { giant_slime(f, kHop[i], kLift[i]); });

    // golden racoon: 60 px frames
    BeastLook rac;
    // The numbers select branches in the beast drawing: marks 3 is a patch around the eye, ears 2
    // are round, and tail 4 is thick with two dots in the mark colour.
    rac.fur = rgb(240, 190, 60), rac.belly = rgb(255, 235, 160), rac.mark = rgb(90, 60, 40), rac.marks = 3;
    rac.len = 3.8f, rac.tall = 2.5f, rac.leg = 2.5f, rac.head = 2.7f, rac.snout = 1.2f, rac.ears = 2,
    rac.tail = 4;
    // lean shifts the whole figure sideways in pixels and does not tilt it. The pouch is drawn
    // after the beast so that it lies on top of the back.
    auto racoon = [rac](Image& f, int step, float lift, float lean) {
        Pen p = boss_pen(f, 3.3f, lean, -lift);
        draw_beast(p, rac, Facing::right, step, 4);
        // a coin pouch on its back
        p.ball(6.0f, 7.6f, 1.6f, 1.4f, ramp(rgb(170, 110, 60)));
        p.dot(5.6f, 7.0f, rgb(255, 220, 90), 0.6f);
        texture(f, 71, 0.08f);
    };
    // Steps 0 and 2 both have no gait bob, so the one-pixel lift alone moves the body while the
    // raised paws change over.
    save_strip(out, "boss_giantracoongold/", "Idle.png", 4, 60, 48,
               [racoon](Image& f, int i) { racoon(f, i % 2 == 0 ? 0 : 2, i % 2 == 0 ? 0 : 1, 0); });
    save_strip(out, "boss_giantracoongold/", "Jump.png", 6, 60, 48,
               [racoon](Image& f, int i) { racoon(f, i % 4, kLift[i] * 0.8f, 0); });
    save_strip(out, "boss_giantracoongold/", "Attack.png", 5, 60, 48, [racoon](Image& f, int i) {
        // The racoon draws back 3 pixels, lunges forward by up to 6 and settles at 2. The claw
        // arcs appear in the two forward frames and turn by 0.3 radians between them.
        static const float lean[5] = {0, -3, 4, 6, 2};
        racoon(f, 1, 0, lean[i]);
        if (i == 2 || i == 3) {
            // claw swipe
            for (int k = 0; k < 3; ++k)
                soft_arc(f, 44.0f, 24.0f + k * 4.0f, 12.0f, 1.6f, -1.2f + i * 0.3f, 0.4f + i * 0.3f,
                         Color{1, 1, 0.9f, 0.9f});
        }
    });

    // giant flame: 50 px frames
    out.png(kDir + "boss_giantflam/Idle.png",
            strip(
                6, 50, 56,
                [](Image& f, int i) {
                    Pen p = boss_pen(f, 3.1f);
                    draw_flame(p, rgb(245, 110, 40), rgb(255, 245, 170), Facing::down, i, 1.0f);
                    // Here the seed changes with the frame, so the specks flicker.
                    texture(f, 61 + static_cast<uint64_t>(i), 0.05f);
                    outline(f);
                    // embers rise off it, glowing, without an outline
                    for (int k = 0; k < 4; ++k) {
                        // Embers climb 5 pixels a frame and wrap to the bottom after 28. For i = 5
                        // and k = 1 the sum is 34, which leaves 6 and puts the ember at y = 24.
                        float y = 30.0f - std::fmod(i * 5.0f + k * 9.0f, 28.0f);
                        glow_disc(f, 8.0f + k * 11.0f + std::sin(i + k) * 2.0f, y, 1.6f, rgb(255, 200, 90),
                                  0.5f);
                    }
                },
                false),
            Review::actor);

    // blue samurai: 48 px frames
    HumanLook sam = samurai_boss();
    save_strip(out, "boss_giantbluesamurai/", "Idle.png", 4, 48, 58,
               [sam](Image& f, int i) { big_human(f, sam, 3.0f, 0, i % 2 == 0 ? 0.0f : 1.0f, 31); });
    save_strip(out, "boss_giantbluesamurai/", "Walk.png", 4, 48, 58,
               [sam](Image& f, int i) { big_human(f, sam, 3.0f, i, 0.0f, 31); });

    // giant ice spirit: 50 px frames
    save_strip(out, "boss_giantspirit/", "Idle.png", 6, 50, 54, [](Image& f, int i) {
        Pen p = boss_pen(f, 2.9f, 0.0f, 6.0f);
        draw_spirit(p, rgb(140, 210, 255), Facing::down, i, 1.45f);
        // Six frames of 60 degrees make a full turn. The three crystals stay 120 degrees apart on
        // an ellipse 6 units wide and 2.2 high to each side, which makes the circle look tilted.
        float a = i * kPi / 3.0f;
        for (int k = 0; k < 3; ++k) {
            float ang = a + k * 2.0f * kPi / 3.0f;
            p.ball(7.5f + std::cos(ang) * 6.0f, 7.0f + std::sin(ang) * 2.2f, 0.7f, 1.1f,
                   ramp(rgb(230, 250, 255)));
        }
    });

    // green squid: 76 px frames
    save_strip(out, "boss_squidgreen/", "Idle.png", 4, 76, 68,
               [](Image& f, int i) { squid(f, i / 4.0f, 1.0f, i % 2 == 0 ? 0.0f : -2.0f); });
    save_strip(out, "boss_squidgreen/", "Walk.png", 6, 76, 68, [](Image& f, int i) {
        // The sine gives one spread and one pull-in per cycle, but its absolute value lifts the
        // body twice. Frame 1 has reach about 1.06 and a rise of about 3.5 pixels; frames 0 and 3
        // are on the ground.
        squid(f, i / 6.0f, 0.8f + 0.3f * std::sin(i * kPi / 3.0f),
              -std::fabs(std::sin(i * kPi / 3.0f)) * 4.0f);
    });
    save_strip(out, "boss_squidgreen/", "Attack.png", 6, 76, 68, [](Image& f, int i) {
        // The tentacles pull in to 0.5, then shoot out to 1.5 in frame 3. The ring starts as they
        // spread, growing through radii 24, 29 and 34 while it fades.
        static const float reach[6] = {0.7f, 0.5f, 1.2f, 1.5f, 1.3f, 1.0f};
        squid(f, i / 6.0f, reach[i], 0.0f);
        if (i >= 2 && i <= 4)
            soft_ring(f, 38.0f, 60.0f, 14.0f + i * 5.0f, 3.0f, Color{0.7f, 1.0f, 0.8f, 0.8f - i * 0.12f});
    });

    // giant frog: 40 px frames
    save_strip(out, "boss_giantfrog/", "Idle.png", 4, 40, 40,
               [](Image& f, int i) { giant_frog(f, 0, 0, i % 2 == 0 ? 1.0f : 1.4f); });
    // The first and last frames sit in pose 0, matching the zero lift there; the four between use
    // the leaping pose.
    save_strip(out, "boss_giantfrog/", "Jump.png", 6, 40, 40,
               [](Image& f, int i) { giant_frog(f, i == 0 || i == 5 ? 0 : 1, kLift[i] * 0.6f, 0.0f); });
    save_strip(out, "boss_giantfrog/", "Charge.png", 5, 40, 40, [](Image& f, int i) {
        // The throat swells from 1.0 to 1.72 over the five frames, and the pink stroke from the
        // mouth is added in the last two.
        giant_frog(f, 0, 0, 1.0f + i * 0.18f);
        if (i >= 3) soft_stroke(f, {30, 22}, {39, 22 - (i - 3) * 2.0f}, 3.0f, Color{0.95f, 0.5f, 0.6f, 0.9f});
    });

    // red tengu: 82 px frames
    HumanLook ten = tengu();
    save_strip(out, "boss_tengured/", "Idle.png", 4, 82, 64, [ten](Image& f, int i) {
        big_human(f, ten, 3.6f, i % 2 == 0 ? 0 : 2, i % 2 == 0 ? 0.0f : -2.0f, 41);
    });
    save_strip(out, "boss_tengured/", "Walk.png", 4, 82, 64,
               [ten](Image& f, int i) { big_human(f, ten, 3.6f, i, 0.0f, 41); });
    save_strip(out, "boss_tengured/", "Attack.png", 6, 82, 64, [ten](Image& f, int i) {
        // Frames 0 and 1 wind up, with a rise of 3 pixels in frame 1. Step 4 begins in frame 2
        // together with the slash, whose progress is then 0, 0.5 and 1.
        big_human(f, ten, 3.6f, i < 2 ? 0 : 4, i == 1 ? -3.0f : 0.0f, 41);
        if (i >= 2 && i <= 4) slash_arc(f, (i - 2) / 2.0f, Color{0.8f, 0.95f, 1.0f});
    });

    // demon cyclops: 50 px frames
    HumanLook cy = demon_cyclops();
    save_strip(out, "boss_demoncyclop/", "Idle.png", 4, 50, 66,
               [cy](Image& f, int i) { big_human(f, cy, 3.8f, 0, i % 2 == 0 ? 0.0f : 1.0f, 51); });
    save_strip(out, "boss_demoncyclop/", "Walk.png", 4, 50, 66,
               [cy](Image& f, int i) { big_human(f, cy, 3.8f, i, 0.0f, 51); });
}

// ---- monkey king ---------------------------------------------------------

HumanLook monkey() {
    HumanLook l;
    l.skin = rgb(230, 180, 125);
    l.hair = rgb(190, 120, 45);
    l.hair_style = Hair::spiky;
    l.top = rgb(200, 50, 40);
    l.trim = rgb(250, 200, 70);
    l.bottom = rgb(230, 180, 60);
    l.shoes = rgb(90, 50, 30);
    l.hat = Hat::crown;
    l.cape = true;
    l.cape_color = rgb(250, 210, 80);
    l.tail = true;
    return l;
}

// The middle puff has radius 2.4 and the outer two 1.7. At 3 units apart the neighbours overlap,
// so they form one cloud. Adding k to the angle makes them bob one after another.
void cloud_puffs(Pen& p, float t, float y) {
    Ramp c = ramp(rgb(250, 250, 255));
    for (int k = 0; k < 5; ++k) {
        float x = 2.0f + k * 3.0f;
        float r = 2.4f - std::fabs(k - 2.0f) * 0.35f;
        p.ball(x, y + std::sin(t * 2 * kPi + k) * 0.4f, r, r * 0.75f, c);
    }
}

// The vertical part is cut to 0.45, so the ends follow a flat ellipse and the staff seems to spin
// in depth. Each 3-pixel cap starts one pixel before the end point to centre on it.
void staff(Image& f, float angle, float cx, float cy, float len) {
    float dx = std::cos(angle) * len, dy = std::sin(angle) * len * 0.45f;
    stroke(f, {cx - dx, cy - dy}, {cx + dx, cy + dy}, 2.0f, rgb(200, 50, 40));
    f.fill_rect(static_cast<int>(cx - dx) - 1, static_cast<int>(cy - dy) - 1, 3, 3, rgb(250, 210, 70));
    f.fill_rect(static_cast<int>(cx + dx) - 1, static_cast<int>(cy + dy) - 1, 3, 3, rgb(250, 210, 70));
}

// Draws frame i of one row into a 64 by 32 frame. At scale 2 the figure box is 32 pixels wide, so
// the offset of 16 centres it. The look is built anew on each call, so the spear given in the
// strike row does not carry over to other frames.
void monkey_frame(Image& f, int row, int i) {
    HumanLook l = monkey();
    float s = 2.0f;
    float t = static_cast<float>(i) / 8.0f;
    switch (row) {
        case 0: {  // idle
            Pen p(f, s, 16.0f, (i % 2 == 0) ? 1.0f : 2.0f);
            draw_human(p, l, Facing::down, 0);
            break;
        }
        case 1: {  // run
            Pen p(f, s, 16.0f, 1.0f);
            draw_human(p, l, Facing::right, i % 4);
            break;
        }
        case 2: {  // leap
            // The sine lifts the figure by about 5.7 pixels in frames 2 and 3. It would be back at
            // zero in frame 5, one past the end of the row.
            Pen p(f, s, 16.0f, 1.0f - std::sin(i * kPi / 5.0f) * 6.0f);
            draw_human(p, l, Facing::right, i % 2 == 0 ? 1 : 3);
            break;
        }
        case 3: {  // strike
            Pen p(f, s, 16.0f, 1.0f);
            l.weapon = Weapon::spear;
            draw_human(p, l, Facing::right, i < 2 ? 0 : 4);
            break;
        }
        case 4: {  // hurt
            Pen p(f, s, 16.0f + i, 1.0f);
            draw_human(p, l, Facing::down, 0);
            break;
        }
        case 5: {  // the spinning staff
            Pen p(f, s, 16.0f, 1.0f);
            draw_human(p, l, Facing::down, i % 2 == 0 ? 0 : 2);
            // The figure is outlined before the staff and ring are added, and the early return
            // skips the shared outline below, which would otherwise go round them as well.
            outline(f);
            float a = i * 2.0f * kPi / 8.0f;
            // The staff turns once every 8 frames. From frame 13 it also grows by 2 a frame,
            // reaching a half length of 28 in frame 16, which still fits the 32 pixels on either
            // side of the centre.
            staff(f, a, 32.0f, 18.0f, 20.0f + (i > 12 ? (i - 12) * 2.0f : 0.0f));
            if (i % 3 == 0) soft_ring(f, 32.0f, 18.0f, 20.0f, 2.0f, Color{1.0f, 0.9f, 0.5f, 0.6f});
            return;
        }
        default: {  // riding the cloud
            float rise = -std::sin(t * kPi) * 2.0f;
            // Monkey and cloud share the sideways drift of 0.6 pixels a frame and the same rise,
            // so they travel together. The cloud's pen sits 4 pixels lower, and the cloud is drawn
            // second so that it covers the feet.
            Pen p(f, s, 16.0f + i * 0.6f - 4.0f, rise - 3.0f);
            draw_human(p, l, Facing::right, 0);
            Pen c(f, s, 16.0f + i * 0.6f - 4.0f, rise + 1.0f);
            cloud_puffs(c, t, 14.5f);
            break;
        }
    }
    outline(f);
}

void write_monkey(AssetWriter& out) {
    // Frame counts for the rows, in the order of the cases in monkey_frame. The longest, 17, sets
    // the sheet width of 1088 pixels, so a longer row needs a wider sheet. Cells past the end of a
    // shorter row are not drawn.
    static const int kRowFrames[7] = {4, 8, 5, 6, 3, 17, 14};
    Image sheet(17 * 64, 7 * 32);
    for (int r = 0; r < 7; ++r)
        for (int i = 0; i < kRowFrames[r]; ++i) {
            // Each frame is painted on its own image and then copied, so effects drawn near an
            // edge stay out of the neighbouring cells.
            Image f(64, 32);
            monkey_frame(f, r, i);
            sheet.blit(f, i * 64, r * 32);
        }
    out.png("third_party/orvanel_monkey_king/monkey_king.png", sheet, Review::actor);
    Image face(48, 48);
    draw_portrait(face, monkey(), rgb(230, 170, 70));
    out.png(kDir + "face_monkey.png", face, Review::actor);
}

}  // namespace

void write_boss_sheets(AssetWriter& out) {
    write_bosses(out);
    write_monkey(out);
}

}  // namespace lomavia::art_gen
