#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace engine {

/// How particles are born and age. An effect file is JSON with these names as members; a range is `[from, to]` or one
/// number, a point is `[x, y]` and a colour is "#rrggbbaa".
struct ParticleEffect {
    struct Range {
        float from = 0;
        float to = 0;
    };

    /// A file that is missing or damaged is reported, and gives an effect without particles.
    static ParticleEffect load(std::string_view file);

    /// Without one, particles are soft round spots.
    Picture picture;
    int maxParticles = 100;
    /// Births per second.
    float rate = 0;
    /// Seconds for which particles are born; negative is for ever.
    float duration = -1;
    /// How far from the node's position, each way, they are born.
    Vec2 spread;
    Range life{1, 1};
    /// Degrees clockwise from straight up.
    Range direction;
    Range speed;
    Vec2 gravity;
    Range startSize{16, 16};
    Range endSize{16, 16};
    Color startColor;
    Color endColor{255, 255, 255, 0};
    bool additive = true;
};

class Particles : public Node {
public:
    explicit Particles(ParticleEffect effect) : effect_(std::move(effect)) {}
    explicit Particles(std::string_view file) : Particles(ParticleEffect::load(file)) {}

    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Moves on in one frame of every `frames` only, the same frames as every other node that does: for slow, soft
    /// motion, which looks no different at that rate and costs a fraction to draw.
    void setFrameInterval(int frames);

protected:
    void onEnter() override;
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float startSize = 0;
        float endSize = 0;
        float life = 0;
        float age = 0;
    };

    void advance(float seconds);
    Particle newParticle() const;

    ParticleEffect effect_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float birthsDue_ = 0;
    int frameInterval_ = 1;
};

} // namespace engine
