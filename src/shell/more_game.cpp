/*
 * Builds a row of clickable icons from the remote configuration and hides those that the overlay
 * needs the room of. Each icon fetches its own picture and opens its store page on a click.
 * Visibility is worked out again whenever an icon is added or the overlay changes.
 */
#include "shell/more_game.hpp"

#include "platform/display/bitmap.hpp"
#include "platform/display/text_field.hpp"
#include "platform/log.hpp"
#include "platform/net/image_loader.hpp"

namespace gelatrix {
namespace {

// Another game's picture and name, which lead to its store page.
class GameIcon final : public Container {
public:
    GameIcon(Platform& platform, const PromotedGame& game, std::string page, double side)
        : host(platform.host), page(std::move(page)), picture{0, 0, side, side} {
        takesPointer = true;
        handCursor = true;

        auto& caption = addChild(std::make_shared<TextField>(CAPTION));
        // The caption may be wider than the picture: with a side of 100 it starts at -10 and
        // overhangs by 10 on both sides.
        caption.moveTo({(side - CAPTION.width) / 2, side + CAPTION_GAP});
        caption.setText(game.name);

        // The callback keeps its own copy of the address, because it can run after `game` is gone.
        loading = loadImage(platform.http, game.icon, [this, address = game.icon](std::optional<Surface> image) {
            image ? show(std::move(*image)) : trace("zimaTag no icon at " + address);
        });
    }

    // It keeps the place of its picture while that loads.
    Rect bounds() const override { return Container::bounds().united(picture); }

    void onPointer(PointerEvent event) override {
        if (event == PointerEvent::Click) host.openPage(page);
    }

private:
    static constexpr double CAPTION_GAP = 5;
    // The outline keeps white letters readable on snow.
    static constexpr TextField::Style CAPTION{
        .width = 120, .height = 18, .size = 12, .align = Align::Center, .outline = 0x2B2150, .outlineWidth = 1.5};

    void show(Surface image) {
        Bitmap& bitmap = addChild(std::make_shared<Bitmap>(std::move(image)));
        // The two axes are scaled separately, so a picture of any shape fills the square: 512 by
        // 256 in a side of 128 gives 0.25 and 0.5.
        bitmap.scaleX = picture.width / bitmap.bounds().width;
        bitmap.scaleY = picture.height / bitmap.bounds().height;
    }

    Host& host;
    const std::string page;
    const Rect picture;
    Listener loading;
};

}  // namespace

MoreGame::MoreGame(Platform& platform, const ShellSettings& settings, Overlay& overlay)
    : platform(platform),
      settings(settings),
      overlay(overlay),
      overlayChanged(overlay.changed.connect([this] { keepClear(); })) {}

bool MoreGame::makeIcons(const RemoteConfig& config) {
    constexpr int FEATURED = -1;
    constexpr int WIDEST_ICON = 256;

    if (!config.iconConfig) return false;
    const IconLayout& layout = *config.iconConfig;
    // A count of 0 or less makes no icons and still succeeds.
    for (int i = 0; i < std::min(layout.iconCount, MOST_ICONS); ++i) {
        if (i == 0 ? !config.featured : config.moreGames.empty()) return false;
        // The first icon is the featured game and the others are drawn at random, each draw on its
        // own, so a game can appear twice.
        const int entry = i == 0 ? FEATURED : platform.random.below(static_cast<int>(config.moreGames.size()));
        const PromotedGame& game = entry == FEATURED ? *config.featured : config.moreGames[entry];

        GameIcon& icon = addChild(std::make_shared<GameIcon>(platform, game, settings.storePage(game.bundleID),
                                                             std::clamp(layout.iconWidth, 0, WIDEST_ICON)));
        icon.name = std::to_string(entry);
        // The product is taken in double, so a huge offset from the document cannot overflow an
        // int.
        icon.x = layout.startX + i * static_cast<double>(layout.iconOffesetX);
        icon.y = layout.startY + i * static_cast<double>(layout.iconOffesetY);
        // This runs for each icon, not after the loop, because the loop can return early and leave
        // the icons made so far on show.
        keepClear();
    }
    return true;
}

void MoreGame::keepClear() {
    for (const auto& icon : children()) icon->visible = !overlay.needs(icon->boundsInParent());
}

}  // namespace gelatrix
