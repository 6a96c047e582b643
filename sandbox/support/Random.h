#pragma once

#include <random>
#include <vector>

namespace sandbox {

/// Seeded chance. It avoids the standard distributions, so that a seed deals the same cards with every library.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }

    void shuffle(std::vector<int>& values)
    {
        for (int i = static_cast<int>(values.size()) - 1; i > 0; --i)
            std::swap(values[i], values[between(0, i)]);
    }

private:
    std::mt19937 engine_;
};

} // namespace sandbox
