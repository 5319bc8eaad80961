/*
 * Puts the finished picture on the window in one of two ways, and chooses between them.
 * RendererProbe forks a child that makes a renderer and writes its traits into a pipe;
 * Presenter::create reads them and lets drawsThrough judge. The result is a TexturePresenter,
 * which has a renderer scale textures, or a SurfacePresenter, which scales changed parts with
 * cairo into the window's surface. Both place the picture with fitInside. If the probe has no
 * answer, create makes a renderer in this process and judges that.
 */
#include "platform/host/presenter.hpp"

#include <SDL.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.hpp"

namespace gelatrix {
namespace {

Rect ofSize(int width, int height) {
    return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return SDL_tolower(x) == SDL_tolower(y); });
}

// The search returns an empty range when nothing matches, and also for an empty part, which
// therefore counts as not contained.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return !std::ranges::search(text, part, [](char x, char y) { return SDL_tolower(x) == SDL_tolower(y); }).empty();
}

// The graphics library's name for what draws, for the renderers that run on one whose context they make current.
std::string deviceOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return {};
    constexpr unsigned GL_RENDERER = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Fetched through SDL, so the program need not link the graphics library itself. A missing
    // function or a null name gives an empty device.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

RendererTraits describe(SDL_Renderer* renderer) {
    // Zeroed first, so that a failed query yields no name and no acceleration.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return {info.name ? info.name : "", (info.flags & SDL_RENDERER_ACCELERATED) != 0, deviceOf(renderer)};
}

std::string_view namedDriver() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint ? hint : "";
}

// The render driver that the user named, if SDL has one of that name: SDL passes over a name that it does not know,
// and chooses as if none had been named.
std::string_view askedDriver() {
    // The result is empty both when nothing was named and when the name is unknown; the probe's
    // constructor tells these apart with namedDriver. The view points at SDL's own hint text, so
    // it must not outlive a change of that hint.
    const std::string_view named = namedDriver();
    for (int index = 0; !named.empty() && index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && equalIgnoringCase(named, info.name)) return named;
    }
    return {};
}

void report(const RendererTraits& renderer, bool through) {
    trace(fmt::format("renderer {} on {}: {}", renderer.name,
                      renderer.device.empty() ? "an unnamed device" : renderer.device,
                      through ? "drawing through it" : "sending the window what changed"));
}

// The casts drop fractions, so a caller whose edges may be fractional rounds them first.
SDL_Rect toSdl(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// Owns the renderer it is given. Its two textures belong to that renderer and are freed with it,
// so the destructor does not name them.
class TexturePresenter final : public Presenter {
public:
    explicit TexturePresenter(SDL_Renderer* renderer) : renderer(renderer) {}
    ~TexturePresenter() override { SDL_DestroyRenderer(renderer); }

    void present(const Pixels& picture, std::span<const Rect> parts, const Pixels& around) override {
        // All the changed parts go up as a single rectangle, in one upload.
        const Rect changed = Rect::around(parts);
        const Rect whole = ofSize(picture.width(), picture.height());
        upload(picture, texture, changed, true);
        // A change of the whole picture is the sign that the surroundings may be new. On other
        // frames their texture is kept, unless their size differs.
        upload(around, aroundTexture, ofSize(around.width(), around.height()), changed == whole);

        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const SDL_Rect target = toSdl((fitInside(whole, ofSize(width, height)) * whole).rounded());
        // SDL does not promise what the back buffer holds after a present, so the whole output is
        // redrawn each time: the surroundings stretched over all of it, then the picture on top.
        SDL_RenderClear(renderer);
        if (aroundTexture.texture) SDL_RenderCopy(renderer, aroundTexture.texture, nullptr, nullptr);
        SDL_RenderCopy(renderer, texture.texture, nullptr, &target);
        SDL_RenderPresent(renderer);
    }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        Rect size;
    };

    // Sends `part` of `pixels`, if they may have changed or the texture is new.
    void upload(const Pixels& pixels, Texture& into, const Rect& part, bool anew) {
        const Rect whole = ofSize(pixels.width(), pixels.height());
        // Stores the new size and compares the old one in a single step. A new texture has no
        // contents yet, so it forces an upload even if the caller saw no change.
        if (std::exchange(into.size, whole) != whole) {
            if (into.texture) SDL_DestroyTexture(into.texture);
            into.texture = whole.empty()
                               ? nullptr
                               : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                   pixels.width(), pixels.height());
            if (into.texture) SDL_SetTextureScaleMode(into.texture, SDL_ScaleModeLinear);
            anew = true;
        }
        if (!into.texture || !anew || part.empty()) return;
        const SDL_Rect sent = toSdl(part);
        // Points at the first pixel of the part, while the row length is in bytes. In a picture
        // 800 wide, a part at (10, 2) starts at index 2 * 800 + 10 = 1610, with rows of 3200
        // bytes.
        SDL_UpdateTexture(into.texture, &sent, &pixels.data()[sent.y * pixels.width() + sent.x], pixels.width() * 4);
    }

    SDL_Renderer* renderer;
    Texture texture;
    Texture aroundTexture;
};

