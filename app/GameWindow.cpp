#include "app/GameWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputFeed.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/Engine.h"

namespace app {

namespace {
// Longest frame the game is told about: after a stall (a dragged window, a debugger) the
// game slows down for a frame instead of jumping ahead.
constexpr float kMaxFrameSeconds = 0.1f;
// True on a Linux desktop with no GPU render node: GL would then run in Mesa's software
// driver, whose set-up alone holds the first frame back by about a tenth of a second, while
// SDL's own software renderer starts at once and draws this small pixel-art screen (scaled by
// whole numbers, nearest pixel) just as well. A choice made through SDL_RENDER_DRIVER wins.
bool NoGpuForGl() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}

}  // namespace

GameWindow::GameWindow(engine::Engine& engine, const engine::RenderConfig& config)
    : engine_(engine), config_(config) {}

std::unique_ptr<GameWindow> GameWindow::Open(engine::Engine& engine, std::string& error, int width,
                                             int height) {
    auto* rs = engine.scene().System<engine::RenderSystem>();
    engine::RenderConfig config = rs ? rs->config() : engine::RenderConfig{};
    std::unique_ptr<GameWindow> w(new GameWindow(engine, config));
    w->width_ = width;
    w->height_ = height;
    if (!w->Create(error)) return nullptr;
    return w;
}

bool GameWindow::DisplayPossible(std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a display server SDL would try each video driver in turn, and some of them
    // print their own complaints first; say it once, plainly.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    (void)error;
    return true;
}

bool GameWindow::Create(std::string& error) {
    if (!DisplayPossible(error)) return false;
    // Gamepads wait for StartGamepads: the first frame does not need them.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open the window on (") + SDL_GetError() + ")";
        return false;
    }
    sdlStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (SDL_GetNumVideoDisplays() < 1 ||
        (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))) {
        error = std::string("no display to open the window on (video driver \"") +
                (driver ? driver : "none") + "\")";
        return false;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) displayHz_ = mode.refresh_rate;
    display_ = engine::DisplayOptions::Read(engine_.settings(), &engine_.log());
    int scale = FittingScale(display_.windowScale);
    // A size asked for when the window was opened (a test's) wins over the stored scale.
    int width = width_ > 0 ? width_ : config_.width * scale,
        height = height_ > 0 ? height_ : config_.height * scale;
    window_ =
        SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (display_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, config_.width, config_.height);
    // The hero of the desktop entry's icon (drawn by the art pipeline); a missing icon only
    // leaves the system's default one.
    if (SDL_Surface* icon = IMG_Load((engine_.assetsDir() / "icons" / "fruitrun-64.png").c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                   (config_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!NoGpuForGl()) renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) {
        // The window's own pixels, not a GL texture: that would load the GL driver after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name ? info.name : "";
    // SDL's software renderer only pretends to wait for the display (without knowing its rate
    // it does not wait at all): its frames are paced by hand.
    vsyncCapable_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    vsyncOn_ = config_.vsync && vsyncCapable_;
    // SDL's software renderer draws the frame much dearer than the game's own rasteriser
    // does (see SdlRenderBackend); there the window shows the rasteriser's picture.
    backend_ = std::make_unique<engine::SdlRenderBackend>(renderer_, config_, !vsyncCapable_);
    if (!backend_->ok()) {
        error = backend_->error();
        return false;
    }
    backend_->SetSmooth(display_.smooth);
    auto* input = engine_.scene().System<engine::Input>();
    if (!input) {
        error = "the input module is not installed";
        return false;
    }
    feed_ = std::make_unique<engine::SdlInputFeed>(input->device(), renderer_, config_.height);
    return true;
}

GameWindow::~GameWindow() {
    feed_.reset();
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::StartGamepads() {
    if (padsStarted_) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        padsStarted_ = true;
    else
        engine_.log().Error(std::string("gamepads: not available (") + SDL_GetError() + ")");
}

int GameWindow::FittingScale(int wanted) const {
    // The largest whole scale up to the wanted one that leaves a tenth of the desktop free.
    int scale = wanted > 0 ? wanted : config_.windowScale;
    SDL_DisplayMode mode;
    int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
        while (scale > 1 &&
               (config_.width * scale > mode.w * 9 / 10 || config_.height * scale > mode.h * 9 / 10))
            --scale;
    return std::max(scale, 1);
}

void GameWindow::SizeWindow() {
    int scale = FittingScale(display_.windowScale);
    SDL_SetWindowSize(window_, config_.width * scale, config_.height * scale);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void GameWindow::ToggleFullscreen() {
    engine::DisplayOptions wanted = display_;
    wanted.fullscreen = !display_.fullscreen;
    wanted.Write(engine_.settings());
    Apply(wanted);
}

void GameWindow::Apply(const engine::DisplayOptions& options) {
    engine::DisplayOptions was = display_;
    display_ = options;
    if (options.fullscreen != was.fullscreen) {
        SDL_SetWindowFullscreen(window_, options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Back in a window, the window takes its scale again, so the whole picture shows.
        if (!options.fullscreen) SizeWindow();
    } else if (options.windowScale != was.windowScale && !options.fullscreen) {
        SizeWindow();
    }
    if (options.smooth != was.smooth) backend_->SetSmooth(options.smooth);
}

bool GameWindow::HandleWindowEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        quit_ = true;
        return true;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        SDL_Scancode code = e.key.keysym.scancode;
        if (code == SDL_SCANCODE_F11 ||
            (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
            ToggleFullscreen();
            return true;
        }
    }
    return false;
}

void GameWindow::FitScreen(engine::RenderSystem& rs) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    engine::RenderConfig::Screen screen = config_.ScreenFor(w, h);
    if (screen.width == rs.screenWidth() && screen.height == rs.screenHeight()) return;
    // The window changed shape (or went full screen): the logical screen follows it.
    rs.SetScreenSize(screen.width, screen.height);
    feed_->SetLogicalHeight(screen.height);
}

void GameWindow::ChooseVsync() {
    int target = engine_.time().targetFrameRate;
    if (target == appliedFrameRate_) return;
    appliedFrameRate_ = target;
    // Vsync paces the frames by itself when the game wants the display's rate (or has no
    // wish); a rate below the display's is kept by waiting, with vsync off so the two
    // clocks do not fight.
    bool want = config_.vsync && vsyncCapable_ && (target <= 0 || target >= displayHz_ - 1);
    if (want != vsyncOn_ && SDL_RenderSetVSync(renderer_, want ? 1 : 0) == 0) vsyncOn_ = want;
}

void GameWindow::Pace(uint64_t frameStart) {
    int target = engine_.time().targetFrameRate;
    bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    // A hidden window has no vsync to wait for; keep it from spinning a core.
    if (minimised && target <= 0) target = 30;
    if (vsyncOn_ && !minimised) return;
    // No vsync to wait for (refused, or a renderer without it): keep to the display's rate.
    if (target <= 0) target = displayHz_;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t end = frameStart + freq / uint64_t(target);
    uint64_t now = SDL_GetPerformanceCounter();
    if (now >= end) return;
    // One sleep to the frame's end: the system's timers wake within a fraction of a
    // millisecond, while yielding in a loop through the last milliseconds kept a core busy
    // for a good part of every frame.
    std::this_thread::sleep_for(std::chrono::nanoseconds((end - now) * 1000000000ull / freq));
}

bool GameWindow::ReadPicture(std::vector<uint8_t>& pixels, int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    pixels.resize(size_t(width) * size_t(height) * 4);
    // The whole window, bars included, whatever logical size and scale are set.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0;
    SDL_RenderSetScale(renderer_, sx, sy);
    SDL_RenderSetViewport(renderer_, &viewport);
    return ok;
}

std::string GameWindow::FrameStats() const {
    if (frameWork_.empty()) return "frames: none run";
    std::vector<float> sorted = frameWork_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double fraction) {
        return sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())))];
    };
    size_t missed = size_t(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), 1.0f / 60.0f));
    char line[200];
    std::snprintf(
        line, sizeof line,
        "frames: %zu, work median %.2f ms, 99th percentile %.2f ms, worst %.2f ms; %zu missed 1/60 s",
        sorted.size(), at(0.5) * 1000.0, at(0.99) * 1000.0, double(sorted.back()) * 1000.0, missed);
    return line;
}

