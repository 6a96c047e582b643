#pragma once

#include <utility>

/// Declares the member `Name_` with `getName()` and `setName()`. An optional third argument is its starting value.
/// Use it in a public section; the section is public again afterwards.
#define Z708_PROPERTY(Type, ...) Z708_PROPERTY_WITH_VALUE(Type, __VA_ARGS__, )
#define Z708_PROPERTY_WITH_VALUE(Type, Name, ...)                                                                      \
protected:                                                                                                             \
    Type Name##_{__VA_ARGS__};                                                                                         \
                                                                                                                       \
public:                                                                                                                \
    const Type& get##Name() const                                                                                      \
    {                                                                                                                  \
        return Name##_;                                                                                                \
    }                                                                                                                  \
    void set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        Name##_ = std::move(value);                                                                                    \
    }
