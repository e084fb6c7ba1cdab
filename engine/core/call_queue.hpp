#pragma once
// First-in first-out queue of deferred calls. The scene tree owns one and
// runs it after each frame's updates; calls queued while it runs run in the
// same flush, after the ones already queued.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class CallQueue {
  public:
    CallQueue() = default;
    CallQueue(const CallQueue&) = delete;
    CallQueue& operator=(const CallQueue&) = delete;
    ~CallQueue();

    void push(std::function<void()> call);
    // Runs queued calls until the queue is empty. A call that keeps queueing
    // itself is cut off after `max_rounds` rounds; the rest wait for the next
    // flush. Returns the number of calls run.
    size_t flush(int max_rounds = 64);
    size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }

    // The queue of the running scene tree (the most recently made live one),
    // used by deferred signal connections; nullptr when there is none.
    static CallQueue* main();
    static void set_main(CallQueue* queue);

  private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace engine
