#pragma once
// Weak handle to a node (or any object with `lifetime()` and `id()`):
// resolves to the object while it lives and to nullptr once it is freed.
// Code outside the scene tree keeps these instead of raw pointers.
#include <cstdint>
#include <memory>

namespace engine {

using NodeId = uint64_t;

template <class T>
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(T* object)  // NOLINT: implicit on purpose, `NodeRef<Enemy> r = enemy;`
        : ptr_(object) {
        if (object) {
            life_ = object->lifetime().token();
            id_ = object->id();
        }
    }
    template <class U>
    NodeRef(const NodeRef<U>& other)  // NOLINT: upcast
        : ptr_(other.get_unchecked()), life_(other.token()), id_(other.id()) {}

    bool is_valid() const { return ptr_ != nullptr && !life_.expired(); }
    explicit operator bool() const { return is_valid(); }
    T* get() const { return is_valid() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    NodeId id() const { return id_; }
    void reset() { *this = NodeRef(); }

    // The handle viewed as a derived type; an empty handle when the object is
    // gone or is not a U.
    template <class U>
    NodeRef<U> cast() const {
        return NodeRef<U>(dynamic_cast<U*>(get()));
    }

    bool operator==(const NodeRef& other) const { return id_ == other.id_; }

    // For conversions between handle types only.
    T* get_unchecked() const { return ptr_; }
    const std::weak_ptr<const void>& token() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
    NodeId id_ = 0;
};

}  // namespace engine
