#pragma once
// A map exit: when the living hero walks into its 20 x 20 px square it asks
// the game for the change of map. It ignores everything in its first 0.6 s,
// and only entering counts, so a hero standing in it must step out and in.
#include <string>

#include "engine/physics/area.hpp"
#include "engine/render/color.hpp"
#include "game/actors/nameplate_source.hpp"

namespace lomavia {

class Portal : public engine::Area, public NameplateSource {
  public:
    static constexpr double ARM_TIME = 0.6;
    static constexpr float HALF_SIZE = 10.0f;
    static constexpr engine::LayerBits HERO_LAYER = 2;
    static constexpr engine::Color PLATE_COLOR{0.65f, 0.85f, 1.0f};
    static constexpr double PLATE_OFFSET = 26.0;

    Portal();

    std::string portal_id;
    std::string target_map;
    std::string target_portal;  // empty: the target map's spawn point
    std::string label;

    // Nameplate protocol.
    std::string plate_text() const override { return "➜ " + label; }
    engine::Color plate_color() const override { return PLATE_COLOR; }
    double plate_offset() const override { return PLATE_OFFSET; }

    double age() const { return age_; }

    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void on_body_entered(engine::NodeRef<engine::Node> body);

    double age_ = 0.0;
    bool connected_ = false;
};

}  // namespace lomavia
