/*
 * Records fills and images as strokes in device pixels, then paints them in order. addImage
 * reduces a matrix and colour to a look, for which the cache may hold a finished copy, and records
 * where that copy goes. update compares the new strokes with those last shown, widens the
 * differences to grid cells and repaints only there; paintOver paints all strokes over the whole
 * target without comparing. Both empty the list, so strokes must be added before the call that is
 * to paint them.
 */
#include "platform/display/renderer.hpp"

#include <cairo.h>

#include <utility>

namespace gelatrix {
namespace {

// Device pixels above which an image is remade only once it has held one look for three frames running: one that
// changes on every other frame is then drawn as it is, and costs nothing on the frame between.
constexpr double LARGE_IMAGE = 256 * 256;

// Looks that differ by less than a pixel across the image are one look.
Matrix quantised(const Matrix& m, const Rect& area) {
    const double reach = std::max({-area.x, -area.y, area.right(), area.bottom(), 32.0});
    // A reach of 100 gives 256 steps to the unit. Each coefficient is then off by at most 1/512,
    // which moves a point 100 pixels out on both axes by less than 0.4 of a pixel.
    const double steps = std::exp2(std::ceil(std::log2(reach)) + 1);
    // Adding 0.0 turns -0 into 0, so zero has a single form.
    const auto snap = [steps](double value) { return std::round(value * steps) / steps + 0.0; };
    return {snap(m.a), snap(m.b), snap(m.c), snap(m.d), 0, 0};
}

void setSource(cairo_t* cairo, const Pixels& pixels, const Matrix& m, cairo_filter_t filter) {
    // Cairo wants the map from target to source, hence the inverse. The translation puts the
    // surface's first pixel at the area's corner.
    const Matrix back = (m * Matrix::translation(pixels.area.topLeft())).inverse();
    const cairo_matrix_t toSource{back.a, back.b, back.c, back.d, back.tx, back.ty};
    cairo_set_source_surface(cairo, pixels.surface(), 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(cairo), &toSource);
    cairo_pattern_set_filter(cairo_get_source(cairo), filter);
}

void recolor(std::span<std::uint32_t> pixels, const ColorTransform& transform) {
    for (auto& pixel : pixels) {
        if (pixel == 0) continue;
        const auto alpha = static_cast<float>(pixel >> 24);
        std::uint32_t result = pixel >> 24;
        for (int i = 0; i < 3; ++i) {
            // Colours are premultiplied, so the offset is scaled by alpha too: a channel of 64 at
            // alpha 128 with offset 51 gains 25.6 and becomes 90.
            const float value =
                static_cast<float>(channel(pixel, i)) * transform.multiplier[i] + transform.offset[i] * alpha / 255;
            // No channel may exceed alpha in premultiplied pixels, hence the upper limit.
            result = result << 8 | static_cast<std::uint32_t>(std::clamp(value + 0.5F, 0.0F, alpha));
        }
        pixel = result;
    }
}

// The rectangles less what `hole` covers, as rectangles that do not overlap.
std::vector<Rect> less(const std::vector<Rect>& rectangles, const Rect& hole) {
    std::vector<Rect> result;
    for (const Rect& r : rectangles) {
        const Rect cut = r.intersected(hole);
        // Without this test the negative size of a missed cut would yield wrong, overlapping
        // pieces.
        if (cut.empty()) {
            result.push_back(r);
            continue;
        }
        // The pieces above and below take the full width, and those beside the hole only its
        // height. A 10 by 10 square with a 2 by 2 hole in the middle leaves 40 + 40 + 8 + 8 = 96
        // pixels.
        for (const Rect& piece :
             {Rect::between(r.x, r.y, r.right(), cut.y), Rect::between(r.x, cut.bottom(), r.right(), r.bottom()),
              Rect::between(r.x, cut.y, cut.x, cut.bottom()),
              Rect::between(cut.right(), cut.y, r.right(), cut.bottom())}) {
            if (!piece.empty()) result.push_back(piece);
        }
    }
    return result;
}

}  // namespace

std::size_t Renderer::LookHash::operator()(const Look& look) const {
    const Matrix& m = look.linear;
    // Mixes in only some of the colour's numbers. Looks that differ in the others share a hash and
    // are told apart by comparison.
    const double mixed = m.a + 3.1 * m.b + 7.3 * m.c + 13.7 * m.d + look.color.multiplier[0] + look.color.offset[1];
    return std::hash<double>{}(mixed) ^ look.version;
}

void Renderer::addFill(const Rect& box, Color color, double alpha) {
    strokes.push_back({.box = box, .color = color, .alpha = alpha});
}

void Renderer::addImage(const SharedPixels& source, const Matrix& matrix, const ColorTransform& color, double alpha,
                        const Rect& window) {
    Matrix linear = matrix.linear();
    if (linear != Matrix{}) linear = quantised(linear, source->area);
    // A tiny scale may snap to zero: at 64 steps to the unit, 0.007 does, and nothing is left to
    // draw.
    if (!linear.invertible()) return;

    bool worthKeeping = true;
    const Rect size = linear * source->area;
    if (linear != Matrix{} && size.width * size.height > LARGE_IMAGE) {
        // Recorded even if the look is not kept this time, as the next frames count on finding it.
        largeLooks.push_back({source->version(), linear, color});
        const auto held = [&](const std::vector<Look>& before) {
            return std::ranges::find(before, largeLooks.back()) != before.end();
        };
        // At four bytes a pixel the copy must also stay under half of LOOK_BUDGET, so that one
        // image cannot fill the cache.
        worthKeeping =
            size.width * size.height * 4 < LOOK_BUDGET / 2.0 && held(shownLargeLooks) && held(olderLargeLooks);
    }

    // If the look is not worth keeping, only the colour is baked in, and the linear part moves to
    // the placement for Cairo to apply at each painting.
    const SharedPixels pixels = remade(source, worthKeeping ? linear : Matrix{}, color);
    Matrix placement = worthKeeping ? Matrix{} : linear;
    // Whole pixels let a finished copy be painted without resampling. Halves go up on both sides
    // of zero (-0.5 to 0, 0.5 to 1), so movement across zero stays even.
    placement.tx = std::floor(matrix.tx + 0.5);
    placement.ty = std::floor(matrix.ty + 0.5);
    const Rect box = (placement * pixels->area).roundedOut().intersected(window);
    // Alpha belongs to the stroke and not to the look, so a fading image reuses one copy.
    strokes.push_back({box, pixels, pixels->version(), placement, 0, alpha});
}

SharedPixels Renderer::remade(const SharedPixels& source, const Matrix& linear, const ColorTransform& color) {
    if (linear == Matrix{} && color == ColorTransform{}) return source;
    // The version makes an edited source a new look, so a copy of its old content is not found.
    const Look look{source->version(), linear, color};
    if (auto kept = looks.find(look)) return kept;

    auto result = std::make_shared<Pixels>((linear * source->area).roundedOut(), source->density);
    {
        // The inner block ends the context before recolor touches the pixels directly.
        const auto cairo = result->paint();
        // Bilinear filtering skips source pixels below half size; the filter that does not is much slower.
        setSource(cairo.get(), *source, linear,
                  linear.magnification() < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        cairo_paint(cairo.get());
    }
    if (color != ColorTransform{}) recolor(result->edit(), color);
    return looks.keep(look, std::move(result));
}

// Leaves the record of the last update alone. Painting gives the target a new version, so an
// update of that same target afterwards repaints it whole.
void Renderer::paintOver(Pixels& target) {
    play(target, {target.area}, strokes);
    strokes.clear();
}

std::vector<Rect> Renderer::update(Pixels& target, Color background) {
    // As an ordinary stroke, the background takes part in the comparison: a new colour damages the
    // whole target.
    strokes.insert(strokes.begin(), {.box = target.area, .color = background});
    std::vector<Rect> region =
        target.version() == shownVersion ? cells(damage(), target.area) : std::vector{target.area};
    if (!region.empty()) play(target, region, strokes);

    // Read after play, which changes the version by painting.
    shownVersion = target.version();
    std::swap(shown, strokes);
    strokes.clear();
    // Moves each list one frame back: the current looks become the shown ones, and those the older
    // ones.
    olderLargeLooks = std::exchange(shownLargeLooks, std::exchange(largeLooks, {}));
    return region;
}

// Pairs the strokes of the two lists that are equal, in order, and returns the boxes of the others: a pixel that
// none of them touches is covered by the same strokes in the same order, and so has not changed. A stroke that
// comes or goes in the middle shifts those after it, so the pairing looks a few strokes ahead for the next match.
std::vector<Rect> Renderer::damage() const {
    constexpr std::size_t LOOKAHEAD = 8;
    std::span<const Stroke> before = shown;
    std::span<const Stroke> after = strokes;
    // Equal strokes at the end are dropped first, so a change near the start does not disturb
    // their pairing.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<Rect> boxes;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
            continue;
        }
        std::size_t gone = 0;
        std::size_t come = 0;
        // The nearest match wins. From [A, B, C] to [B, D], B is found one ahead in the old list,
        // so A is gone; B pairs with B; C and D find no match, and both are damage.
        for (std::size_t k = 1; k <= LOOKAHEAD && gone + come == 0; ++k) {
            if (i + k < before.size() && before[i + k] == after[j]) gone = k;
            else if (j + k < after.size() && before[i] == after[j + k]) come = k;
        }
        // With no match in reach both strokes count as changed, which also keeps the loop moving.
        if (gone + come == 0) gone = come = 1;
        for (; gone > 0; --gone) boxes.push_back(before[i++].box);
        for (; come > 0; --come) boxes.push_back(after[j++].box);
    }
    for (; i < before.size(); ++i) boxes.push_back(before[i].box);
    for (; j < after.size(); ++j) boxes.push_back(after[j].box);
    return boxes;
}

