#pragma once
// A liveness token for objects that signals, timers and weak handles may
// outlive. An object holds a Lifetime member; anyone that must not call into
// the object after it is gone keeps the weak token and checks it first.
// Copying an object gives the copy a fresh life of its own.
#include <memory>

namespace engine {

class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    std::weak_ptr<const void> token() const { return token_; }

  private:
    std::shared_ptr<char> token_;
};

}  // namespace engine
