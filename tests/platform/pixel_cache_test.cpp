#include <gtest/gtest.h>

#include "platform/display/pixel_cache.hpp"

namespace gelatrix {
namespace {

// Each image is 64 by 64 device pixels, 16 KiB and a little more for the cache's own keeping.
SharedPixels image() {
    return std::make_shared<Pixels>(Rect{0, 0, 64, 64}, 1);
}

TEST(PixelCache, DropsWhatWentUnusedLongestButNotWhatIsStillHeld) {
    PixelCache<int> cache{3 * (16 << 10) + 4096};
    const SharedPixels onScreen = cache.keep(1, image());
    cache.keep(2, image());
    cache.keep(3, image());
    cache.find(2);
    cache.keep(4, image());
    cache.keep(5, image());
    EXPECT_EQ(cache.find(1), onScreen);
    EXPECT_FALSE(cache.find(3));
    EXPECT_FALSE(cache.find(2));
    EXPECT_TRUE(cache.find(4));
    EXPECT_TRUE(cache.find(5));
}

}  // namespace
}  // namespace gelatrix
