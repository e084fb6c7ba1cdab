/*
 * Puts a player and a HUD into the tree of whichever base fixture is given, runs one frame and
 * then takes the inventory window from the HUD. Tests drive that window with key events, or write
 * the player's inventory directly and emit its changed signal so the slots catch up. Every posted
 * message is appended to one list, which tests clear when they need to count. The pointers kept
 * here own nothing.
 */
#pragma once
// A warrior of level 10 under a HUD, with helpers to press keys, make items
// and collect the messages posted.
#include <SDL.h>

#include <string>
#include <vector>

#include "game/actors/player.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/inventory_window.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia::test {

template <class Base = UiFixture>
class InventoryFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        // A skip in the base's SetUp only returns from that function, so this one has to stop by
        // itself.
        if (this->IsSkipped()) return;
        hero = this->add_player("Lan");
        hero->set_class("warrior");
        hero->level = 10;
        hero->recalc_stats(true);
        auto h = std::make_unique<Hud>();
        h->player = hero;
        hud = this->tree->root()->add_child(std::move(h));
        hud->fade_to(0.0, 0.0);
        this->game->message_posted.connect([this](const std::string& text) { messages.push_back(text); });
        this->step();
        window = hud->inventory;
        ASSERT_NE(window, nullptr);
    }

    // A key pressed in one frame and released in the next, as the window delivers it.
    void press_key(int scancode, int keycode) {
        for (bool down : {true, false}) {
            this->tree->begin_frame();
            this->tree->push_input(engine::InputEvent::key(scancode, down, false, keycode));
            this->step();
        }
    }
    void escape() { press_key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }
    void inventory_key() { press_key(SDL_SCANCODE_I, SDLK_i); }

    static ItemRecord item(ItemSlot slot, int rarity, double atk, int level = 1) {
        ItemRecord it;
        it.slot = slot;
        // A weapon starts as a sword, and two_handed is worked out from that kind; a test that
        // changes the kind afterwards must set two_handed itself.
        it.kind = slot == ItemSlot::weapon ? ItemKind::sword : default_kind(slot);
        it.two_handed = ItemDB::is_two_handed(it.kind);
        it.name = "Đồ thử";
        it.rarity = rarity;
        it.level = level;
        // The selling tests count on this price: two items sold bring 80 gold.
        it.value = 40;
        it.stats.set(Stat::atk, atk);
        return it;
    }
    Inventory& inv() { return *hero->inventory; }
    // Tops the bag up to count and leaves a fuller one as it is; the signal is sent once, after
    // the last item.
    void fill_bag(size_t count) {
        while (inv().items.size() < count) inv().items.push_back(item(ItemSlot::ring, 0, 1));
        inv().changed.emit();
    }

    FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
    InventoryWindow* window = nullptr;
    std::vector<std::string> messages;
};

}  // namespace lomavia::test
