#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

struct ParticleRecipe;

/// An emitter described by a property list (see assets/README.md). It emits from its creation, also
/// while hidden, and stays in the scene when it is over.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string file);
    ~ParticleSystem() override;

    const std::string& file() const { return file_; }

    /// Stops emitting; live particles run their course.
    void stop() { emitting_ = false; }
    /// Drops the live particles and emits again from the start.
    void reset();
    /// Overrides the file's; a negative one is endless.
    void setDuration(Seconds duration) { duration_ = duration.count(); }
    /// Grouped particles move with the emitter; others are left behind.
    void setGrouped(bool grouped) { grouped_ = grouped; }
    /// Removes the system once it has stopped and its last particle has died.
    void removeWhenFinished() { removesItself_ = true; }

    bool isEmitting() const { return emitting_; }
    int liveParticles() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// Where the emitter was on the screen at birth.
        Vec2 birthplace;
        double age;
        double life;
        double size;
        double rotation;
        double spin;
        double swayPhase;
        int texture;
        Color color;
    };

    void update() override;
    void draw(const Painter& painter) const override;
    void emit();
    Particle spawn(Vec2 birthplace) const;
    Affine pose(const Particle& particle, Size texture) const;

    std::string file_;
    std::unique_ptr<const ParticleRecipe> recipe_;
    std::vector<Particle> particles_;
    double duration_;
    double elapsed_ = 0;
    /// Particles due but not yet born.
    double owed_ = 0;
    bool emitting_ = true;
    bool grouped_ = false;
    bool removesItself_ = false;
};

}  // namespace engine