// Scales and sends only what changed, which a software renderer would not.
class SurfacePresenter final : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : window(window) {}

    void present(const Pixels& picture, std::span<const Rect> changed, const Pixels& around) override {
        // Asked for on each call, because resizing the window invalidates the surface that SDL
        // gave before.
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        if (!screen) return;
        const Rect whole = ofSize(picture.width(), picture.height());
        const Rect frame = ofSize(screen->w, screen->h);
        const Matrix fit = fitInside(whole, frame);
        const bool all = changed.size() == 1 && changed.front() == whole;
        std::vector<SDL_Rect> sent;
        for (const Rect& part : changed) {
            // Filtering blends neighbouring pixels, so a change can show just beyond its mapped
            // edge. At scale 0.5 with no offset, a part from 11 to 21 maps to 5.5 to 10.5 and
            // rounds out to 5 to 11 before it grows. The intersection keeps it off the
            // surroundings.
            const Rect shown = (fit * part).roundedOut().grown(1).intersected((fit * whole).rounded());
            if (!shown.empty()) sent.push_back(toSdl(shown));
        }

        // These two formats have the memory layout of cairo's ARGB32, so cairo can draw straight
        // into the window's surface. For others it draws into a temporary one, and the blit
        // converts.
        const bool native =
            screen->format->format == SDL_PIXELFORMAT_XRGB8888 || screen->format->format == SDL_PIXELFORMAT_ARGB8888;
        SDL_Surface* scaled =
            native ? screen : SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_XRGB8888);
        if (all) {
            SDL_FillRect(scaled, nullptr, 0);
            spread(around, *scaled);
        }
        scale(picture, fit, sent, *scaled);
        // Widened only after scale has used the list: its padded source would otherwise smear the
        // picture's edge over the surroundings.
        if (all) sent = {toSdl(frame)};
        if (!native) {
            // Each part is a copy because the blit writes the clipped rectangle back, and the list
            // is still needed below.
            for (SDL_Rect part : sent) SDL_BlitSurface(scaled, &part, screen, &part);
            SDL_FreeSurface(scaled);
        }
        if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
    }

private:
    // The cairo surface shares the SDL surface's memory, so it must not be used after that surface
    // is freed.
    static cairo_surface_t* wrap(SDL_Surface& surface) {
        return cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface.pixels), CAIRO_FORMAT_ARGB32,
                                                   surface.w, surface.h, surface.pitch);
    }

    // Covers all of `into` with `around`, which is about as large.
    static void spread(const Pixels& around, SDL_Surface& into) {
        if (around.width() == 0 || around.height() == 0) return;
        cairo_surface_t* target = wrap(into);
        const CairoContext context{cairo_create(target), cairo_destroy};
        cairo_t* cairo = context.get();
        // The context holds its own reference; this gives up only ours.
        cairo_surface_destroy(target);
        cairo_scale(cairo, static_cast<double>(into.w) / around.width(), static_cast<double>(into.h) / around.height());
        cairo_set_source_surface(cairo, around.surface(), 0, 0);
        // Replaces the pixels, alpha included, instead of blending with what is there.
        cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cairo);
    }

    static void scale(const Pixels& picture, const Matrix& fit, std::span<const SDL_Rect> parts, SDL_Surface& into) {
        cairo_surface_t* target = wrap(into);
        const CairoContext context{cairo_create(target), cairo_destroy};
        cairo_t* cairo = context.get();
        cairo_surface_destroy(target);
        // The parts are in window pixels, so they join the path before the translation and
        // scaling, which affect only what is added later. The source is set after them and so
        // lands where the fit puts it.
        for (const SDL_Rect& part : parts) cairo_rectangle(cairo, part.x, part.y, part.w, part.h);
        cairo_translate(cairo, fit.tx, fit.ty);
        cairo_scale(cairo, fit.a, fit.d);
        cairo_set_source_surface(cairo, picture.surface(), 0, 0);
        // Far below half size the quick filter skips pixels, and thin lettering falls apart.
        constexpr double SMALL = 0.4;
        cairo_pattern_set_filter(cairo_get_source(cairo), fit.a < SMALL ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        // Repeats the edge pixels outwards, so that filtering at the border does not mix in
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        cairo_fill(cairo);
    }

    SDL_Window* window;
};

}  // namespace

