/*
 * Builds the dialogs of the NPC roles and carries out what is picked in them. The role selects a
 * menu function, which gathers options and passes them to the HUD's dialog; each working option
 * wraps its step in `later`, so hero and HUD are looked up again at the moment of the choice. Menu
 * texts are a snapshot from when the dialog was built, so the buying and travelling functions test
 * their conditions themselves before they change anything. Menus meant to stay in use call
 * themselves again from their own callbacks, which also refreshes the figures they show.
 */
#include "game/ui/npc_menus.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/ally.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_traits.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/combat/soul_apparition.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/map_db.hpp"
#include "game/data/mount_db.hpp"
#include "game/data/npc_db.hpp"
#include "game/data/talent_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/forge_window.hpp"
#include "game/ui/hud.hpp"

namespace lomavia {

namespace {

constexpr engine::Color CHARM_REWARD_COLOR{1.0f, 0.85f, 0.4f};
constexpr engine::Color SPIRIT_TINT{1.0f, 0.9f, 0.5f};
// The rises are subtracted from the hero's y, because y grows downward.
constexpr float SPIRIT_RISE = 10.0f;
constexpr float SPIRIT_SCALE = 2.0f;
constexpr float SOUL_POPUP_RISE = 46.0f;
constexpr double SOUL_SHAKE = 4.0;

int percent(double fraction) {
    // Rounding matters because fractions are inexact: 0.29 * 100.0 comes out just below 29, and a
    // plain cast would show 28.
    return static_cast<int>(std::lround(fraction * 100.0));
}

using Step = std::function<void(Hud&, Player&, const NpcRecord&)>;

// The smith's ways into the forge, each opening it in its mode.
struct ForgeEntry {
    std::string_view label;
    std::string_view mode;
};
constexpr ForgeEntry FORGE_ENTRIES[] = {
    {.label = "Cường hóa", .mode = "enhance"}, {.label = "Nâng phẩm cấp", .mode = "rarity"},
    {.label = "Luyện hóa", .mode = "temper"},  {.label = "Khảm / ghép ngọc", .mode = "socket"},
    {.label = "Tẩy luyện", .mode = "refine"},  {.label = "Nung đồ không cần thiết", .mode = "smelt"},
};

// A callback that runs `step` only while the HUD and the hero still exist:
// a menu can outlive neither.
std::function<void()> later(Hud& hud, Player& hero, const NpcRecord& npc, Step step) {
    // The references turn null once their node is freed, and the step is then skipped. The NPC
    // record is captured by value, so the callback does not rely on the caller's reference staying
    // valid until the player chooses.
    return [hud_ref = engine::NodeRef<Hud>(&hud), hero_ref = engine::NodeRef<Player>(&hero), npc,
            step = std::move(step)] {
        Hud* h = hud_ref.get();
        Player* p = hero_ref.get();
        if (h && p) step(*h, *p, npc);
    };
}

void show(Hud& hud, const NpcRecord& npc, const std::string& text, std::vector<DialogOption> options) {
    // The single way from the menus to the dialog. The dialog pointer is used unchecked, so the
    // HUD must have its dialog before a menu is opened.
    hud.dialog->show_dialog(std::string(npc.name), text, std::move(options));
}

DialogOption farewell() {
    // The empty callback means that choosing this option runs no step; "Thôi", "Xong" and "Để sau"
    // are built the same way.
    return {std::string(NpcMenus::FAREWELL), {}};
}

// An option that opens a window of the HUD's row; only windows that are built
// get one.
void add_window_option(std::vector<DialogOption>& options, Hud& hud, Player& hero, const NpcRecord& npc,
                       std::string label, std::string_view field) {
    if (!hud.window(field)) return;
    // The window name is copied into a string because the callback runs long after this call and
    // must not depend on the caller's view. The window is opened by name at that time, with no
    // pointer kept.
    options.push_back({std::move(label),
                       later(hud, hero, npc, [field = std::string(field)](Hud& h, Player&, const NpcRecord&) {
                           h.open_window(field);
                       })});
}

DialogOption trade(Hud& hud, Player& hero, const NpcRecord& npc) {
    return {"Mua bán", later(hud, hero, npc, [](Hud& h, Player&, const NpcRecord& n) {
                // The NPC's role is what tells the shop which seller it is, so the potion seller
                // and the smith can share this one option.
                h.open_shop(n.role, std::string(n.name));
            })};
}

}  // namespace

// The hex values carry no leading "#" and are stored on the hero exactly as written here. The
// array size is part of the type: a further colour needs a larger number here and in the
// declaration, while a size above the number of rows would add nameless, empty options to the
// palette.
const std::array<NpcMenus::TailorColor, 10> NpcMenus::TAILOR_COLORS = {{
    {.name = "Đỏ", .hex = "c0392b"},
    {.name = "Lam", .hex = "2e6fd8"},
    {.name = "Lục", .hex = "2f9e5a"},
    {.name = "Tím", .hex = "8e44ad"},
    {.name = "Vàng", .hex = "d4a017"},
    {.name = "Đen", .hex = "2b2b33"},
    {.name = "Trắng", .hex = "e8e8ee"},
    {.name = "Hồng", .hex = "e05c9c"},
    {.name = "Cam", .hex = "e67e22"},
    {.name = "Bạc", .hex = "9aa4b1"},
}};

std::string NpcMenus::random_line(const NpcRecord& npc) {
    // An NPC without lines gives an empty text, and no pick is made from an empty list.
    if (npc.lines.empty()) return {};
    return std::string(engine::global_rng().pick(npc.lines));
}

// Maps the role to its menu. A role that matches none of the early returns still gets a dialog
// with a random line and a farewell, so a new role works without a branch here; "challenge" takes
// this path too and merely adds one option.
void NpcMenus::open(Hud& hud, Player& hero, const NpcRecord& npc) {
    const std::string_view role = npc.role;
    if (role == "shop_potion") return potion_seller(hud, hero, npc);
    if (role == "shop_gear") return smith(hud, hero, npc);
    if (role == "pet_shop") return pet_keeper(hud, hero, npc);
    if (role == "tailor") return tailor(hud, hero, npc);
    if (role == "travel") return teleport_menu(hud, hero, npc);
    if (role == "astrologer") return astrologer(hud, hero, npc);
    if (role == "guild") return guild_master(hud, hero, npc);
    std::vector<DialogOption> options;
    if (role == "challenge") add_window_option(options, hud, hero, npc, "Xem thử thách", "challenges");
    options.push_back(farewell());
    show(hud, npc, random_line(npc), std::move(options));
}

void NpcMenus::potion_seller(Hud& hud, Player& hero, const NpcRecord& npc) {
    // cook_menu has the signature of a step, so it is passed as it is and replaces this dialog's
    // content when chosen.
    show(hud, npc, random_line(npc),
         {trade(hud, hero, npc), {"Nấu ăn", later(hud, hero, npc, cook_menu)}, farewell()});
}

void NpcMenus::cook_menu(Hud& hud, Player& hero, const NpcRecord& npc) {
    std::string held;
    for (const FishRecord& fish : FishingDB::FISH) {
        // Fish the hero has none of are left out, so holding 3 of one kind and 2 of another gives
        // "3 A, 2 B"; with none at all, a hint on how to fish takes the list's place.
        const int64_t n = HeroMaterials::count_in(hero.materials.fish, fish.id);
        if (n <= 0) continue;
        if (!held.empty()) held += ", ";
        held += engine::format("%d %s", {n, fish.name});
    }
    if (held.empty()) held = "chưa có — đứng cạnh hồ nước rồi nhấn E để câu.";
    std::vector<DialogOption> options;
    for (const DishRecord& dish : FishingDB::DISHES) {
        // The mark only informs: a dish that lacks fish can still be chosen, and the choice then
        // ends in the message from `cook` that names what is needed.
        const std::string missing = FishingDB::can_cook(hero.ledger(), dish.id) ? "" : "[Thiếu] ";
        options.push_back(
            {missing + engine::format("%s (%s)", {dish.name, FishingDB::needs_text(dish.id)}),
             later(hud, hero, npc, [id = dish.id](Hud&, Player& p, const NpcRecord&) { cook(p, id); })});
    }
    options.push_back(farewell());
    show(hud, npc,
         "Đem cá tới đây ta nấu cho! Món ăn tăng sức mạnh một lúc (chỉ 1 món cùng lúc).\nCá trong túi: " +
             held,
         std::move(options));
}

bool NpcMenus::cook(Player& hero, std::string_view dish_id) {
    // Asked again although the menu already did, since marked dishes are selectable and the fish
    // may have changed after the menu was built. hero.eat is reached only when this passes.
    if (!FishingDB::can_cook(hero.ledger(), dish_id)) {
        game().message(engine::format("Thiếu cá: cần %s. Câu cá ở hồ (đứng cạnh nước, nhấn E).",
                                      {FishingDB::needs_text(dish_id)}));
        return false;
    }
    hero.eat(dish_id);
    return true;
}

void NpcMenus::guild_master(Hud& hud, Player& hero, const NpcRecord& npc) {
    std::vector<DialogOption> options;
    add_window_option(options, hud, hero, npc, "Mở Bang hội", "guild");
    options.push_back({"Thuê đồng đội", later(hud, hero, npc, ally_menu)});
    options.push_back(farewell());
    show(hud, npc, random_line(npc), std::move(options));
}

void NpcMenus::ally_menu(Hud& hud, Player& hero, const NpcRecord& npc) {
    // The price is worked out from the hero's level at the time the menu opens. The 15 minutes are
    // plain text, so a change to the hiring time has to be made here as well.
    std::string text = engine::format("Thuê một hiệp sĩ của bang đi cùng 15 phút — giá %d vàng.",
                                      {Ally::hire_price(hero.level)}) +
                       "\nĐồng đội tự đánh mục tiêu của bạn, mạnh theo sức mạnh của bạn.";
    // Time left is in seconds and whole minutes are shown, rounded down: 754 seconds read as 12
    // minutes, and the last minute reads as 0.
    if (const Ally* ally = hero.ally())
        text += engine::format("\nĐang có: %s (còn %d phút).",
                               {ally->data().name, static_cast<int64_t>(std::floor(ally->time_left / 60.0))});
    std::vector<DialogOption> options;
    for (const AllyClass& cls : Ally::CLASSES)
        options.push_back(
            {std::string(cls.name), later(hud, hero, npc, [id = cls.id](Hud&, Player& p, const NpcRecord&) {
                 // An empty string from hire_ally means success; otherwise it is the reason for
                 // the refusal, shown to the player as it is.
                 if (const std::string why = p.hire_ally(id); !why.empty()) game().message(why);
             })});
    options.push_back({"Thôi", {}});
    show(hud, npc, text, std::move(options));
}

void NpcMenus::smith(Hud& hud, Player& hero, const NpcRecord& npc) {
    std::vector<DialogOption> options{trade(hud, hero, npc)};
    // Without a forge window the smith offers only trade, the charm and the farewell. The
    // callbacks below rely on a window that was found here still being there when they run.
    if (hud.window("forge")) {
        for (const ForgeEntry& entry : FORGE_ENTRIES)
            options.push_back({std::string(entry.label),
                               later(hud, hero, npc, [mode = entry.mode](Hud& h, Player&, const NpcRecord&) {
                                   // The cast is unchecked: whatever window is registered as
                                   // "forge" must be a ForgeWindow.
                                   auto* forge = static_cast<ForgeWindow*>(h.window("forge"));
                                   // Closing comes first, because the forge is one of the HUD's
                                   // windows and would otherwise be closed right after it opened.
                                   h.close_windows();
                                   forge->open(mode);
                               })});
    }
    options.push_back({engine::format("Mua Bùa Tất Thành (%d vàng)", {ItemDB::CHARM_PRICE}),
                       later(hud, hero, npc, [](Hud&, Player& h, const NpcRecord&) { buy_charm(h); })});
    options.push_back(farewell());
    show(hud, npc, random_line(npc), std::move(options));
}

void NpcMenus::buy_charm(Player& hero) {
    // Having exactly the price is enough. The test precedes the subtraction, so a purchase cannot
    // take the gold below zero, and a refusal changes nothing.
    if (hero.gold < ItemDB::CHARM_PRICE) {
        game().message(engine::format("Cần %d vàng.", {ItemDB::CHARM_PRICE}));
        return;
    }
    hero.gold -= ItemDB::CHARM_PRICE;
    ++hero.materials.charm;
    game().sfx("coin", 0.0);
    // Reads the count after the increment, so the message includes the charm just bought: going
    // from 2 to 3 shows 3.
    game().reward(engine::format("Mua 1 Bùa Tất Thành (có %d)", {hero.materials.charm}), CHARM_REWARD_COLOR);
}

void NpcMenus::pet_keeper(Hud& hud, Player& hero, const NpcRecord& npc) {
    // Gold and eggs are read as the dialog is built, which is why a purchase has to build it anew
    // to show the right numbers.
    const std::string text = random_line(npc) + "\n\n" +
                             engine::format("Trứng Thú: %d vàng. Bạn đang có %d vàng và %d trứng.",
                                            {CompanionDB::EGG_PRICE, hero.gold, hero.companions->eggs});
    std::vector<DialogOption> options({{"Mua 1 trứng", later(hud, hero, npc,
                                                             [](Hud& h, Player& p, const NpcRecord& n) {
                                                                 // The menu comes back whether or not the egg was
                                                                 // bought, so several can be bought in a row. Each
                                                                 // return also picks the greeting line again.
                                                                 buy_egg(p);
                                                                 pet_keeper(h, p, n);
                                                             })},
                                       {"Thú cưỡi", later(hud, hero, npc, mount_shop)}});
    add_window_option(options, hud, hero, npc, "Xem thú sủng", "pets");
    options.push_back(farewell());
    show(hud, npc, text, std::move(options));
}

void NpcMenus::buy_egg(Player& hero) {
    if (hero.gold < CompanionDB::EGG_PRICE) {
        game().message(engine::format("Không đủ vàng (cần %d).", {CompanionDB::EGG_PRICE}));
        return;
    }
    hero.gold -= CompanionDB::EGG_PRICE;
    ++hero.companions->eggs;
    // Sent after both gold and eggs are updated, so listeners that read them see the finished
    // purchase.
    hero.companions->changed.emit();
    game().message("Đã mua Trứng Thú. Mở bảng Thú sủng (P) để ấp.");
}

void NpcMenus::mount_shop(Hud& hud, Player& hero, const NpcRecord& npc) {
    std::vector<DialogOption> options;
    for (std::string_view id : MountDB::ORDER) {
        const MountRecord* mount = MountDB::get(id);
        // An id in the display order that has no record is skipped, not shown as an empty option.
        if (!mount) continue;
        const bool owned = std::find(hero.mounts.begin(), hero.mounts.end(), id) != hero.mounts.end();
        // Three states: not owned shows price and level, owned and selected shows "đang dùng",
        // owned but not selected shows "chọn". The same option buys or selects, as buy_mount
        // decides from ownership.
        const std::string state = !owned ? engine::format("%d vàng, Lv%d", {mount->price, mount->level})
                                  : hero.mount_id == id ? std::string("đang dùng")
                                                        : std::string("chọn");
        options.push_back(
            {engine::format("%s +%d%% tốc độ — %s", {mount->name, percent(mount->speed), state}),
             later(hud, hero, npc, [id](Hud& h, Player& p, const NpcRecord& n) {
                 // Only a success reopens the shop, with the new states; after a refusal the
                 // player is left with the message.
                 if (buy_mount(p, id)) mount_shop(h, p, n);
             })});
    }
    options.push_back(farewell());
    show(hud, npc, "Thú cưỡi giúp chạy nhanh hơn. Nhấn Z để lên / xuống; đánh hoặc trúng đòn sẽ tự xuống.",
         std::move(options));
}

// Buys the mount if needed and then makes it the selected one. An owned mount skips the level and
// gold tests, so switching between mounts is free. Returns true when the mount ends up selected,
// false when it is unknown or refused, in which case the hero is unchanged.
bool NpcMenus::buy_mount(Player& hero, std::string_view mount_id) {
    const MountRecord* mount = MountDB::get(mount_id);
    if (!mount) return false;
    if (std::find(hero.mounts.begin(), hero.mounts.end(), mount_id) == hero.mounts.end()) {
        if (hero.level < mount->level) {
            game().message(engine::format("Cần cấp %d để cưỡi %s.", {mount->level, mount->name}));
            return false;
        }
        if (hero.gold < mount->price) {
            game().message(engine::format("Cần %d vàng.", {mount->price}));
            return false;
        }
        hero.gold -= mount->price;
        hero.mounts.emplace_back(mount_id);
        game().message(engine::format("Đã mua %s! Nhấn Z để cưỡi.", {mount->name}));
        game().sfx("powerup", 0.0);
    }
    // The hero gets off while the old mount id is still set; only then is the id replaced.
    // Selecting a mount therefore also ends a ride in progress.
    hero.dismount();
    hero.mount_id = std::string(mount_id);
    return true;
}

void NpcMenus::tailor(Hud& hud, Player& hero, const NpcRecord& npc) {
    // Turns a part name into a step that opens its palette. The part is held as a view, which
    // stays valid because both callers below pass string literals.
    const auto palette = [](std::string_view part) {
        return [part](Hud& h, Player& p, const NpcRecord& n) { tailor_palette(h, p, n, part); };
    };
    show(hud, npc, "Ta nhuộm áo và tóc miễn phí cho hiệp sĩ của làng. Chọn đi!",
         {{"Đổi màu áo", later(hud, hero, npc, palette("body"))},
          {"Đổi màu tóc", later(hud, hero, npc, palette("hair"))},
          {"Về mặc định", later(hud, hero, npc,
                                [](Hud&, Player& p, const NpcRecord&) {
                                    // Removes the choices for both parts at once. The motor may be
                                    // null; the stored colours are then cleared without an
                                    // immediate redraw of the look.
                                    p.look_colors.clear();
                                    if (HeroMotor* motor = p.motor()) motor->apply_look_colors();
                                })},
          farewell()});
}

// The palette stays open after each pick, so colours can be tried until "Xong".
void NpcMenus::tailor_palette(Hud& hud, Player& hero, const NpcRecord& npc, std::string_view part) {
    std::vector<DialogOption> options;
    for (const TailorColor& colour : TAILOR_COLORS)
        options.push_back(
            {std::string(colour.name),
             later(hud, hero, npc, [part, hex = colour.hex](Hud& h, Player& p, const NpcRecord& n) {
                 // The pick is applied before the palette is rebuilt, and `part` is handed on so
                 // the next round still colours the same thing.
                 tailor_pick(p, part, hex);
                 tailor_palette(h, p, n, part);
             })});
    options.push_back({"Xong", {}});
    // Any part other than "body" is titled as hair, so a third part would need its own wording
    // here.
    show(hud, npc, engine::format("Chọn màu %s:", {part == "body" ? "áo" : "tóc"}), std::move(options));
}

void NpcMenus::tailor_pick(Player& hero, std::string_view part, std::string_view hex) {
    // One entry per part: a later pick overwrites the earlier one. The colour must be stored
    // before apply_look_colors, which is given no colour and has to find it on the hero.
    hero.look_colors[std::string(part)] = std::string(hex);
    if (HeroMotor* motor = hero.motor()) motor->apply_look_colors();
    game().sfx("item", 0.0);
}

void NpcMenus::teleport_menu(Hud& hud, Player& hero, const NpcRecord& npc) {
    std::vector<DialogOption> options;
    for (const ChapterDef& ch : MapDB::CHAPTERS) {
        // Locked chapters stay in the list, so the player can see the level they need; `teleport`
        // is what turns the choice down. A hero of exactly the chapter's level is let in.
        const std::string lock = hero.level < ch.level ? "[Khóa] " : "";
        options.push_back({lock + engine::format("Ch.%d %s (Lv%d)", {ch.chapter, ch.name, ch.level}),
                           later(hud, hero, npc, [number = ch.chapter](Hud&, Player& p, const NpcRecord&) {
                               teleport(p, number);
                           })});
    }
    options.push_back(farewell());
    show(hud, npc, random_line(npc), std::move(options));
}

bool NpcMenus::teleport(Player& hero, int chapter) {
    const ChapterDef* ch = MapDB::chapter(chapter);
    // An unknown chapter fails without a message, unlike a level that is too low.
    if (!ch) return false;
    if (hero.level < ch->level) {
        game().message(engine::format("Cần đạt cấp %d để tới Chương %d.", {ch->level, ch->chapter}));
        return false;
    }
    // Sound and effect come before the map change, because the effect is placed by the hero's
    // position on the map being left.
    game().sfx("spirit", 0.0);
    SpriteFX::spawn(hero.position + engine::Vector2{0.0f, -SPIRIT_RISE}, "spirit", SPIRIT_SCALE, 0.0f,
                    SPIRIT_TINT);
    game().change_map(std::string(ch->map), std::string(ch->portal));
    return true;
}

void NpcMenus::astrologer(Hud& hud, Player& hero, const NpcRecord& npc) {
    const std::string text =
        "Các vì sao cho ta biết... ngươi sinh ra để vượt lên giới hạn.\n\n" +
        engine::format("Đá Chuyên Tinh: %d  •  Ma Thạch Tinh Không: %d  •  Thiên phú: %d  •  Tinh Hoa: %d",
                       {hero.materials.refine_stone, hero.materials.star_crystal,
                        static_cast<int64_t>(hero.talents.size()), hero.talent_essence});
    std::vector<DialogOption> options;
    // This is where the minimum level is enforced: awaken_soul does not test it, so another caller
    // would have to do so first. An empty soul id means none has been awakened yet, and the label
    // then names no price.
    if (hero.level >= CompanionDB::SOUL_MIN_LEVEL) {
        const std::string label =
            hero.companions->soul.empty()
                ? std::string("Thức tỉnh Võ hồn")
                : engine::format("Thức tỉnh lại Võ hồn (%d vàng)", {CompanionDB::SOUL_REROLL_GOLD});
        options.push_back(
            {label, later(hud, hero, npc, [](Hud&, Player& p, const NpcRecord&) { awaken_soul(p); })});
    }
    options.push_back(
        {engine::format("Chuyển chức (%d/%d)", {hero.advancement, ClassAdvancement::MAX_ADVANCEMENT}),
         later(hud, hero, npc, advancement)});
    add_window_option(options, hud, hero, npc, "Chuyên tinh pháp thuật", "skill_window");
    // Extra talent rolls are offered from the first advancement on.
    if (hero.advancement >= 1)
        options.push_back(
            {engine::format("Ngộ Đạo — thêm 1 lượt Thiên phú (%d Đá Chuyên Tinh, %d vàng)",
                            {TalentDB::EXTRA_ROLL_STONES, TalentDB::EXTRA_ROLL_GOLD}),
             later(hud, hero, npc, [](Hud&, Player& p, const NpcRecord&) { buy_talent_roll(p); })});
    // Shown only between reaching the required advancement and becoming peerless; the challenge
    // menu itself does not repeat these tests.
    if (hero.advancement >= AbyssDB::PEERLESS_ADVANCEMENT && !hero.is_peerless())
        options.push_back({"⚔ Thử Thách Vô Song", later(hud, hero, npc, peerless)});
    options.push_back(farewell());
    show(hud, npc, text, std::move(options));
}

// A re-awakening changes the species and the chosen soul skill but keeps
// the stars and tier the soul has grown; the first awakening is free.
bool NpcMenus::awaken_soul(Player& hero) {
    CompanionState& companions = *hero.companions;
    // Only a hero who already has a soul pays, and a lack of gold leaves before anything is
    // changed.
    if (!companions.soul.empty()) {
        if (hero.gold < CompanionDB::SOUL_REROLL_GOLD) {
            game().message(engine::format("Cần %d vàng để thức tỉnh lại.", {CompanionDB::SOUL_REROLL_GOLD}));
            return false;
        }
        hero.gold -= CompanionDB::SOUL_REROLL_GOLD;
    }
    // Saved before the new awakening and written back after it, so they survive whatever that call
    // does to them. The lower bound serves the first awakening: 0 stars become 1, while 3 stay 3.
    const int stars = std::max(1, companions.soul_star);
    const int tier = companions.soul_tier;
    companions.awaken_soul();
    companions.soul_star = stars;
    companions.soul_tier = tier;
    // Sent only once stars and tier are back in place, so listeners do not get this signal with
    // half-restored values.
    companions.changed.emit();
    // The record may be missing; the raw soul id and white then stand in for name and colour, and
    // the awakening still counts.
    const SoulRecord* soul = CompanionDB::soul(companions.soul);
    const std::string name = soul ? std::string(soul->name) : companions.soul;
    const engine::Color colour =
        soul ? engine::Color(soul->color.r, soul->color.g, soul->color.b, soul->color.a)
             : engine::Color::white();
    SoulApparition::spawn(hero.get_global_position(), companions.soul);
    game().popup(hero.position + engine::Vector2{0.0f, -SOUL_POPUP_RISE}, "VÕ HỒN: " + name, colour, true);
    // The key's name is looked up at this moment, so the hint names the key now set for the soul
    // skill.
    game().message(engine::format("Võ hồn thức tỉnh: %s! Nhấn %s để dùng Hồn Kỹ.",
                                  {name, Game::key_name(game().main_key("soul_skill"))}));
    game().shake(SOUL_SHAKE);
    return true;
}

bool NpcMenus::buy_talent_roll(Player& hero) {
    // As with hiring, an empty answer means success and other text is the reason to show. Cost and
    // conditions are handled entirely by HeroTraits.
    if (const std::string why = HeroTraits::buy_talent_roll(hero); !why.empty()) {
        game().message(why);
        return false;
    }
    game().sfx("powerup", 0.0);
    // Only a roll that was really bought triggers a save; a refusal has returned above.
    game().save_game();
    return true;
}

void NpcMenus::advancement(Hud& hud, Player& hero, const NpcRecord& npc) {
    // Must come before `next` is formed, so that requirements, title and level cap are not asked
    // for a step beyond the maximum.
    if (hero.advancement >= ClassAdvancement::MAX_ADVANCEMENT) {
        show(hud, npc,
             engine::format("Ngươi đã là %s — cảnh giới cao nhất mà các vì sao cho phép.", {hero.title()}),
             {farewell()});
        return;
    }
    // All that follows describes the step to come: at advancement 2 the requirements, the new
    // title and the new level cap are those of 3.
    const int next = hero.advancement + 1;
    const CostDict needs = ClassAdvancement::advance_requirements(next);
    // The stat bonus is a fraction and goes through `percent`, so 0.15 shows as 15; the crit bonus
    // is already in percentage points and is only rounded, so 5.0 shows as 5. The talent roll and
    // the 10 skill points are written into the text and do not follow the data.
    std::string text =
        engine::format("Hiện tại: %s (giới hạn cấp %d)\n", {hero.title(), hero.level_cap()}) +
        engine::format("Chuyển chức thành: %s\n\n", {ClassAdvancement::title(hero.class_id, next)}) +
        engine::format("Yêu cầu: cấp %d • vượt Thí Luyện tầng %d • %d vàng\n",
                       {needs.level, needs.trial_floor, needs.gold}) +
        engine::format(
            "Phần thưởng: +%d%% Tấn công/HP/MP/Phòng thủ, +%d%% Chí mạng, áo choàng mới, 1 lượt "
            "Thiên phú, +10 điểm kỹ năng, giới hạn cấp %d.",
            {percent(ClassAdvancement::ADVANCE_STAT_BONUS),
             static_cast<int>(std::lround(ClassAdvancement::ADVANCE_CRIT_BONUS)),
             ClassAdvancement::level_cap(next)});
    // An empty blocker means the hero may advance. Otherwise its text is added below the
    // requirements, and the dialog offers no way to advance.
    if (const std::string blocker = hero.advance_blocker(); !blocker.empty()) {
        show(hud, npc, text + "\n\n✘ " + blocker, {farewell()});
        return;
    }
    show(hud, npc, text + "\n\n✔ Ngươi đã sẵn sàng.",
         {{"Chuyển chức", later(hud, hero, npc, [](Hud&, Player& p, const NpcRecord&) { p.advance(); })},
          {"Để sau", {}}});
}

void NpcMenus::peerless(Hud& hud, Player& hero, const NpcRecord& npc) {
    // The description of the waves is fixed text and has to be kept in step with the challenge by
    // hand, whereas the rewards are filled in from AbyssDB. As above, stats are fractions turned
    // into percent, and crit is only rounded.
    const std::string text =
        std::string(
            "Thập chuyển đã thành. Thử Thách Vô Song: 4 đợt quái Lv340 (sức mạnh x25), Ma Vương và "
            "Thương Long, kèm Bất Tử Hồn, Uyên Hỏa, Phong Ấn và Lời Nguyền.\n\n") +
        engine::format(
            "Vượt qua: danh hiệu %s, Tấn công/HP/MP/Phòng thủ +%d%%, +%d chí mạng, +%d điểm kỹ năng, "
            "+%d điểm thuộc tính, %d lượt Thiên phú và mở cấp Vô Song.",
            {AbyssDB::PEERLESS_TITLE, percent(AbyssDB::PEERLESS_STAT_MULT),
             static_cast<int>(std::lround(AbyssDB::PEERLESS_CRIT)), AbyssDB::PEERLESS_SKILL_POINTS,
             AbyssDB::PEERLESS_ATTR_POINTS, AbyssDB::PEERLESS_TALENT_ROLLS});
    show(hud, npc, text,
         {{"Khiêu chiến", later(hud, hero, npc,
                                [](Hud&, Player&, const NpcRecord&) {
                                    // The challenge is built when the player accepts, not when the
                                    // menu opens, and is handed over through the signal; starting
                                    // it is up to whoever listens.
                                    game().challenge_requested.emit(AbyssDB::build_peerless());
                                })},
          {"Để sau", {}}});
}

}  // namespace lomavia
