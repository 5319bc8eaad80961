#pragma once

#include <typeindex>

#include "platform/host/random.hpp"
#include "sound/sound_manager.hpp"
#include "sound/sound_manager_new.hpp"
#include "world/camera.hpp"
#include "world/roamers.hpp"
#include "world/stills.hpp"
#include "world/tile_grid.hpp"

namespace gelatrix {

class AlienEnemy;
class AlienShip;
class Hud;
class IceTile;
struct LevelDocument;
class Mothership;

// The running level, and the owner of everything in it. A restart makes a new one.
class Level {
public:
    using Objects = std::vector<std::shared_ptr<Renderable>>;

    // Builds it, and puts its view and its heads-up display into `content`.
    Level(const LevelDocument& document, Container& content);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level();

    ArtLibrary& art;
    Random& random;
    SoundManager& sounds;
    SoundManager_new& effects;

    TileGrid tileGrid;
    Camera camera;
    Stills stills;

    std::vector<std::shared_ptr<Player>> players;  // in the order of their markers, living or dead
    Objects activeArray;                           // updated on every frame in this order, until they are dead
    Objects staticArray;                           // only drawn
    Objects starfields;                            // drawn before everything

    // Objects that others must find, and that live as long as the level. Each enters itself.
    std::vector<Telepad*> telepadList;
    std::vector<AlienEnemy*> alienEnemyList;
    std::vector<AlienShip*> alienShipList;
    std::vector<Walker*> wormEnemyList;
    Roamers roamers;
    Mothership* mothership = nullptr;
    Player* lastPlayerKilled = nullptr;

    Color surround = 0xF6FEFE;  // what shows beyond the grid, around a level that is smaller than the view
    int frameNumber = 0;
    int currentCollectibleNumber = 0;  // the wave, as an index into COLLECTIBLE_ORDER
    int countSplitBlueberry = 0;
    bool shownHint = false;
    int failedTime = 0;  // above 0 once every player is dead
    bool ended = false;
    bool won = false;
    int endFrameNumber = 0;

    // Makes a Kind from its art class, this level, its cell and any further arguments of its constructor.
    template <class Kind>
    std::shared_ptr<Kind> make(std::string_view artClass, Cell cell, auto&&... arguments) {
        return art.make<Kind>(artClass, *this, cell, std::forward<decltype(arguments)>(arguments)...);
    }
    template <class Kind>
    Kind& add(Objects& list, std::shared_ptr<Kind> object) {
        list.push_back(object);
        if (&list == &activeArray) ++census[typeid(Kind)];
        if (&list == &activeArray || !object->isFastRender()) cast.addChild(object);
        return *object;
    }
    template <class Kind>
    Kind& addActive(std::string_view artClass, Cell cell, auto&&... arguments) {
        return add(activeArray, make<Kind>(artClass, cell, std::forward<decltype(arguments)>(arguments)...));
    }
    template <class Kind>
    Kind& addStatic(std::string_view artClass, Cell cell, auto&&... arguments) {
        return add(staticArray, make<Kind>(artClass, cell, std::forward<decltype(arguments)>(arguments)...));
    }
    void removeStatic(Renderable& object);
    // Does nothing if that player has not joined.
    void addPlayer(Cell cell, int number);

    // The clips that advance with the level. An effect that an object draws itself must be among them.
    Container cast;

    // How many of just that class are in the active list. In a constructor, that is how many were made before.
    template <class Kind>
    int count() const {
        const auto counted = census.find(typeid(Kind));
        return counted == census.end() ? 0 : counted->second;
    }

    // The block on a cell that is not yet gone, even if it does not hold the cell: a small sponge that has hopped onto
    // a block holds the cell in its place.
    IceTile* iceOn(Cell cell) const;
    // Whether an alien other than `other` stands on foot in that cell, as its disguise or as itself. Nothing else steps
    // in on it there, not even on a player who has just walked in on its disguise.
    bool alienStandsIn(Cell cell, const AlienEnemy* other = nullptr) const;

    // For a sound that several enemies may ask for at the same moment.
    void playOncePerFrame(EffectName effect, double factor);

    void update();
    // The object whose update or cue runs, if any, and so what asks for any effect that starts now.
    const Renderable* updating = nullptr;
    // The painter's origin is that of the world.
    void render(const Painter& painter) const;
    // The camera's offset at the point of the frame at which the view is taken.
    Point viewOffset;

    // Every wave is done, though the level may not have ended yet.
    bool isCompleted() const;
    bool anyAliveCollectibles(int kind) const;
    // The living player with the most points, or else the first.
    Player* topScorer() const;
    int timeBonus() const;

private:
    void build(const LevelDocument& document);
    void updateActiveObjects();
    void updateShine();
    void updateCollectibles();
    void showCollectiblesOfType(int kind);
    void takeView();
    void prepareStills();
    void cameraUpdate();
    void showMessages();
    void updateTimers();
    void completed();
    void failed();

    std::unique_ptr<Hud> hud;
    std::map<std::type_index, int> census;
    int shineTimer = 0;
    int shineTimerEnd = 40;
    int winTime = 0;
    std::vector<std::string_view> playedThisFrame;
};

}  // namespace gelatrix
