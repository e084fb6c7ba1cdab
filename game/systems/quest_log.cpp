#include "game/systems/quest_log.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"

namespace lomavia {

namespace {
constexpr std::array<std::string_view, 4> STATE_NAMES = {"available", "active", "ready", "finished"};
}

std::string_view QuestLog::state_name(QuestState state) {
    return STATE_NAMES[static_cast<size_t>(state)];
}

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
    index = static_cast<int>(std::clamp<int64_t>(Json::get_int(record, "index", 0), 0, CHAIN_LENGTH));
    progress = static_cast<int>(std::clamp<int64_t>(Json::get_int(record, "progress", 0), 0, 1'000'000));
    state = state_from_name(Json::get_text(record, "state", "available"));
    if (is_finished())
        state = QuestState::finished;
    else if (state == QuestState::finished)
        state = QuestState::available;
    changed.emit();
}

}  // namespace lomavia