bool drawsThrough(const RendererTraits& renderer, std::string_view asked) {
    if (equalIgnoringCase(asked, "software")) return false;
    // What SDL made in place of a driver that it could not make is judged as though none had been asked for.
    if (!asked.empty() && equalIgnoringCase(asked, renderer.name)) return true;
    // A graphics library that draws on the processor says so in the name that it gives its device.
    constexpr std::string_view ON_THE_PROCESSOR[] = {"llvmpipe",
                                                     "softpipe",
                                                     "software rasterizer",
                                                     "swiftshader",
                                                     "basic render driver",
                                                     "gdi generic",
                                                     "apple software renderer"};
    // With nothing asked for, an accelerated "opengl" on "llvmpipe" is refused here, while a user
    // who named "opengl" got it above. An empty device matches no entry, so the flag alone
    // decides.
    return renderer.accelerated && std::ranges::none_of(ON_THE_PROCESSOR, [&](std::string_view name) {
               return containsIgnoringCase(renderer.device, name);
           });
}

Matrix fitInside(const Rect& picture, const Rect& frame) {
    // The smaller ratio lets both sides fit. A 400 by 300 picture in a 1000 by 600 frame gets
    // min(2.5, 2) = 2, so it is 800 wide with 100 left free on either side. Neither side of the
    // picture may be zero.
    const double scale = std::min(frame.width / picture.width, frame.height / picture.height);
    return {scale,
            0,
            0,
            scale,
            frame.x + (frame.width - picture.width * scale) / 2 - picture.x * scale,
            frame.y + (frame.height - picture.height * scale) / 2 - picture.y * scale};
}

RendererProbe::RendererProbe() {
    if (!namedDriver().empty() && askedDriver().empty()) {
        warn(fmt::format("there is no render driver named \"{}\"; the game chooses one", namedDriver()));
    }
    // SDL's software renderer is not made at all: the window is sent what changed.
    if (equalIgnoringCase(askedDriver(), "software")) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    child = fork();
    if (child == 0) {
        close(ends[0]);
        // Whatever the graphics library has to say, the window's own renderer will say again if it is kept.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        std::string found;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN)) {
                if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
                    const RendererTraits traits = describe(renderer);
                    // Name, flag and device take a line each, in the order that traits reads them.
                    // With no renderer the text stays empty, and the parent sees only the end of
                    // the pipe.
                    found = fmt::format("{}\n{}\n{}", traits.name, traits.accelerated ? 1 : 0, traits.device);
                }
            }
        }
        [[maybe_unused]] const auto written = write(ends[1], found.data(), found.size());
        // Unlike exit, this skips the exit handlers and unflushed output that the child copied
        // from its parent.
        _exit(0);
    }
    // The parent must drop its writing end, or its reads would never see the end of the pipe.
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return;
    }
    reply = ends[0];
}

RendererProbe::~RendererProbe() {
    if (reply >= 0) close(reply);
    // The test matters: kill with -1 would signal every process it may reach. Waiting afterwards
    // leaves no zombie.
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::optional<RendererTraits> RendererProbe::traits() {
    if (reply < 0) return {};
    // Long enough for a graphics library to start on a busy machine; after it, the window looks for itself.
    constexpr int PATIENCE_MS = 5000;
    // One deadline covers all the reads, so a reply that comes in pieces cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
    std::string found;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{reply, POLLIN, 0};
        // On a timeout the child and the pipe stay recorded, for the destructor to end.
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return {};
        char part[256];
        const ssize_t got = read(reply, part, sizeof part);
        if (got < 0 && errno == EINTR) continue;
        // A read of zero bytes means that the child has closed its end by exiting.
        if (got <= 0) break;
        found.append(part, static_cast<std::size_t>(got));
    }
    // Both members go back to -1, so the destructor leaves them alone and a second call returns
    // nothing.
    close(std::exchange(reply, -1));
    waitpid(std::exchange(child, -1), nullptr, 0);

    std::istringstream lines(found);
    RendererTraits traits;
    std::string accelerated;
    // Name and flag are required; a missing third line just leaves the device empty.
    if (!std::getline(lines, traits.name) || !std::getline(lines, accelerated)) return {};
    std::getline(lines, traits.device);
    traits.accelerated = accelerated == "1";
    return traits;
}

std::unique_ptr<Presenter> Presenter::create(SDL_Window* window, RendererProbe& probe) {
    const std::string_view asked = askedDriver();
    const std::optional<RendererTraits> found = probe.traits();
    // A refusal by the probe's traits settles it without loading a graphics library into this
    // process.
    if (found && !drawsThrough(*found, asked)) {
        report(*found, false);
    } else if (!equalIgnoringCase(asked, "software")) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            const RendererTraits traits = describe(renderer);
            const bool through = drawsThrough(traits, asked);
            report(traits, through);
            if (through) return std::make_unique<TexturePresenter>(renderer);
            // The renderer must go first, since SDL does not allow a window's surface to be used
            // alongside one.
            SDL_DestroyRenderer(renderer);
        }
    }
    // Set before the first request for the window's surface, so that SDL does not back that
    // surface with a renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SurfacePresenter>(window);
}

}  // namespace gelatrix
