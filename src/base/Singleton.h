#pragma once

namespace detail {
void registerSingleton(void (*destroy)());
}

/// Gives T a `getInstance()` that makes the one T on first use and keeps it for the whole run.
/// A T with a private constructor befriends `Singleton<T>`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance()
    {
        if (!instance_) {
            instance_ = new T;
            detail::registerSingleton([] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return instance_;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

/// Destroys every singleton, newest first, so that the next test starts from a fresh program.
void resetSingletons();
