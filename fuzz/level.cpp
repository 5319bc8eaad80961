// A level document is loaded, played by two players who mash the keys, and drawn now and then.

#include "world/level.hpp"

#include <fmt/format.h>

#include "driver/monkey.hpp"
#include "target.hpp"
#include "util/key.hpp"
#include "world/controller.hpp"
#include "world/items.hpp"
#include "world/setpieces/tunnel.hpp"

namespace gelatrix {
namespace {

constexpr int FRAMES = 400;
constexpr int MOST_CELLS = 20 * 20;  // larger levels are only parsed, to keep a run quick
constexpr int ROOM = 10;             // the side of the square in which new things are put

class LevelTarget final : public Target {
public:
    LevelTarget() {
        game.players = 2;
        std::ranges::copy_if(classes, std::back_inserter(tunnels), Tunnel::findSection);
    }

    void run(std::string_view input) override {
        LevelDocument document;
        try {
            document = LevelDocument::parse(input);
        } catch (const std::runtime_error&) {
            return;
        }
        if (document.width * document.height > MOST_CELLS) return;

        // One game serves every input, and the course of each must depend on that input alone.
        Random random(std::hash<std::string_view>{}(input));
        game.platform().random = random;
        for (const KeyCode key : Key::custom) game.stage().releaseKey(key);
        game.start(std::move(document));
        for (int frame = 0; frame < FRAMES && !Controller::isPaused(); ++frame) {
            mashKeys(game, random);
            game.wait();
            if (random.below(50) == 0) clearAWave();
            if (random.below(2 * FRAMES) == 0) game.picture();
        }
    }

    std::vector<std::string> words() override {
        std::vector<std::string> all{"border_tl", "border_br", "metal_tile1", "256", "1e9", "nan", "-1"};
        all.insert(all.end(), codes.begin(), codes.end());
        all.insert(all.end(), classes.begin(), classes.end());
        return all;
    }

    // Adds an item, a piece of art, a path or a pair.
    bool mutate(std::string& input, unsigned seed) override {
        Random random(seed);
        const auto place = [&] { return random.below(ROOM); };
        const auto anyOf = [&](const auto& list) { return list[random.below(static_cast<int>(list.size()))]; };
        const auto insertAfter = [&](std::string_view tag, const std::string& text) {
            const std::size_t found = input.find(tag);
            if (found != std::string::npos) input.insert(found + tag.size(), text);
            return found != std::string::npos;
        };
        const int x = place();
        const int y = place();
        const std::string item = fmt::format("{},{},{}|", anyOf(codes), x, y);
        switch (random.below(10)) {
            case 0:
            case 1:
            case 2: return insertAfter("<i>", item);
            case 3: return insertAfter("<a>", fmt::format("0:{},{},", x, anyOf(classes)));
            case 4: return insertAfter("<a>", fmt::format("0:{},{},", x, y < 7 ? anyOf(MACHINES) : anyOf(tunnels)));
            case 5:
                return insertAfter("<i>", item) &&
                       insertAfter("</i>", fmt::format(R"(<path x="{}" y="{}" pts="[{},{}]>[{},{}]"/>)", x, y, place(),
                                                       y, place(), place()));
            case 6: {
                const Cell other{place(), place()};
                return insertAfter("<i>", fmt::format("telepad,{},{}|telepad,{},{}|", x, y, other.x, other.y)) &&
                       insertAfter("</i>",
                                   fmt::format(R"(<conn sx="{}" sy="{}" mx="{}" my="{}"/>)", x, y, other.x, other.y));
            }
            default: return false;
        }
    }

private:
    // Among hundreds of art classes, the few that act would seldom be picked.
    static constexpr std::array MACHINES{"cannon", "volcano", "snow_machine"};
    std::vector<std::string_view> tunnels;

    Driver game;
    const std::vector<std::string_view> codes = itemCodes();
    const std::vector<std::string_view> classes = game.platform().art.classNames();
};

}  // namespace

std::unique_ptr<Target> levelTarget() {
    return std::make_unique<LevelTarget>();
}

}  // namespace gelatrix
