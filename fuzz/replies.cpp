// The pieces of the input answer the game's requests in turn, while it submits a score, pages through the board and
// then collects the avatar gift.

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "game/transition.hpp"
#include "pieces.hpp"
#include "target.hpp"

namespace gelatrix {
namespace {

constexpr std::string_view ON_THE_GIFT = R"(<level w="3" h="1"><t>0:3</t><i>1,0,0|avatar,0,0|3,2,0</i></level>)";

class RepliesTarget final : public Target {
public:
    void run(std::string_view input) override {
        // This is no web address, so what is asked before the pieces are laid out fails at once.
        Driver game({.server = "nowhere:"});
        answerWithPieces(game.platform().http, input);
        game.run("until screen title_screen 300");
        BrimoraGame::transition().cancel();

        Score::set(1500);
        BrimoraGame::showScreen("submit_score");
        game.run("down A\nup A\nwait 1\nclick _submit_button\nwait 3");
        for (const char* arrow : {"_next_arrow", "_prev_arrow"}) {
            if (game.findVisible(arrow)) game.click(arrow);
            game.wait(3);
        }
        // Drawing costs more than all the rest.
        const bool drawn = input.size() % 8 == 0;
        if (drawn) game.picture();

        game.start(LevelDocument::parse(ON_THE_GIFT));
        game.wait(40);
        if (drawn) game.picture();
    }

    std::vector<std::string> words() override {
        return {
            "result=", "status:1", "status:0", "|username:", "|message:", "|icon:", "%00", "%ff", "%0A", "_n|", "|1|1"};
    }
};

}  // namespace

std::unique_ptr<Target> repliesTarget() {
    return std::make_unique<RepliesTarget>();
}

}  // namespace gelatrix
