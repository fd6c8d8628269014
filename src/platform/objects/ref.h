#pragma once
#include <memory>

namespace rumbler {

// A weak handle to an object or component. It never dangles: once its target has been
// destroyed (at the end of the frame Destroy was called in), get() answers nullptr.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    template <class U>
    Ref(const Ref<U>& other) : target_(other.weak()) {}
    // From a raw pointer to a live object or component (uses its shared ownership).
    Ref(T* target) {
        if (target) target_ = std::static_pointer_cast<T>(target->shared_from_this());
    }

    T* get() const { return target_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !target_.expired(); }
    bool expired() const { return target_.expired(); }
    void reset() { target_.reset(); }
    const std::weak_ptr<T>& weak() const { return target_; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

  private:
    std::weak_ptr<T> target_;
};

}  // namespace rumbler
