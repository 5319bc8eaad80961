/*
 * Compares pictures that are made in different ways and have to agree, and probes single pixels
 * where a rule decides their colour. A Canvas kept over many updates is held against a new one,
 * strokes painted together against strokes painted apart, and an unpacked picture against a
 * painted one. An empty result from update() is taken to mean that nothing had to be repainted.
 */
#include <gtest/gtest.h>

#include "platform/display/canvas.hpp"
#include "platform/display/text_field.hpp"
#include "support/test_platform.hpp"

namespace gelatrix {
namespace {

struct Drawing : testing::Test, TestPlatform {
    Drawing() { stage.setVisibleArea({-20, 0, 120, 60}); }
};

TEST_F(Drawing, RepaintingWhatChangedGivesTheSamePictureAsRepaintingAll) {
    stage.addChild(art.make("Walker")).gotoAndPlay("Walk");
    Clip& turning = stage.addChild(art.make("Swatches"));
    turning.moveTo({60, 30});
    Canvas kept;
    for (int frame = 0; frame < 12; ++frame, step()) {
        // Integer division holds an angle for two frames: 0, 0, 31, 31 and so on. Hiding the clip
        // on frames 0, 5 and 10 adds the cases where it appears and vanishes.
        turning.rotation = 31 * (frame / 2);
        turning.visible = frame % 5 != 0;
        Canvas fresh;
        fresh.update(stage);
        kept.update(stage);
        ASSERT_TRUE(std::ranges::equal(kept.picture().pixels()->data(), fresh.picture().pixels()->data())) << frame;
    }
    // The loop ends with a step, which moves the walker on after the last update. This call takes
    // that up, so that the next one has nothing to do.
    kept.update(stage);
    EXPECT_TRUE(kept.update(stage).empty());
}

TEST_F(Drawing, ALargeImageThatTurnsOnEveryOtherFrameCostsNothingOnTheFramesBetween) {
    Clip& sails = stage.addChild(art.make("Swatches"));
    sails.scaleX = sails.scaleY = 8;
    Canvas canvas;
    for (int frame = 0; frame < 8; ++frame) {
        // The angle goes 0, 0, 6, 6, 12, 12, 18, 18, so an odd frame looks just like the one
        // before it.
        sails.rotation = 6 * (frame / 2);
        EXPECT_EQ(canvas.update(stage).empty(), frame % 2 == 1) << frame;
    }
    for (int frame = 0; frame < 3; ++frame) canvas.update(stage);
    EXPECT_TRUE(canvas.update(stage).empty()) << "once it holds still it is remade, and then drawn as it is";
}

TEST_F(Drawing, WhatLaterFillsHideLooksAsIfPaintedOver) {
    const Surface swatches = Surface::of(*art.make("Swatches"));
    const std::vector<std::function<void(const Painter&)>> strokes = {
        [&](const Painter& p) {
            p.fill({0, 0, 40, 20}, 0x102030);
        },
        [&](const Painter& p) {
            p.translated({3, 4}).draw(swatches);
        },
        [&](const Painter& p) {
            p.fill({10, 2, 8, 30}, 0xC0FFEE);
        },
        [&](const Painter& p) {
            p.translated({12, 9}).draw(swatches);
        },
        [&](const Painter& p) {
            // Half transparent, so what lies under it still shows and must not be left out.
            p.faded(0.5).fill({0, 8, 40, 4}, 0xFF0000);
        },
        [&](const Painter& p) {
            p.fill({25, 0, 10, 15}, 0x00FF00);
        },
        [&](const Painter& p) {
            p.fill({26, 1, 4, 4}, 0x0000FF);
        },
    };
    Surface together({0, 0, 40, 20});
    together.paint([&](const Painter& painter) {
        for (const auto& stroke : strokes) stroke(painter);
    });
    Surface apart({0, 0, 40, 20});
    // With a separate paint() for each stroke, nothing can be skipped on account of a later one,
    // which makes this the plain result to compare with.
    for (const auto& stroke : strokes) apart.paint(stroke);
    EXPECT_TRUE(std::ranges::equal(together.pixels()->data(), apart.pixels()->data()));
}

TEST_F(Drawing, APictureUnpackedIntoASurfaceLooksAsItDoesPainted) {
    const Symbol& picture = art.art("Ring").symbol;
    for (const double scale : {1.0, 2.0}) {
        const std::optional<Surface> unpacked = art.unpacked(picture, scale);
        ASSERT_TRUE(unpacked) << scale;
        Surface painted({0, 0, scale * picture.bounds.width, scale * picture.bounds.height});
        painted.paint([&](const Painter& painter) {
            // The translation is inside the scaling and so in the picture's own units; it brings
            // the top left of the bounds to 0, 0 at both scales.
            art.make("Ring")->paint(
                painter.transformed(Matrix::scaling(scale)).translated(Point{} - picture.bounds.topLeft()));
        });
        EXPECT_EQ(unpacked->area(), painted.area()) << scale;
        EXPECT_TRUE(std::ranges::equal(unpacked->pixels()->data(), painted.pixels()->data())) << scale;
    }
    EXPECT_FALSE(art.unpacked(picture, 3)) << "it has no pixels made for three times its size";
    EXPECT_FALSE(art.unpacked(art.art("Walker").symbol, 1)) << "it is not a picture";
}

TEST_F(Drawing, MasksAndTintsApplyToChildren) {
    Container holder;
    Clip& swatches = holder.addChild(art.make("Swatches"));
    swatches.mask = Rect{0, 0, 15, 10};
    swatches.colorTransform = ColorTransform::tint(0x0000FF, 1);
    Surface surface({0, 0, 30, 10});
    surface.paint([&](const Painter& painter) { holder.draw(painter); });
    // The mask ends at 15, so 12 is drawn and 17 is not. A tint of strength 1 leaves nothing of
    // the swatch's own colour.
    EXPECT_EQ(surface.pixelAt({12, 5}), 0xFF0000FF);
    EXPECT_EQ(surface.pixelAt({17, 5}), 0U);
}

TEST_F(Drawing, TheColourKeyTestsGreenAlone) {
    Surface surface = Surface::of(*art.make("Swatches"));
    surface.keyOutGreen(248);
    EXPECT_EQ(surface.pixelAt({5, 5}), 0U);
    // The swatch at 15 has a green of F8, exactly 248, and goes, so the limit itself is keyed out;
    // F7, or 247, at 25 stays.
    EXPECT_EQ(surface.pixelAt({15, 5}), 0U);
    EXPECT_EQ(surface.pixelAt({25, 5}), 0xFFF7F7F7);
}

TEST_F(Drawing, TheColourKeyTestsTheGreenOfHalfSeenPixelsAsTheyWouldLookOpaque) {
    Surface surface({0, 0, 20, 1});
    surface.paint([](const Painter& painter) {
        painter.faded(0.5).fill({0, 0, 10, 1}, 0x00F000);
        painter.faded(0.5).fill({10, 0, 10, 1}, 0x00FF00);
    });
    // At half opacity a green of 255 weighs about 128, well under 248, so the key has to undo the
    // opacity first: 255 then goes and F0, or 240, stays. The tolerance of 2 leaves room for
    // rounding.
    surface.keyOutGreen(248);
    EXPECT_NEAR(surface.pixelAt({5, 0}) >> 8 & 0xFF, 0xF0, 2);
    EXPECT_EQ(surface.pixelAt({15, 0}), 0U);
}

TEST_F(Drawing, ImagesFromOutsideAreDecodedOnlyWithinTheLimit) {
    const std::string png = Surface::of(*art.make("Swatches")).encodePng(1);
    EXPECT_EQ(Surface::decode(png, 300).value().pixelAt({15, 5}), 0xFF00F800);
    EXPECT_FALSE(Surface::decode(png, 299));
    // Forty bytes hold the PNG signature and header, 8 + 25 bytes, so the size can be read and
    // fits the limit, but the image data is cut off.
    EXPECT_FALSE(Surface::decode(png.substr(0, 40), 300));
    EXPECT_FALSE(Surface::decode("<svg/>", 300));
}

TEST_F(Drawing, TextShowsItsSpansEvenAfterTextThatIsNotUtf8) {
    TextField field({.width = 80, .height = 40, .size = 36, .color = 0x00FF00});
    field.setText("\xFF\xFE");
    // FF and FE never occur in UTF-8. The picture is thrown away: drawing it is what could leave
    // the field in a failed state that spoils the next text.
    Surface::of(field);
    // The first span names no colour and takes the field's green; the second brings its own red.
    field.setSpans({{"H"}, {"H", 0xFF0000}});
    const Surface surface = Surface::of(field);
    EXPECT_GT(std::ranges::count(surface.pixels()->data(), 0xFF00FF00), 100);
    EXPECT_GT(std::ranges::count(surface.pixels()->data(), 0xFFFF0000), 100);
}

}  // namespace
}  // namespace gelatrix
