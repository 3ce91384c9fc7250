#pragma once

#include <array>

#include "engine/backend/assets.h"
#include "engine/node.h"

namespace quill {

/// Sprays particles from its position, under gravity, as a plist file describes. A broken file gives no particles.
class ParticleSystem final : public Node {
public:
    explicit ParticleSystem(std::string_view plist);

    [[nodiscard]] std::size_t particle_count() const { return particles_.size(); }

    void draw(Canvas& canvas, const Affine& to_screen) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float start_size;
        float lifespan;
        float age = 0;
    };

    void update(float seconds);
    void emit();
    [[nodiscard]] float setting(std::string_view key) const;
    [[nodiscard]] float varied(std::string_view key, std::string_view variance) const;
    [[nodiscard]] std::array<float, 4> color_setting(const std::string& prefix) const;

    PropertyList settings_;
    const Picture* picture_ = nullptr;
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 0;  ///< particles due but not yet emitted
};

}  // namespace quill
