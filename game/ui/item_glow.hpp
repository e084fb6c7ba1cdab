#pragma once
// The animated rarity decoration of an item slot showing rarity 3 or more:
// glows, rays, comets, sparks, lightning, flames and at the top a rainbow
// cycle in the rarity's colour, richer with every step up the scale. A
// decorated slot carries two layers covering it exactly: one drawn behind
// the slot's own background (what spills outside it) and one in front (what
// moves over the icon). Neither catches the pointer.
//
//   slot->set_icon(icon);
//   ItemGlow::attach(*slot, &item);   // each time a slot is filled; null clears it
#include <string_view>

#include "engine/ui/control.hpp"

namespace lomavia {

struct ItemRecord;

class ItemGlow : public engine::Control {
  public:
    static constexpr std::string_view BACK_NAME = "ItemGlowBack";
    static constexpr std::string_view FRONT_NAME = "ItemGlowFront";
    static constexpr double SEED_RANGE = 10.0;

    // Replaces the slot's glow layers by those of `item`; an empty item or
    // one below the lowest glowing rarity leaves the slot without any.
    static void attach(engine::Control& slot, const ItemRecord* item);
    // The slot's layer in front or behind, or null.
    static ItemGlow* layer_of(const engine::Control& slot, bool back);

    ItemGlow(int rarity, bool back, double seed);

    int rarity() const { return rarity_; }
    bool back() const { return back_; }
    double seed() const { return seed_; }
    // Seconds of shown time since the layer was made.
    double time() const { return t_; }
    void set_time(double t) {
        t_ = t;
        queue_redraw();
    }

    // The parent learns here that a child draws behind it.
    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    void _draw_control(engine::Canvas& canvas) override;

  private:
    int rarity_ = 0;
    bool back_ = false;
    double seed_ = 0.0;
    double t_ = 0.0;
};

}  // namespace lomavia
