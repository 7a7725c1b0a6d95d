#pragma once

#include <concepts>
#include <utility>

namespace engine {

// The base of everything reference counted. Create with make<T>(), keep with Ref<T>.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() { ++references_; }
    void release();

    // Keeps the object alive at least until the end of the frame.
    void autorelease();

private:
    int references_ = 0;
};

// Drops the references taken by autorelease().
void drainAutoreleasePool();

// Holds one reference. Converts to and from a plain pointer, which holds none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// A new object that dies with its last Ref.
template <std::derived_from<Object> T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

// A new autoreleased object: it dies with the frame unless a parent or a Ref has taken it by then.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace engine
