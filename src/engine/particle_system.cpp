/*
 * Simulates and draws a spray of particles whose behaviour is looked up by key in a property list.
 * Each update moves the living particles, removes the expired ones and, until the duration is
 * over, emits new ones; draw blends colour and size along each particle's life. Positions are in
 * the node's own space, so particles already in flight move along with the node.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "engine/backend/canvas.h"
#include "engine/engine.h"

namespace quill {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kLargestSetting = 10000;

}  // namespace

ParticleSystem::ParticleSystem(std::string_view plist) : settings_(assets().property_list(plist)) {
    const auto texture = settings_.find("textureFileName");
    // Without a texture or a positive lifespan no update is scheduled, so there are no particles,
    // draw returns before it needs picture_, and update never divides by zero.
    if (texture == settings_.end() || setting("particleLifespan") <= 0) return;
    picture_ = &assets().picture(texture->second);
    every_frame(&ParticleSystem::update);
}

void ParticleSystem::update(float seconds) {
    const Vec2 gravity{setting("gravityx"), setting("gravityy")};
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    const float duration = setting("duration");  // negative: for ever
    // Once the duration is over nothing more is emitted, but updates go on until the last particle
    // has expired.
    if (duration >= 0 && age_ > duration) {
        if (particles_.empty()) unschedule(&ParticleSystem::update);
        return;
    }
    age_ += seconds;
    const float most = std::clamp(setting("maxParticles"), 0.0f, kMostParticles);
    // Fractions carry over to the next update: at most 30 particles with a lifespan of 2 make 15 a
    // second, so 0.1 seconds adds 1.5, of which one is emitted and 0.5 stays owed. The cap stops
    // the debt from piling up while the spray is full.
    owed_ = std::min(most, owed_ + seconds * most / setting("particleLifespan"));
    for (; owed_ >= 1 && static_cast<float>(particles_.size()) < most; --owed_) emit();
}

void ParticleSystem::emit() {
    const float angle = varied("angle", "angleVariance") * std::numbers::pi_v<float> / 180;
    particles_.push_back({
        .position = {varied("", "sourcePositionVariancex"), varied("", "sourcePositionVariancey")},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * varied("speed", "speedVariance"),
        .start_size = varied("startParticleSize", "startParticleSizeVariance"),
        .lifespan = varied("particleLifespan", "particleLifespanVariance"),
    });
}

void ParticleSystem::draw(Canvas& canvas, const Affine& to_screen) const {
    if (particles_.empty()) return;
    const auto start = color_setting("startColor");
    const auto finish = color_setting("finishColor");
    const float finish_size = setting("finishParticleSize");
    for (const Particle& particle : particles_) {
        // Variance can make a lifespan zero or negative; such a particle is skipped before the
        // division below.
        if (particle.age >= particle.lifespan) continue;
        const float life = particle.age / particle.lifespan;
        const auto channel = [&](std::size_t i) {
            // The fraction is cut off, not rounded: a channel going from 1 to 0 is 127 at half
            // life.
            return static_cast<std::uint8_t>(255 * std::clamp(std::lerp(start[i], finish[i], life), 0.0f, 1.0f));
        };
        const float radius = std::max(0.0f, std::lerp(particle.start_size, finish_size, life) / 2);
        const auto [x, y] = particle.position;
        // Fits the picture to a square around the particle, whatever the picture's proportions.
        const Affine place = Affine::stretch(picture_->size, {x - radius, y - radius, x + radius, y + radius});
        canvas.draw(*picture_, Rect::of(picture_->size), to_screen * place,
                    {channel(0), channel(1), channel(2), channel(3)});
    }
}

float ParticleSystem::setting(std::string_view key) const {
    const auto entry = settings_.find(key);
    const float value = entry == settings_.end() ? 0 : std::strtof(entry->second.c_str(), nullptr);
    // Absent, unreadable and non-finite values all become 0, and 50000 counts as 10000, so the
    // sums that use settings start from bounded numbers.
    return std::isfinite(value) ? std::clamp(value, -kLargestSetting, kLargestSetting) : 0;
}

float ParticleSystem::varied(std::string_view key, std::string_view variance) const {
    // A setting of 50 with a variance of 10 gives a value between 40 and 60.
    return setting(key) + setting(variance) * random_source().between(-1, 1);
}

std::array<float, 4> ParticleSystem::color_setting(const std::string& prefix) const {
    return {setting(prefix + "Red"), setting(prefix + "Green"), setting(prefix + "Blue"), setting(prefix + "Alpha")};
}

}  // namespace quill
