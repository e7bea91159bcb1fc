#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace engine {

/// Something that a Ref can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    std::shared_ptr<const bool> lifetime() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyRef(const std::type_info& type);
[[noreturn]] void throwEmptyRef(const char* name);

/// A checked handle: it reads empty once its target is gone, and using an empty one is a SceneError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), alive_(target.lifetime()) {}
    Ref(T* target) : target_(target), alive_(target ? target->lifetime() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throwEmptyRef(typeid(T*));
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A reference that the scene data must set. It knows its name, so that forgetting it is easy to trace.
template <class T>
class Required : public Ref<T> {
public:
    explicit Required(const char* name) : name_(name) {}
    Required(const Required&) = default;
    ~Required() = default;

    // Only the handle is copied, which is safe onto itself; the name stays.
    Required& operator=(const Required& other) { return point(other); } // NOLINT(bugprone-unhandled-self-assignment)
    template <class Target>
    requires std::convertible_to<Target, Ref<T>> Required& operator=(Target&& target) {
        return point(std::forward<Target>(target));
    }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!this->get()) throwEmptyRef(name_);
        return *this->get();
    }

private:
    Required& point(const Ref<T>& target) {
        Ref<T>::operator=(target);
        return *this;
    }

    const char* name_;
};

} // namespace engine
