#include "platform/display/renderer.hpp"

#include <cairo.h>

namespace gelatrix {
namespace {

// Device pixels above which an image is remade only once it has held one look for two frames running.
constexpr double LARGE_IMAGE = 256 * 256;

// Looks that differ by less than a pixel across the image are one look.
Matrix quantised(const Matrix& m, const Rect& area) {
    const double reach = std::max({-area.x, -area.y, area.right(), area.bottom(), 32.0});
    const double steps = std::exp2(std::ceil(std::log2(reach)) + 1);
    const auto snap = [steps](double value) { return std::round(value * steps) / steps + 0.0; };
    return {snap(m.a), snap(m.b), snap(m.c), snap(m.d), 0, 0};
}

void setSource(cairo_t* cairo, const Pixels& pixels, const Matrix& m, cairo_filter_t filter) {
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
            const float value =
                static_cast<float>(channel(pixel, i)) * transform.multiplier[i] + transform.offset[i] * alpha / 255;
            result = result << 8 | static_cast<std::uint32_t>(std::clamp(value + 0.5F, 0.0F, alpha));
        }
        pixel = result;
    }
}

}  // namespace

std::size_t Renderer::LookHash::operator()(const Look& look) const {
    const Matrix& m = look.linear;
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
    if (!linear.invertible()) return;

    bool worthKeeping = true;
    const Rect size = linear * source->area;
    if (linear != Matrix{} && size.width * size.height > LARGE_IMAGE) {
        largeLooks.push_back({source->version(), linear, color});
        worthKeeping = size.width * size.height * 4 < LOOK_BUDGET / 2.0 &&
                       std::ranges::find(shownLargeLooks, largeLooks.back()) != shownLargeLooks.end();
    }

    const SharedPixels pixels = remade(source, worthKeeping ? linear : Matrix{}, color);
    Matrix placement = worthKeeping ? Matrix{} : linear;
    placement.tx = std::floor(matrix.tx + 0.5);
    placement.ty = std::floor(matrix.ty + 0.5);
    const Rect box = (placement * pixels->area).roundedOut().intersected(window);
    strokes.push_back({box, pixels, pixels->version(), placement, 0, alpha});
}

SharedPixels Renderer::remade(const SharedPixels& source, const Matrix& linear, const ColorTransform& color) {
    if (linear == Matrix{} && color == ColorTransform{}) return source;
    const Look look{source->version(), linear, color};
    if (auto kept = looks.find(look)) return kept;

    auto result = std::make_shared<Pixels>((linear * source->area).roundedOut(), source->density);
    {
        const auto cairo = result->paint();
        // Bilinear filtering skips source pixels below half size; the filter that does not is much slower.
        setSource(cairo.get(), *source, linear,
                  linear.magnification() < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        cairo_paint(cairo.get());
    }
    if (color != ColorTransform{}) recolor(result->edit(), color);
    return looks.keep(look, std::move(result));
}

void Renderer::paintOver(Pixels& target) {
    play(target, target.area, strokes);
    strokes.clear();
}

Rect Renderer::update(Pixels& target, Color background) {
    strokes.insert(strokes.begin(), {.box = target.area, .color = background});
    const Rect area = target.version() == shownVersion ? damage() : target.area;
    if (!area.empty()) {
        const auto hidesAllBefore = [&](const Stroke& s) { return !s.pixels && s.alpha == 1 && s.box.contains(area); };
        const auto first = std::find_if(strokes.rbegin(), strokes.rend(), hidesAllBefore).base() - 1;
        play(target, area, {first, strokes.end()});
    }

    shownVersion = target.version();
    std::swap(shown, strokes);
    strokes.clear();
    std::swap(shownLargeLooks, largeLooks);
    largeLooks.clear();
    return area;
}

Rect Renderer::damage() const {
    std::span<const Stroke> before = shown;
    std::span<const Stroke> after = strokes;
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    Rect area;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        if (i < before.size()) area = area.united(before[i].box);
        if (i < after.size()) area = area.united(after[i].box);
    }
    return area;
}

void Renderer::play(Pixels& target, const Rect& area, std::span<const Stroke> list) const {
    const auto context = target.paint();
    cairo_t* cairo = context.get();
    for (const Stroke& stroke : list) {
        const Rect box = stroke.box.intersected(area);
        if (box.empty()) continue;
        cairo_reset_clip(cairo);
        cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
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
