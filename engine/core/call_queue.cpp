/*
 * Runs deferred calls in batches, one batch per round, and holds the main queue's pointer, which a
 * queue clears on destruction if it is the one registered.
 */
#include "engine/core/call_queue.hpp"

#include <utility>

namespace engine {

namespace {
CallQueue* g_main_queue = nullptr;
}

CallQueue::~CallQueue() {
    if (g_main_queue == this) g_main_queue = nullptr;
}

void CallQueue::push(std::function<void()> call) {
    if (call) calls_.push_back(std::move(call));
}

size_t CallQueue::flush(int max_rounds) {
    size_t ran = 0;
    std::vector<std::function<void()>> batch;
    for (int round = 0; round < max_rounds && !calls_.empty(); ++round) {
        batch.clear();
        // Swapping first lets a running call push without disturbing the loop below.
        batch.swap(calls_);
        for (auto& call : batch) {
            call();
            ++ran;
        }
    }
    return ran;
}

CallQueue* CallQueue::main() {
    return g_main_queue;
}
void CallQueue::set_main(CallQueue* queue) {
    g_main_queue = queue;
}

}  // namespace engine
