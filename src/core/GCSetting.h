#pragma once

#include "base/Property.h"
#include "base/Singleton.h"

/// Display and sound switches that last for one run.
class GCSetting : public Singleton<GCSetting> {
public:
    static constexpr int kScreenSd = 1;
    static constexpr int kScreenHd = 2;
    static constexpr int kScreenFullHd = 3;

    Z708_PROPERTY(bool, Sound, true)
    Z708_PROPERTY(bool, Vib, true)
    Z708_PROPERTY(bool, Music, true)
    Z708_PROPERTY(int, ScreenMode, kScreenSd)
};