// The boxes, grown to whole cells of a grid over `area`, as few rectangles that do not overlap.
std::vector<Rect> Renderer::cells(const std::vector<Rect>& boxes, const Rect& area) {
    constexpr double CELL = 32;
    const auto columns = static_cast<int>(std::ceil(area.width / CELL));
    const auto rows = static_cast<int>(std::ceil(area.height / CELL));
    std::vector<bool> marked(static_cast<std::size_t>(columns) * rows);
    for (const Rect& box : boxes) {
        const Rect inside = box.intersected(area);
        if (inside.empty()) continue;
        // The start rounds down and the end, which is exclusive, rounds up: a box from 30 to 70
        // marks columns 0 to 2, which span 0 to 96.
        const auto left = static_cast<int>((inside.x - area.x) / CELL);
        const auto top = static_cast<int>((inside.y - area.y) / CELL);
        const auto right = static_cast<int>(std::ceil((inside.right() - area.x) / CELL));
        const auto bottom = static_cast<int>(std::ceil((inside.bottom() - area.y) / CELL));
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column) marked[row * columns + column] = true;
        }
    }

    std::vector<Rect> result;
    std::vector<std::size_t> open;  // the rectangles that reach down to the row before
    for (int row = 0; row < rows; ++row) {
        std::vector<std::size_t> reaching;
        for (int column = 0; column < columns;) {
            if (!marked[row * columns + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && marked[row * columns + column]) ++column;
            const Rect run = Rect{area.x + start * CELL, area.y + row * CELL, (column - start) * CELL, CELL};
            // A run extends a rectangle from the row above only if both sides line up, so the
            // result stays rectangular. Exact comparison works because both come from the same
            // sums on whole cells.
            const auto above = std::ranges::find_if(
                open, [&](std::size_t index) { return result[index].x == run.x && result[index].width == run.width; });
            if (above != open.end()) {
                result[*above].height += CELL;
                reaching.push_back(*above);
            } else {
                reaching.push_back(result.size());
                result.push_back(run);
            }
        }
        // Rectangles that this row did not extend are closed, or a later run could join them
        // across a gap.
        open = std::move(reaching);
    }
    // Edge cells may stick out: a width of 100 takes four columns, which reach 128 and are cut
    // back here.
    for (Rect& part : result) part = part.intersected(area);
    return result;
}