int GameWindow::Run(int frames, const FrameHooks& hooks) {
    auto* rs = engine_.scene().System<engine::RenderSystem>();
    const uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    float seconds = engine::Engine::kHeadlessFrame;
    for (int n = 0; !quit_ && (frames < 0 || n < frames); ++n) {
        uint64_t frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (!HandleWindowEvent(e)) feed_->Handle(e);
        }
        if (engine::DisplayOptions wanted = engine::DisplayOptions::Read(engine_.settings());
            wanted != display_)
            Apply(wanted);
        FitScreen(*rs);
        if (quit_) break;
        if (hooks.before) hooks.before(n);
        engine_.Frame(hooks.fixedFrames ? engine::Engine::kHeadlessFrame : seconds);
        if (hooks.after) hooks.after(n);
        if (engine_.quitRequested()) break;
        backend_->Present(rs->drawList());
        // Room is made in large steps, so keeping the figures costs next to nothing a frame.
        if (frameWork_.size() == frameWork_.capacity()) frameWork_.reserve(frameWork_.size() * 2 + 4096);
        frameWork_.push_back(float(double(SDL_GetPerformanceCounter() - frameStart) / double(freq)));
        if (n == 0 && hooks.afterFirstFrame) {
            hooks.afterFirstFrame();
            // What was put off until now is not the game's time: the next frame is not longer for it.
            last = SDL_GetPerformanceCounter();
        }
        ChooseVsync();
        Pace(frameStart);
        uint64_t now = SDL_GetPerformanceCounter();
        seconds = std::clamp(float(double(now - last) / double(freq)), 0.0f, kMaxFrameSeconds);
        last = now;
    }
    return 0;
}

}  // namespace app
