/*
 * Reads particle effects from JSON, keeps them by file name, and runs and draws them. A node
 * starts a named timer on entering the stage, and each tick of it calls `advance`, which adds,
 * moves and removes particles. `draw` changes nothing: it works out size and colour from the age
 * that the last tick left.
 */
#include "engine/nodes/Particles.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr int kMostParticles = 5000;
constexpr std::string_view kTimer = "particles";

void readRange(const JsonReader& in, ParticleEffect::Range& range)
{
    // `[2, 5]` gives its two elements. A lone 3 has no elements, so both ends fall back to 3, and
    // without the member the range keeps its defaults.
    range = {in.at(0).asFloat(in.asFloat(range.from)), in.at(1).asFloat(in.asFloat(range.to))};
}

Vec2 readPoint(const JsonReader& in)
{
    return {in.at(0).asFloat(), in.at(1).asFloat()};
}

float pick(ParticleEffect::Range range)
{
    return randomFloat(range.from, range.to);
}

Picture softSpot()
{
    constexpr int kSide = 32;
    constexpr float kRadius = (kSide - 1) / 2.F;
    Image image{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Light falls evenly from 1 at the centre to 0 at the radius and is then squared for a
            // soft rim: halfway out, 0.5 gives an alpha of 63.
            const float light = std::max(0.F, 1 - (Vec2(x, y) - Vec2(kRadius, kRadius)).length() / kRadius);
            image.pixels.push_back(colors::kWhite.withAlpha(static_cast<std::uint8_t>(255 * light * light)));
        }
    }
    return Picture::fromImage(std::move(image));
}

ParticleEffect readEffect(std::string_view file)
{
    ParticleEffect effect;
    const auto text = Files::getInstance()->read(file);
    const JsonDocument in(text.value_or(""));
    // Only a file that was read but holds no JSON object is logged as damaged. Either way the
    // default rate of 0 is returned, so nothing is born.
    if (!in.isObject()) {
        if (text)
            logs::error("Particle effect \"{}\" is damaged", file);
        reportMissing(AssetKind::Animation, file);
        return effect;
    }
    effect.picture = in["picture"].asString();
    effect.maxParticles = std::clamp(in["maxParticles"].asInt(effect.maxParticles), 0, kMostParticles);
    in.read("rate", effect.rate);
    in.read("duration", effect.duration);
    in.read("additive", effect.additive);
    effect.spread = readPoint(in["spread"]);
    effect.gravity = readPoint(in["gravity"]);
    readRange(in["life"], effect.life);
    readRange(in["direction"], effect.direction);
    readRange(in["speed"], effect.speed);
    readRange(in["startSize"], effect.startSize);
    readRange(in["endSize"], effect.endSize);
    effect.startColor = Color::parse(in["startColor"].asString()).value_or(effect.startColor);
    effect.endColor = Color::parse(in["endColor"].asString()).value_or(effect.endColor);
    return effect;
}

struct ParticleEffects : Singleton<ParticleEffects> {
    std::map<std::string, ParticleEffect, std::less<>> byFile;
};

} // namespace

ParticleEffect ParticleEffect::load(std::string_view file)
{
    auto& known = ParticleEffects::getInstance()->byFile;
    auto found = known.find(file);
    // Each file is read once. A failed one is kept too, so it is reported once and not tried
    // again.
    if (found == known.end())
        found = known.emplace(file, readEffect(file)).first;
    return found->second;
}

void Particles::onEnter()
{
    setCoveredInParts(true);
    if (effect_.picture.empty())
        effect_.picture = softSpot();
    everyFewFrames(kTimer, frameInterval_, [this](float seconds) { advance(seconds); });
}

void Particles::setFrameInterval(int frames)
{
    frameInterval_ = frames;
    // Before entering there is no timer, and `onEnter` will use the stored interval. A timer that
    // stopped because the effect had ended must not be started again here.
    if (hasTimer(kTimer))
        everyFewFrames(kTimer, frameInterval_, [this](float seconds) { advance(seconds); });
}

Particles::Particle Particles::newParticle() const
{
    const Vec2 spread = effect_.spread;
    return {.position = {randomFloat(-spread.x, spread.x), randomFloat(-spread.y, spread.y)},
            .velocity = Transform::of({}, pick(effect_.direction)).apply(Vec2(0, 1)) * pick(effect_.speed),
            .startSize = pick(effect_.startSize),
            .endSize = pick(effect_.endSize),
            .life = pick(effect_.life)};
}

void Particles::advance(float seconds)
{
    age_ += seconds;
    const bool emitting = effect_.rate > 0 && (effect_.duration < 0 || age_ <= effect_.duration);
    // Fractions carry over: at 30 a second and 60 ticks a second, each tick adds 0.5 and every
    // second one bears a particle. The cap is the number of free places, so births missed while
    // the node is full do not pile up and burst out later.
    if (emitting)
        birthsDue_ =
            std::min(birthsDue_ + effect_.rate * seconds, static_cast<float>(effect_.maxParticles - particleCount()));
    for (; birthsDue_ >= 1; --birthsDue_)
        particles_.push_back(newParticle());

    // Checked before the dead are removed, so the tick that removes the last particle still asks
    // for the redraw that wipes it off. The timer stops one tick later.
    if (!particles_.empty())
        invalidate();
    else if (!emitting)
        stopTimer(kTimer);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += effect_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Runs after ageing, so a particle with a life of 0 is gone before `draw` could divide by it,
    // and the `t` there stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::draw(Canvas& canvas)
{
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const Size size = Size(1, 1) * mix(particle.startSize, particle.endSize, t);
        canvas.drawPicture(effect_.picture, {particle.position - size.center(), size},
                           {.color = mix(effect_.startColor, effect_.endColor, t), .additive = effect_.additive});
    }
}

} // namespace engine
