/*
 * Plays one crowded room for 20,000 frames under random keys, once for each seed. Every frame
 * mashes the keys and steps the game; at set intervals the loop also draws a picture and collects
 * fruit. When the level ends, it is restarted and play goes on in the same game. The lost levels
 * are counted, so that a run in which little happened does not pass.
 */
#include <gtest/gtest.h>

#include "driver/monkey.hpp"
#include "support/playground.hpp"
#include "world/controller.hpp"
#include "world/fruit/collectible.hpp"

namespace gelatrix {
namespace {

// The parameter is the seed, for the game as well as for the test's own choices.
struct Menagerie : testing::TestWithParam<int> {};

// Every enemy, floor, set piece and moving fruit in one room, with gaps in its wall. A missing label throws,
// and the debug build's sanitizers watch the rest.
TEST_P(Menagerie, SurvivesTwoPlayersWhoMashTheKeys) {
    // Characters that the room uses without an entry here, such as '#', '.', 'i', '1' and '2', are
    // left to Playground. An entry is put to the test only if its character also stands in the
    // room.
    const Playground::Legend legend{{'A', "13"},
                                    {'B', "14"},
                                    {'C', "15"},
                                    {'D', "16"},
                                    {'E', "17"},
                                    {'F', "18"},
                                    {'G', "19"},
                                    {'H', "20"},
                                    {'I', "sneezing_enemy"},
                                    {'J', "fly_enemy"},
                                    {'K', "sponge_enemy"},
                                    {'L', "drill_enemy"},
                                    {'M', "egg_enemy"},
                                    {'N', "alien_enemy"},
                                    {'O', "cow_enemy"},
                                    {'P', "worm_enemy"},
                                    {'Q', "boot_enemy"},
                                    {'R', "bucket_enemy"},
                                    {'S', "bucket_enemy_2"},
                                    {'T', "cactus_enemy"},
                                    {'U', "cactus_enemy_2"},
                                    {'V', "balloon_kid"},
                                    {'W', "balloon_kid_2"},
                                    {'X', "sheriff_enemy"},
                                    {'Y', "sheriff_enemy_2"},
                                    {'Z', "alien_ship"},
                                    {'<', "24"},
                                    {'>', "25"},
                                    {'^', "26"},
                                    {'v', "27"},
                                    {'c', "28"},
                                    {'f', "29"},
                                    {'?', "30"},
                                    {'p', "power_pad"},
                                    {'~', "icefloor"},
                                    {'t', "telepad"},
                                    {'*', "snowflake_pad"},
                                    {'g', "goo_tile"},
                                    {'m', "metal_tile1"},
                                    {'!', "@cannon"},
                                    {'@', "@volcano"},
                                    {'%', "@snow_machine"},
                                    {'n', "@tunnel_vertical_down"},
                                    {'h', "chilli"},
                                    {'r', "carrot"},
                                    {'s', "cactusfruit"},
                                    {'b', "blueberry"},
                                    {'o', "coffee"},
                                    {'e', "12"},
                                    {'k', "8"},
                                    {'l', "11"},
                                    {'d', "dragonfruit"}};
    // Cells are counted from 0, column first, so (7, 1) is the T in the second row. The paths and
    // pairs below name cells of this drawing and must be changed along with it.
    const Playground::Rows room{"########..=#########",  //
                                "#A..E..T....@...H.I#",  //
                                "#..ii...p.......ii.#",  //
                                "#B.t.h.V..........J#",  //
                                "#...r..*..g.ii.s...#",  //
                                "#C.~~~..iiii..t..K.#",  //
                                "..F~~~.i.Z..i..b...=",  //
                                "#..c.>.i1.2.i.v..L..",  //
                                "#D.....i.p.Zi..e...#",  //
                                "#..!....i.ii..?..MM#",  //
                                "#G.....f..k..<..o..#",  //
                                "#......U...^....t..#",  //
                                "#O.l.m...W...n.....#",  //
                                "#.%....d.........N.#",  //
                                "#......P..X......Q.#",  //
                                "#......R.S..Y.t....#",  //
                                "#########...########"};
    // Each path names the cell where its walker starts, then the points of its way: the T at (7,
    // 1) goes to (7, 5), while the W at (9, 12) has its own cell as its only point. The pairs join
    // the four telepads, the 't' cells: (3, 3) with (14, 5), and (16, 11) with (14, 15). The path
    // of the V at (7, 3) has both telepads of the first pair among its points.
    Playground game{room,
                    legend,
                    {.paths = {{{7, 1}, {{7, 1}, {7, 5}}},
                               {{7, 11}, {{7, 11}, {16, 11}}},
                               {{7, 3}, {{7, 3}, {3, 3}, {14, 5}}},
                               {{9, 12}, {{9, 12}}}},
                     .pairs = {{{3, 3}, {14, 5}}, {{16, 11}, {14, 15}}},
                     .seed = static_cast<std::uint64_t>(GetParam())}};

    Random random(GetParam());
    int deaths = 0;
    for (int frame = 0; frame < 20'000; ++frame) {
        mashKeys(game, random);
        game.wait();
        // This draws 50 pictures in a run; none is compared with anything, so it only has to
        // succeed.
        if (frame % 400 == 0) game.picture();
        // The loop runs over a list of its own, so collecting a fruit may change the level's
        // objects without upsetting it. On the other 59 frames of each 60 the list is empty.
        for (Collectible* fruit : frame % 60 == 0 ? game.all<Collectible>() : std::vector<Collectible*>{}) {
            // About half of the visible fruit goes each time, all of it to the first player.
            if (fruit->visible && random.below(2) == 0) fruit->collect(game.player());
        }
        if (!game.level().ended) continue;
        // This must be read before the restart, while the level still tells how it ended: a lost
        // one adds 1, a won one 0.
        deaths += !game.level().won;
        Controller::restartLevel();
        // These 20 frames pass without new keys and do not count towards the 20,000.
        game.wait(20);
        Controller::closePopup();
    }
    // This counts lost levels, not single players, and needs at least six of them.
    EXPECT_GT(deaths, 5);
}

// Range leaves its end out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Menagerie, testing::Range(1, 5));

}  // namespace
}  // namespace gelatrix
