#include "platform/host/window_host.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <thread>

#include "platform/host/audio_device.hpp"
#include "platform/log.hpp"

namespace gelatrix {
namespace {

using namespace std::chrono_literals;

constexpr auto FRAME_TIME = std::chrono::nanoseconds(1s) / FRAME_RATE;

std::optional<KeyCode> toKeyCode(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        default: break;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<KeyCode>('A' + key.sym - SDLK_a);
    // On a keyboard without Latin letters, a key counts by its place.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>('A' + key.scancode - SDL_SCANCODE_A);
    }
    return {};
}

void showMessageBox(const Alert& alert, SDL_Window* parent) {
    const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, alert.button.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, parent, alert.title.c_str(),
                                 alert.message.c_str(),      1,      &button};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) warn(fmt::format("{}: {}", alert.title, alert.message));
}

}  // namespace

WindowHost::WindowHost(Framing framing) : framing(std::move(framing)), hand(nullptr, SDL_FreeCursor) {
    // Outside a desktop session Wayland has no socket to find, and its library would complain ahead of us.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_setenv("WAYLAND_DISPLAY", "/dev/null", 0);
    probe.emplace();
}

void WindowHost::open(const std::string& title, const Rect& preferredShape, const DisplayObject& icon) {
    constexpr double SHARE_OF_SCREEN = 0.88;

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("cannot open a window: there is no display");
    }

    SDL_Rect screen{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &screen);
    const Rect size =
        fitInside(preferredShape, {0, 0, screen.w * SHARE_OF_SCREEN, screen.h * SHARE_OF_SCREEN}) * preferredShape;
    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, 240, 240);
    SDL_StopTextInput();
    setIcon(icon);
    presenter = Presenter::create(window, *probe);
    probe.reset();
    hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

WindowHost::~WindowHost() {
    hand.reset();
    presenter.reset();
    if (window) SDL_DestroyWindow(window);
    // The sound layer is left for the end of the process to take down. Its own shutdown waits for a thread that
    // watches for new sound devices, which looks only every tenth of a second, reads the sound library's settings
    // each time, and runs at the lowest priority: on a busy machine the game lingered for a second or more after its
    // window had gone. By now all that the game keeps is saved and the sound device is closed.
    SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~SDL_INIT_AUDIO);
}

std::filesystem::path WindowHost::dataFolder(const std::string& program) {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath(nullptr, program.c_str()), SDL_free};
    if (path) return path.get();
    // SDL names no folder that it cannot make. The stores will say that they cannot write to this one.
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home ? home : "/") / ".local/share" / program;
}

void WindowHost::setIcon(const DisplayObject& icon) {
    const Surface picture = Surface::of(icon);
    const Pixels& pixels = *picture.pixels();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data().data()), pixels.width(),
                                           pixels.height(), 32, pixels.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void WindowHost::run(Platform& platform) {
    Stage& stage = platform.stage;
    show(stage);
    trace("first picture");
    AudioDevice audio(platform.mixer);

    for (auto due = Clock::now(); !isQuitting();) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, stage);
        platform.step();
        audio.update(stage.frameRate > 0);
        show(stage);
        showAlerts(platform.http);

        if (stage.frameRate == 0 && !platform.http.busy() && !stage.hasTimers() && !isQuitting())
            SDL_WaitEvent(nullptr);
        // After a stall the lost frames stay lost: a burst of them would kill the player.
        due = std::max(due + FRAME_TIME, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

Rect WindowHost::frame() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {0, 0, std::max<double>(width, 1), std::max<double>(height, 1)};
}

void WindowHost::handle(const SDL_Event& event, Stage& stage) {
    const auto onStage = [&](double x, double y) {
        return fitInside(stage.visibleArea(), frame()).inverse() * Point{x, y};
    };
    const auto finger = [&] { return onStage(event.tfinger.x * frame().width, event.tfinger.y * frame().height); };

    switch (event.type) {
        case SDL_QUIT: quit(); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) setFullScreen(false);
            if (const auto key = toKeyCode(event.key.keysym); key && !event.key.repeat) stage.pressKey(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = toKeyCode(event.key.keysym)) stage.releaseKey(*key);
            break;
        case SDL_MOUSEMOTION: stage.movePointer(onStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) stage.pressPointer(onStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage.releasePointer(onStage(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN: stage.beginTouch(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERMOTION: stage.moveTouch(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERUP: stage.endTouch(event.tfinger.fingerId, finger()); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage.activated.emit();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.deactivated.emit();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) stage.movePointer({});
            exposed = true;
            break;
        default: break;
    }
}

void WindowHost::show(Stage& stage) {
    SDL_Cursor* cursor = stage.showsHandCursor() ? hand.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);

    const bool cropped = stage.fullScreenSourceRect && isFullScreen();
    stage.setVisibleArea(cropped ? *stage.fullScreenSourceRect : framing(frame().width, frame().height));
    // The surroundings change only with the window's shape, and the backdrop stands still.
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    const Rect pixels{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (pixels != aroundFrame || stage.visibleArea() != aroundArea || cropped != aroundCropped) {
        aroundFrame = pixels;
        aroundArea = stage.visibleArea();
        aroundCropped = cropped;
        // Cropped to the maze, the window shows nothing else.
        around = cropped ? Surface(Rect{}) : paintSurroundings(stage, fitInside(aroundArea, pixels), pixels);
        exposed = true;
    }
    const std::vector<Rect>& parts = canvas.update(stage);
    const Pixels& picture = *canvas.picture().pixels();
    const Rect whole{0, 0, picture.area.width, picture.area.height};
    const std::span<const Rect> changed = std::exchange(exposed, false) ? std::span(&whole, 1) : parts;
    if (!changed.empty()) presenter->present(picture, changed, *around.pixels());
}

void WindowHost::showAlerts(Http& http) {
    for (; !alerts.empty(); alerts.pop_front()) {
        const Alert& alert = alerts.front();
        {
            // The box holds this thread for as long as it is up, so another has the game to itself and delivers
            // the replies under way. They would be lost if the alert ended the program.
            const std::jthread courier([&http](const std::stop_token& stop) {
                while (http.busy() && !stop.stop_requested()) {
                    http.wait(50ms);
                    http.poll();
                }
            });
            showMessageBox(alert, window);
        }
        if (alert.onClose) alert.onClose();
    }
}

std::chrono::milliseconds WindowHost::elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
}

bool WindowHost::isFullScreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowHost::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowHost::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) warn(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace gelatrix
