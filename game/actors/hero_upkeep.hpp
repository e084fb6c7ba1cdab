#pragma once
// What the hero keeps besides its class and skills: the mount it rides
// (faster walking that attacks, casts and blows end), the dish it has eaten
// (a timed stat bonus), and the ally it has hired.
//
// Owned by the Player; the mount shop, the cook's menu and the hire menu
// call it through the hero.
//
//   hero.toggle_mount();
//   hero.eat("grilled_carp");
//   std::string why = hero.hire_ally("archer");
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"

namespace engine {
class Node;
}

namespace lomavia {

class Ally;
class Player;

class HeroUpkeep {
  public:
    static constexpr float MOUNT_SMOKE_SCALE = 0.7f;

    explicit HeroUpkeep(Player& hero) : hero_(hero) {}

    // Rides the chosen, owned mount, or gets off; without one only the shop's reminder.
    void toggle_mount();
    void dismount();
    // Takes the dish's fish and replaces any dish still active; the menu
    // checked first that the fish are there.
    void eat(std::string_view dish_id);
    // Empty on success, else the reason; a current ally is dismissed.
    std::string hire_ally(std::string_view class_id);
    // The hired ally, none once it has left or been dismissed.
    Ally* ally() const;

  private:
    void mount();

    Player& hero_;
    engine::NodeRef<engine::Node> ally_;
};

}  // namespace lomavia
