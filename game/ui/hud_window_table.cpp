// The HUD's windows by their field: each built window is made here.
#include <memory>
#include <string_view>

#include "game/ui/achievement_window.hpp"
#include "game/ui/bestiary_window.hpp"
#include "game/ui/challenge_window.hpp"
#include "game/ui/daily_window.hpp"
#include "game/ui/forge_window.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/guild_window.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/pet_window.hpp"
#include "game/ui/rank_window.hpp"
#include "game/ui/season_window.hpp"
#include "game/ui/skill_window.hpp"
#include "game/ui/soul_window.hpp"
#include "game/ui/world_map_window.hpp"

namespace lomavia {

namespace {

// Each instance has the same signature whatever window it makes, so its address fits
// WindowMaker::make. Window must derive from GameWindow and need no constructor arguments.
template <class Window>
std::unique_ptr<GameWindow> made() {
    return std::make_unique<Window>();
}

// Ties a field of Hud::WINDOWS to the function that makes its window. The spelling must match that
// table exactly, or make_window() finds nothing for the field.
struct WindowMaker {
    std::string_view field;
    std::unique_ptr<GameWindow> (*make)();
};

// clang-format off
constexpr WindowMaker MAKERS[] = {
    {.field = "challenges",   .make = made<ChallengeWindow>},
    {.field = "pets",         .make = made<PetWindow>},
    {.field = "souls",        .make = made<SoulWindow>},
    {.field = "guild",        .make = made<GuildWindow>},
    {.field = "world_map",    .make = made<WorldMapWindow>},
    {.field = "achievements", .make = made<AchievementWindow>},
    {.field = "forge",        .make = made<ForgeWindow>},
    {.field = "daily_window", .make = made<DailyWindow>},
    {.field = "skill_window", .make = made<SkillWindow>},
    {.field = "bestiary",     .make = made<BestiaryWindow>},
    {.field = "season_window", .make = made<SeasonWindow>},
    {.field = "rank_window",  .make = made<RankWindow>},
};
// clang-format on

}  // namespace

// Searches the table in order and makes a new window on each call, which the caller then owns. For
// "forge" it returns a fresh ForgeWindow, still without its player, which Hud::build_windows()
// sets afterwards.
std::unique_ptr<GameWindow> Hud::make_window(std::string_view field) const {
    for (const WindowMaker& maker : MAKERS)
        if (maker.field == field) return maker.make();
    // Not an error: build_windows() skips a null and leaves that field out of its map.
    return nullptr;
}

}  // namespace lomavia
