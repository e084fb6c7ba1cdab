/*
 * Walks the hero through a fixed chain of quest steps with three values: the step's index, the
 * kills counted for it and a state. Each step passes from available to active on accept, to ready
 * once enough kills are counted, and on to the next step on turn_in. The index is the authority on
 * whether the chain is done, and the state is kept in line with it both when a step is paid and
 * when a save is loaded. Changes to these values end with the changed signal.
 */
#include "game/systems/quest_log.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"
#include "game/data/npc_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/inventory.hpp"

namespace lomavia {

namespace {
// Must list the names in the order of QuestState, because both conversions treat the array
// position as the enum value. The texts are also what the save stores.
constexpr std::array<std::string_view, 4> STATE_NAMES = {"available", "active", "ready", "finished"};

// What current() answers once the chain is done.
const QuestStep NO_STEP{};

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}
}  // namespace

// The reference names the step at the index of the moment; one taken earlier doesn't follow when
// the index moves on.
const QuestStep& QuestLog::current() const {
    const QuestStep* step = QuestDB::step(index);
    return step ? *step : NO_STEP;
}

std::string_view QuestLog::giver() const {
    const QuestStep* step = QuestDB::step(index);
    return step ? QuestDB::giver(*step) : QuestDB::DEFAULT_GIVER;
}

std::string_view QuestLog::giver_name() const {
    return NpcDB::get_data(giver()).name;
}

std::string_view QuestLog::giver_where() const {
    return NpcDB::get_data(giver()).where;
}

void QuestLog::accept() {
    if (state != QuestState::available || is_finished()) return;
    state = QuestState::active;
    progress = 0;
    game().message(engine::format("Nhận nhiệm vụ: %s", {current().name}));
    changed.emit();
}

// Kills count only while the step is active, so those made before accepting or after the goal is
// reached are ignored. With a count of 5 and progress 4, the next matching kill gives 5 and makes
// the step ready.
void QuestLog::on_kill(std::string_view enemy_type) {
    if (state != QuestState::active || is_finished()) return;
    const QuestStep& step = current();
    if (!step.counts(enemy_type)) return;
    progress = std::min(progress + 1, step.count);
    if (progress >= step.count) {
        state = QuestState::ready;
        game().message("Hoàn thành \"" + std::string(step.name) + "\"" +
                       engine::format("! Quay về gặp %s.", {giver_name()}));
    }
    changed.emit();
}

// Expects the reward's slot to be set and the bag to have room; turn_in checks both before
// calling. The item is generated one level above the hero's.
void QuestLog::give_item(Player& hero, const QuestReward& reward) const {
    ItemRecord item = ItemDB::generate(hero.level + 1, reward.item_slot, hero.class_id, reward.item_rarity);
    const Rgba c = ItemDB::rarity_color(item);
    game().reward(engine::format("Nhận được [%s] %s", {ItemDB::rarity_name(item), item.name}),
                  engine::Color(c.r, c.g, c.b, c.a));
    // Moves the item away, so the name and colour have to be read for the message above.
    hero.inventory->add(std::move(item));
}

// Everything that can refuse the turn-in is tested before the first reward is given, so a refusal
// leaves the step ready and the hero can come back later.
bool QuestLog::turn_in(Player& hero) {
    if (state != QuestState::ready || is_finished()) return false;
    game().sfx("success");
    const QuestStep& step = current();
    // Bound to the step being paid. It still refers to that step after the index moves on, which
    // is why the experience below is the right amount.
    const QuestReward& r = step.reward;
    if (r.item_slot && hero.inventory->is_full()) {
        game().message("Túi đồ đầy — hãy bán bớt đồ rồi quay lại nhận thưởng.");
        return false;
    }
    if (r.item_slot) give_item(hero, r);
    if (r.gold) hero.add_gold(r.gold);
    hero.hp_potions += r.hp_potions;
    hero.mp_potions += r.mp_potions;
    if (r.soul_stones) {
        hero.companions->soul_stones += r.soul_stones;
        hero.companions->changed.emit();
    }
    // Builds one summary line from the amounts above zero. The item is absent because give_item
    // announces it itself, and a reward of only an item gives no summary.
    std::vector<std::string> parts;
    if (r.exp) parts.push_back(engine::format("+%d EXP", {r.exp}));
    if (r.gold) parts.push_back(engine::format("+%d vàng", {r.gold}));
    if (r.soul_stones) parts.push_back(engine::format("+%d Hồn Thạch", {r.soul_stones}));
    // Both potion kinds are added up here: 2 health and 3 mana potions show as "+5 bình".
    if (r.hp_potions + r.mp_potions)
        parts.push_back(engine::format("+%d bình", {r.hp_potions + r.mp_potions}));
    if (!parts.empty()) game().reward(engine::format("Hoàn thành %s: %s", {step.name, join(parts)}));
    // The log moves on before the experience: a level-up saves the game, and
    // that save must not hold the paid step as still waiting to be turned in.
    ++index;
    progress = 0;
    state = is_finished() ? QuestState::finished : QuestState::available;
    if (r.exp) hero.gain_exp(r.exp);
    changed.emit();
    return true;
}

// Unlike the summary in turn_in, this lists the two potion kinds apart and names the item by slot
// and rarity, since the item itself is generated only when the step is paid.
std::string QuestLog::reward_text() const {
    if (is_finished()) return {};
    const QuestReward& r = current().reward;
    std::vector<std::string> parts;
    if (r.exp) parts.push_back(engine::format("%d EXP", {r.exp}));
    if (r.gold) parts.push_back(engine::format("%d vàng", {r.gold}));
    if (r.hp_potions) parts.push_back(engine::format("%d bình máu", {r.hp_potions}));
    if (r.mp_potions) parts.push_back(engine::format("%d bình mana", {r.mp_potions}));
    if (r.soul_stones) parts.push_back(engine::format("%d Hồn Thạch", {r.soul_stones}));
    if (r.item_slot)
        parts.push_back(engine::format(
            "%s (%s)", {ItemDB::slot_name(*r.item_slot), ItemDB::rarity_record(r.item_rarity).name}));
    return join(parts);
}

std::string_view QuestLog::state_name(QuestState state) {
    return STATE_NAMES[static_cast<size_t>(state)];
}

// The reverse of state_name: the position of the matching text is cast back to the enum.
QuestState QuestLog::state_from_name(std::string_view name) {
    for (size_t i = 0; i < STATE_NAMES.size(); ++i)
        if (STATE_NAMES[i] == name) return static_cast<QuestState>(i);
    return QuestState::available;
}

nlohmann::json QuestLog::to_save() const {
    return {{"index", index}, {"progress", progress}, {"state", std::string(state_name(state))}};
}

void QuestLog::load_save(const nlohmann::json& record) {
    using engine::Json;
    // Clamped as a 64-bit number before narrowing, so a huge saved value can't wrap to a
    // valid-looking index. The upper bound itself is allowed and means the chain is done.
    index = static_cast<int>(std::clamp<int64_t>(Json::get_int(record, "index", 0), 0, CHAIN_LENGTH));
    progress = static_cast<int>(std::clamp<int64_t>(Json::get_int(record, "progress", 0), 0, 1'000'000));
    state = state_from_name(Json::get_text(record, "state", "available"));
    // Makes the state agree with the index. An index at the chain's end forces finished, and a
    // saved "finished" with steps still left becomes available, so the next step can be accepted.
    if (is_finished())
        state = QuestState::finished;
    else if (state == QuestState::finished)
        state = QuestState::available;
    changed.emit();
}

}  // namespace lomavia
