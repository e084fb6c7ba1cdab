#pragma once
// A headless game with a real hero and its frame, an actors layer for fake
// enemies and an effects layer where shots, zones and effects land; the
// hero stands at (100, 100) with plain stats so hits are sure and sized.
#include <memory>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/actors/hero_motor.hpp"
#include "tests/game/combat/combat_fakes.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia::test {

class HeroCombatFixture : public GameFixture {
  protected:
    engine::Rng rng{5};
    FakePlayer* hero = nullptr;
    engine::CanvasItem* actors = nullptr;
    engine::CanvasItem* fx = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        start(true);
        engine::set_global_rng(&rng);
        hero = add_player();
        actors = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Actors"));
        fx = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        game->fx_layer = fx;
        hero->position = {100.0f, 100.0f};
        use_class("warrior");
    }
    void TearDown() override {
        engine::set_global_rng(nullptr);
        GameFixture::TearDown();
    }

    // The class with plain stats: a sure, never critical hit of about 100
    // and a full tank of mana.
    void use_class(const char* id) {
        hero->set_class(id);
        hero->stats = StatBlock{};
        hero->stats[Stat::atk] = 100.0;
        hero->stats[Stat::accuracy] = 100.0;
        hero->stats[Stat::attack_speed] = 1.0;
        hero->stats[Stat::cast_speed] = 1.0;
        hero->stats[Stat::max_hp] = 1000.0;
        hero->stats[Stat::max_mp] = 500.0;
        hero->hp = 1000.0;
        hero->mp = 500.0;
    }
    FakeEnemy* enemy_at(engine::Vector2 offset) {
        return actors->add_child(std::make_unique<FakeEnemy>(hero->position + offset));
    }
    HeroMotor& motor() { return *hero->motor(); }
    // What landed on the effects layer, of one kind.
    template <class T>
    std::vector<T*> effects() const {
        std::vector<T*> out;
        for (engine::Node* c : fx->get_children())
            if (auto* e = dynamic_cast<T*>(c)) out.push_back(e);
        return out;
    }
};

}  // namespace lomavia::test