// What a later opaque fill will cover is not painted: the parts of `region` that each stroke shows, less those.
void Renderer::play(Pixels& target, const std::vector<Rect>& region, std::span<const Stroke> list) const {
    const Rect bounds = Rect::around(region);
    std::vector<std::pair<std::size_t, Rect>> covers;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Rect box = list[i].box.intersected(bounds);
        // Images do not count as covers, since their pixels may be transparent.
        if (!list[i].pixels && list[i].alpha == 1 && !box.empty()) covers.emplace_back(i, box);
    }

    const auto context = target.paint();
    cairo_t* cairo = context.get();
    std::vector<Rect> shown;
    // Covers are in stroke order, so this only moves forward, past fills that are not later than
    // the current stroke.
    auto cover = covers.begin();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Stroke& stroke = list[i];
        while (cover != covers.end() && cover->first <= i) ++cover;
        const Rect box = stroke.box.intersected(bounds);
        if (box.empty()) continue;
        shown.clear();
        for (const Rect& part : region) {
            if (const Rect inside = box.intersected(part); !inside.empty()) shown.push_back(inside);
        }
        // Stops as soon as nothing of the stroke is left to show.
        for (auto later = cover; later != covers.end() && !shown.empty(); ++later) {
            if (!later->second.intersected(box).empty()) shown = less(shown, later->second);
        }
        if (shown.empty()) continue;

        // Cairo intersects each new clip with the one before, so without the reset the visible
        // area would shrink from stroke to stroke.
        cairo_reset_clip(cairo);
        for (const Rect& part : shown) cairo_rectangle(cairo, part.x, part.y, part.width, part.height);
        cairo_clip(cairo);
        if (stroke.pixels) {
            setSource(cairo, *stroke.pixels, stroke.matrix, CAIRO_FILTER_BILINEAR);
        } else {
            const auto part = [&](int index) { return channel(stroke.color, index) / 255.0; };
            cairo_set_source_rgb(cairo, part(0), part(1), part(2));
        }
        cairo_paint_with_alpha(cairo, stroke.alpha);
    }
}

}  // namespace gelatrix
