#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

/// Base of objects that are shared through RefPtr. Main thread only.
/// A copy starts with a count of its own, so these objects can also be held by value.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) noexcept {}
    RefCounted& operator=(const RefCounted&) noexcept { return *this; }
    virtual ~RefCounted() = default;

    int referenceCount() const { return references_; }

private:
    template <class>
    friend class RefPtr;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
};

/// Shares a RefCounted object. The count lives in the object, so a RefPtr can be made from any pointer to one that
/// is on the heap, `this` included (but not inside its constructor or destructor).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) requires std::convertible_to<U*, T*> : RefPtr(other.get())
    {}
    ~RefPtr()
    {
        if (object_)
            object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { *this = nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefPtr& a, T* b) { return a.object_ == b; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return !a.object_; }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}
