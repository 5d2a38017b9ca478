/*
 * Emits, moves and draws the particles of one recipe. Each update() first lets emit() add the
 * births that have fallen due, then ages and moves the particles, the new ones included, and drops
 * the dead. draw() changes nothing: it works out fading, growth, sway and spin from a particle's
 * age alone. The particle list stays sorted by texture throughout, so insertions and removals must
 * keep its order.
 */
#include "engine/nodes/particle_system.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/nodes/particle_recipe.h"

namespace engine {
namespace {

/// No file can flood the frame, whatever it asks for.
constexpr std::size_t kMostParticles = 1000;
constexpr double kSwayRadiansASecond = 4;

double drawFrom(ParticleRecipe::Spread spread) {
    if (spread.variance == 0) return spread.middle;
    return spread.middle + spread.variance * Engine::current().effectsRandom().real(-1, 1);
}

// The choices must not be empty, or the range would run from 0 to -1.
int drawIndex(const auto& choices) {
    return Engine::current().effectsRandom().integer(0, static_cast<int>(choices.size()) - 1);
}

/// 0..1: how strongly a particle shows when `spent` of its life has passed.
double strength(const ParticleRecipe& recipe, double spent) {
    // A fade of zero length never passes its comparison, so nothing is divided by zero. With a
    // fadeOut of 0.3, a particle that has spent 0.85 of its life shows at 0.15 / 0.3 = 0.5.
    const double rising = spent < recipe.fadeIn ? spent / recipe.fadeIn : 1;
    const double falling = 1 - spent < recipe.fadeOut ? (1 - spent) / recipe.fadeOut : 1;
    return std::clamp(recipe.opacity * std::min(rising, falling), 0.0, 1.0);
}

}  // namespace

// Each initialiser reads the member before it, so the three must stay declared in this order.
ParticleSystem::ParticleSystem(std::string file)
    : file_(std::move(file)),
      recipe_(std::make_unique<ParticleRecipe>(ParticleRecipe::load(file_))),
      duration_(recipe_->duration) {}

// Defined here because the unique_ptr needs the complete ParticleRecipe to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::reset() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
}

void ParticleSystem::update() {
    if (emitting_) emit();
    // Strong drag stops a particle within a frame, but must not turn it back.
    const double keptSpeed = std::max(1 - recipe_->drag * kFrameSeconds, 0.0);
    for (Particle& particle : particles_) {
        particle.age += kFrameSeconds;
        particle.velocity = particle.velocity * keptSpeed + recipe_->gravity * kFrameSeconds;
        particle.position += particle.velocity * kFrameSeconds;
    }
    // Whatever is left has a life above its age, and so above zero, which lets draw() divide by it
    // even if a variance gave some particle a negative life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removesItself_ && !emitting_ && particles_.empty()) remove();
}

void ParticleSystem::emit() {
    const bool ends = duration_ >= 0 && elapsed_ + kFrameSeconds >= duration_;
    // The last frame counts only for the part of it that lies within the duration.
    owed_ += recipe_->rate * (ends ? duration_ - elapsed_ : kFrameSeconds);
    elapsed_ += kFrameSeconds;
    emitting_ = !ends;

    const Vec2 birthplace = toScreen().origin;
    // Fractions carry over: at 0.4 births a frame, the debt grows to 0.4, 0.8 and 1.2, so the
    // third frame bears one particle and keeps 0.2.
    for (; owed_ >= 1 && particles_.size() < kMostParticles; --owed_) {
        // Kept in order of texture, since a renderer draws each run of one picture in one batch.
        const Particle born = spawn(birthplace);
        particles_.insert(std::ranges::upper_bound(particles_, born.texture, {}, &Particle::texture), born);
    }
    // Births held back by the limit are forgotten, or they would burst out once there was room.
    owed_ = std::min(owed_, 1.0);
}

ParticleSystem::Particle ParticleSystem::spawn(Vec2 birthplace) const {
    const ParticleRecipe& recipe = *recipe_;
    const double heading = toRadians(drawFrom(recipe.angle));
    return {.position = {drawFrom(recipe.x), drawFrom(recipe.y)},
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * drawFrom(recipe.speed),
            .birthplace = birthplace,
            .age = 0,
            .life = drawFrom(recipe.life),
            .size = drawFrom(recipe.size),
            .rotation = drawFrom(recipe.rotation),
            .spin = drawFrom(recipe.spin),
            .swayPhase = drawFrom({0, std::numbers::pi}),
            .texture = drawIndex(recipe.textures),
            .color = recipe.colors[drawIndex(recipe.colors)]};
}

void ParticleSystem::draw(const Painter& painter) const {
    Painter fromBirthplace = painter;
    for (const Particle& particle : particles_) {
        const Picture& texture = *recipe_->textures[particle.texture];
        // pose() divides by the width.
        if (texture.size.width == 0) continue;
        const double spent = particle.age / particle.life;
        // Only the origin is replaced, so the emitter's present scale and rotation still apply to
        // particles left behind.
        if (!grouped_) fromBirthplace.toScreen.origin = particle.birthplace;
        fromBirthplace.picture({&texture, Rect::of(texture.size)}, pose(particle, texture.size),
                               particle.color, static_cast<int>(strength(*recipe_, spent) * opacity()));
    }
}

Affine ParticleSystem::pose(const Particle& particle, Size texture) const {
    const double width = particle.size * std::lerp(1.0, recipe_->growth, particle.age / particle.life);
    const double sway = recipe_->sway * std::sin(particle.swayPhase + kSwayRadiansASecond * particle.age);
    double rotation = particle.rotation + particle.spin * particle.age;
    // Dividing by toRadians(1) turns radians into degrees. Sway is not part of the velocity, so it
    // does not tilt the particle.
    if (recipe_->alignToMotion)
        rotation -= std::atan2(particle.velocity.y, particle.velocity.x) / toRadians(1);
    return Affine::placing(particle.position + Vec2{sway, 0}, width / texture.width, rotation,
                           texture.centre());
}

}  // namespace engine
