/*
 * Fills a small level with objects that log their names when rendered, paints it once and compares
 * the log with the expected order. The objects are added out of order, so the order of adding
 * cannot pass for the drawing order.
 */
#include <gmock/gmock.h>

#include "platform/display/surface.hpp"
#include "support/playground.hpp"
#include "world/fruit/collectible.hpp"

namespace gelatrix {
namespace {

using Log = std::vector<std::string>;

// Writes its name down instead of drawing itself.
template <class Base>
class Probe final : public Base {
public:
    Probe(const Art& art, Level& level, Cell cell, Log& log, std::string text)
        : Base(art, level, cell), log(log), text(std::move(text)) {
        // Base is a template parameter, so its member has to be reached through this.
        this->visible = true;
    }

    void render(const Painter&) const override { log.push_back(text); }

private:
    Log& log;
    std::string text;
};

TEST(DrawingOrder, IsFloorsThenRowByRowFruitFirstWithWhatIsAboveAfterTheNextRow) {
    Playground game{{"1..", "...", "...", "..."}};
    Level& level = game.level();
    Log log;
    const auto piece = [&](int row, const char* name) -> Renderable& {
        return level.addActive<Probe<StaticObject>>("OneRed", {1, row}, log, name);
    };
    const auto walker = [&](int row, const char* name) -> Walker& {
        return level.addActive<Probe<Walker>>("SimpleEnemy1", {2, row}, log, name);
    };

    piece(3, "above the last row").above = true;
    piece(3, "last row");
    piece(1, "above row 1").above = true;
    walker(2, "walker");
    piece(2, "block");
    // This is drawn among row 2, after its fruit, whereas a piece with above set waits until row 2
    // is done.
    piece(1, "a row later").aboveOtherObjectOnTile = true;
    // Its cell is in row 2, but it stands 6 higher than the others there, so it comes before the
    // block and the other walker.
    walker(2, "entering row 2").y -= 6;
    level.addActive<Probe<Collectible>>("CollectibleApple", {0, 2}, log, "fruit");
    piece(1, "row 1");
    piece(3, "floor").below = true;

    // The surface only supplies a painter to start the render pass; the probes put nothing on it.
    Surface({0, 0, VIEW_SIZE, VIEW_SIZE}).paint([&](const Painter& painter) { level.render(painter); });
    EXPECT_THAT(log, testing::ElementsAre("floor", "row 1", "fruit", "a row later", "entering row 2", "block", "walker",
                                          "above row 1", "last row", "above the last row"));
}

}  // namespace
}  // namespace gelatrix
