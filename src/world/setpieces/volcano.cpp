/*
 * Runs a cycle of rest, warning and eruption for an object that throws particles. One counter
 * times the rest and another the throws, while the animation label decides whether it is throwing.
 * The matter given at construction picks the art, sounds and shadow, and is passed on to each
 * particle.
 */
#include "world/setpieces/volcano.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

struct Model {
    std::string_view particle;
    std::string_view shadow;
    double shadowLeft;
    EffectName warning;
    double warningVolume;
};

const Model& modelFor(Particle::Matter matter) {
    static constexpr Model VOLCANO{"particle_volcano", "volcano_shadow", -4, "volcano_warning", 0.5};
    static constexpr Model SNOW_MACHINE{"particle_snow_machine", "snowmachine_shadow", 0, "snowmachine_warning", 0.9};
    return matter == Particle::Matter::Lava ? VOLCANO : SNOW_MACHINE;
}

}  // namespace

Volcano::Volcano(const Art& art, Level& level, Cell cell, Particle::Matter matter)
    : StaticObject(art, level, cell), matter(matter) {
    makeWallSquare({{0, 0}, {3, 2}}, true);
    getTile().itemInside = this;
    setShadow(modelFor(matter).shadow);
    shadowLocal = Point{modelFor(matter).shadowLeft, 3 * TILE_SIZE} + shadowSize();
}

void Volcano::update() {
    constexpr int REST_ENDS = 300;
    constexpr int FRAMES_BETWEEN_THROWS = 10;
    constexpr int LAST_THROW = 90;
    constexpr double WARNING_FADE = -0.1;

    // A zero count stays at zero, which stops the rest clock during an eruption. Starting from
    // 150, the first eruption comes on the 150th update.
    if (countRest > 0 && ++countRest == REST_ENDS) erupt();
    if (currentLabel() != "Shoot") return;
    if (countShoot % FRAMES_BETWEEN_THROWS == 0) throwParticle();
    // Throws fall on counts 0, 10, 20 and so on to 90, which makes ten; the count of 90 throws and
    // then ends the eruption.
    if (countShoot++ < LAST_THROW) return;
    gotoAndPlay("Stop");
    level.effects.fadeLoopSound(modelFor(matter).warning, WARNING_FADE);
    countRest = 1;
}

void Volcano::erupt() {
    countRest = countShoot = 0;
    gotoAndPlay("Prepare");
    level.effects.loopSound(modelFor(matter).warning, modelFor(matter).warningVolume);
    Particle::first = true;
}

void Volcano::throwParticle() {
    constexpr Point CRATER{50, 38};
    constexpr int CRATER_WIDTH = 47;
    constexpr int CRATER_DEPTH = 20;

    Point launch = position() + CRATER;
    launch.x += level.random.below(CRATER_WIDTH);
    launch.y += level.random.below(CRATER_DEPTH);
    // A new particle places itself on its cell's anchor, so it has to be moved to the exact launch
    // point afterwards.
    level.addActive<Particle>(modelFor(matter).particle, Cell::containing(launch), matter).moveTo(launch);
}

}  // namespace gelatrix
