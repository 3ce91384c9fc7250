/*
 * Wraps sprites, sounds, a tap bounce and particle bursts in single calls built on the common
 * helpers.
 */
#include "shell/utilities.h"

#include "common/sound.h"
#include "common/sprites.h"
#include "engine/particle_system.h"

namespace quill {

Sprite* createSprite(Node& parent, std::string_view picture, Vec2 at, unsigned z, float scale_x, float scale_y) {
    Sprite* sprite = add_sprite(parent, picture, at, static_cast<int>(z));
    sprite->set_scale(scale_x, scale_y);
    return sprite;
}

void TapSound() {
    play("TapButton.mp3");
}

void playSound(std::string_view sound) {
    play(sound);
}

void TapEffect(Node& node) {
    // Stopping ends looping actions as well, and nothing here starts them again after the bounce.
    node.stop_actions();
    node.run(bounce(1.1f, 1, 0.2f));
}

void setParticle(Node& parent, Vec2 at, bool phase_complete) {
    playSound(phase_complete ? "PARTICLE.mp3" : "particle 1.mp3");
    const char* plist = phase_complete ? "PhaseCompleteParticle.plist" : "Tool_Completion_Particle.plist";
    // The parent takes ownership of the particle system, and add returns it so that it can be
    // placed.
    parent.add(std::make_unique<ParticleSystem>(plist), 1000)->set_position(at);
}

}  // namespace quill
