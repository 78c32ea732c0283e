#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DisplayOptions.h"
#include "engine/render/RenderConfig.h"

namespace engine {
class Engine;
class SdlRenderBackend;
class RenderSystem;
class SdlInputFeed;
}  // namespace engine

namespace app {

/// The game's window and its frame loop: SDL events go to the input, each frame runs the
/// engine for the time that really passed (clamped, so a stall does not fling the game
/// forward), and the frame's draw list is shown scaled by a whole number with bars around
/// it. F11 and Alt+Enter switch between a window and the full screen. The player's display
/// options (DisplayOptions: full screen, the window's scale, sharp or smooth scaling) come
/// from the stored settings when the window opens and are followed as they change there, and
/// the fullscreen keys store their choice, so each run opens as the last one was left.
class GameWindow {
public:
    /// Opens the window (`width` × `height` pixels, or the project's size when 0); null with
    /// `error` when there is no display to open it on.
    static std::unique_ptr<GameWindow> Open(engine::Engine& engine, std::string& error, int width = 0,
                                            int height = 0);
    /// False (with the reason) when there is plainly no display to open a window on; checked
    /// before anything else starts, so the player reads one line and not the sound system's.
    static bool DisplayPossible(std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// What runs around each frame: `before` after the frame's events reached the input and
    /// before the frame, `after` once it has run (both with the frame's number from 0).
    /// With `fixedFrames` every frame is 1/60 s of game time, as headless, whatever time
    /// really passed, so what was recorded replays headless frame for frame.
    struct FrameHooks {
        std::function<void(int frame)> before;
        std::function<void(int frame)> after;
        bool fixedFrames = false;
        /// Once, just after the first frame is on the screen (what the first frame does not
        /// need is set up here).
        std::function<void()> afterFirstFrame;
    };
    /// Runs frames until the player closes the window or the game quits; `frames` ≥ 0 stops
    /// after that many. Returns the process's exit code.
    int Run(int frames, const FrameHooks& hooks);
    /// The work of each frame run so far (events, the game's frame, drawing and showing it;
    /// not the wait for the next frame), in seconds.
    const std::vector<float>& frameWork() const { return frameWork_; }
    /// One line on the frames' work: median, 99th percentile, worst, and how many frames
    /// took longer than 1/60 s.
    std::string FrameStats() const;
    /// Starts the gamepads (SDL's scan for them takes a while): the app does it after the
    /// first frame. Pads already plugged in arrive as events in the next frames.
    void StartGamepads();
    /// The window's pixels as last shown, bars included: R, G, B, A bytes, rows from the top.
    bool ReadPicture(std::vector<uint8_t>& pixels, int& width, int& height) const;
    /// SDL's name of the renderer drawing into the window ("opengl", "software").
    const std::string& rendererName() const { return rendererName_; }

private:
    GameWindow(engine::Engine& engine, const engine::RenderConfig& config);
    bool Create(std::string& error);
    /// True when the event was the window's own business (fullscreen keys, quitting).
    bool HandleWindowEvent(const SDL_Event& event);
    void ToggleFullscreen();
    /// Applies display options that differ from those in force.
    void Apply(const engine::DisplayOptions& options);
    /// The largest whole scale up to `wanted` (0: the project's) whose window fits the desktop.
    int FittingScale(int wanted) const;
    /// Gives the window the size of its scale, centred on the desktop.
    void SizeWindow();
    /// Waits out the rest of the frame when the game asks for a frame rate.
    void Pace(uint64_t frameStart);
    void ChooseVsync();
    /// Gives the logical screen the window's shape, when the project asks for it.
    void FitScreen(engine::RenderSystem& rs);

    engine::Engine& engine_;
    engine::RenderConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlRenderBackend> backend_;
    std::unique_ptr<engine::SdlInputFeed> feed_;
    bool quit_ = false;
    bool sdlStarted_ = false;
    bool padsStarted_ = false;
    int appliedFrameRate_ = -2;  // the target frame rate the vsync choice was made for
    bool vsyncOn_ = false;
    bool vsyncCapable_ = false;  // the renderer waits for the display itself
    std::string rendererName_;
    engine::DisplayOptions display_;  // in force now
    int displayHz_ = 60;
    std::vector<float> frameWork_;
    int width_ = 0, height_ = 0;  // the size asked for at opening, 0 for the project's
};

}  // namespace app
