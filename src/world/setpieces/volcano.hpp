#pragma once

#include "world/setpieces/particle.hpp"
#include "world/static_object.hpp"

namespace gelatrix {

// Four cells by three. Every so often it throws ten blobs into the sky: lava, or, as a snow machine, snow.
class Volcano final : public StaticObject {
public:
    Volcano(const Art& art, Level& level, Cell cell, Particle::Matter matter);

    void update() override;

private:
    void erupt();
    void throwParticle();

    const Particle::Matter matter;
    int countRest = 150;  // 0 during an eruption; the first rest is half as long as the others
    int countShoot = 0;
};

}  // namespace gelatrix
