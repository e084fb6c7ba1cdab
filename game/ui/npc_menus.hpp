#pragma once
// The service NPCs' menus in the dialogue box: the potion seller's and the
// smith's shop, the potion seller's cooking, the smith's charm, the guild
// master's hired allies, the pet keeper's eggs and mounts, the tailor's
// free dyes, the teleporter's chapters, the astrologer's martial soul,
// class advancement, extra talent roll and peerless trial, and a line of
// their own for the envoy and the villagers. The quest givers' menu is
// QuestDialog's.
//
//   NpcMenus::open(*hud, hero, npc.data);
#include <array>
#include <string>
#include <string_view>

namespace lomavia {

class Hud;
class Player;
struct NpcRecord;

class NpcMenus {
  public:
    NpcMenus() = delete;

    struct TailorColor {
        std::string_view name;
        std::string_view hex;
    };
    static const std::array<TailorColor, 10> TAILOR_COLORS;

    static constexpr std::string_view FAREWELL = "Tạm biệt";

    // The menu of the NPC's role; a farewell only for a role without one.
    static void open(Hud& hud, Player& hero, const NpcRecord& npc);

    // The steps behind the options, reached by their callbacks.
    static void potion_seller(Hud& hud, Player& hero, const NpcRecord& npc);
    static void cook_menu(Hud& hud, Player& hero, const NpcRecord& npc);
    // Eats the dish when the fish are there; else false with what is missing.
    static bool cook(Player& hero, std::string_view dish_id);
    static void guild_master(Hud& hud, Player& hero, const NpcRecord& npc);
    static void ally_menu(Hud& hud, Player& hero, const NpcRecord& npc);
    static void smith(Hud& hud, Player& hero, const NpcRecord& npc);
    static void buy_charm(Player& hero);
    static void pet_keeper(Hud& hud, Player& hero, const NpcRecord& npc);
    static void buy_egg(Player& hero);
    static void mount_shop(Hud& hud, Player& hero, const NpcRecord& npc);
    // Buys the mount when not owned (false, with its message, on too low a
    // level or too little gold), then gets off and chooses it.
    static bool buy_mount(Player& hero, std::string_view mount_id);
    static void tailor(Hud& hud, Player& hero, const NpcRecord& npc);
    // part: "body" or "hair".
    static void tailor_palette(Hud& hud, Player& hero, const NpcRecord& npc, std::string_view part);
    static void tailor_pick(Player& hero, std::string_view part, std::string_view hex);
    static void teleport_menu(Hud& hud, Player& hero, const NpcRecord& npc);
    // False (with the level message) while the chapter is above the hero.
    static bool teleport(Player& hero, int chapter);

    static void astrologer(Hud& hud, Player& hero, const NpcRecord& npc);
    // False (with its message) when a re-awakening finds too little gold.
    static bool awaken_soul(Player& hero);
    // False (with the reason posted) when the roll cannot be bought.
    static bool buy_talent_roll(Player& hero);
    static void advancement(Hud& hud, Player& hero, const NpcRecord& npc);
    static void peerless(Hud& hud, Player& hero, const NpcRecord& npc);

  private:
    static std::string random_line(const NpcRecord& npc);
};

}  // namespace lomavia
