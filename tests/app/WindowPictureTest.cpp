// The window shows the picture a headless run writes at the same size, pixel for pixel, also
// at window sizes between whole multiples of the logical screen (where tiles once parted),
// and after the bot has run the hero along (the window then rewrites only what changed).
// The window opens on a virtual display (Xvfb) this test starts itself; without one it is
// skipped with a message.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/GameWindow.h"
#include "app/InputScript.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/TestEnv.h"

namespace {

// A virtual display for the test's life; `display` is empty when none could be started.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            // Xvfb names the display it took on the pipe once it accepts clients.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x900x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        char buffer[32] = {};
        ssize_t n = 0, got = 0;
        while (got < ssize_t(sizeof buffer) - 1 &&
               (n = read(fds[0], buffer + got, sizeof buffer - 1 - got)) > 0) {
            got += n;
            if (buffer[got - 1] == '\n') break;
        }
        close(fds[0]);
        if (got > 1) display = ":" + std::string(buffer, size_t(got - 1));
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    std::string display;

private:
    pid_t pid_ = -1;
};

struct Size {
    int width, height;
    int frames = 30;
    bool played = false;  // the level's bot plays, so the view scrolls and the picture changes in part
};

class WindowPicture : public testing::TestWithParam<Size> {
protected:
    static void SetUpTestSuite() { display_ = new VirtualDisplay(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    static VirtualDisplay* display_;
};
VirtualDisplay* WindowPicture::display_ = nullptr;

TEST_P(WindowPicture, EqualsTheHeadlessPicture) {
    if (display_->display.empty()) GTEST_SKIP() << "no virtual display could be started (is Xvfb installed?)";
    const Size size = GetParam();
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    const std::filesystem::path bot = testing_support::SourceDir() / "assets" / "levels" / "1-1.input";
    testing_support::TempFolder temp;

    // The headless picture at that size, as the program writes it.
    std::filesystem::path shot = temp.path() / (name + ".png");
    std::string command = std::string(FRUITRUN_APP) + " --headless --scene 1-1 --frames " +
                          std::to_string(size.frames) + " --window " + name + " --data-dir " +
                          temp.path().string() + " --screenshot " + shot.string() +
                          (size.played ? " --input " + bot.string() : "") + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* headless = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(headless, nullptr);

    // The same frames in a window of that size, each 1/60 s of game time.
    // The display is the test's own; later tests and the programs they start see the old one.
    struct DisplayVariable {
        const char* old = std::getenv("DISPLAY");
        std::string saved = old ? old : "";
        bool had = old != nullptr;
        ~DisplayVariable() { had ? setenv("DISPLAY", saved.c_str(), 1) : unsetenv("DISPLAY"); }
    } restore;
    setenv("DISPLAY", display_->display.c_str(), 1);
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    {
        testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
        std::string error;
        auto window = app::GameWindow::Open(runner.engine(), error, size.width, size.height);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(runner.Load("1-1"));
        std::optional<app::InputScript> script;
        if (size.played) {
            script = app::InputScript::Load(bot, error);
            ASSERT_TRUE(script) << error;
        }
        app::GameWindow::FrameHooks hooks;
        hooks.fixedFrames = true;
        hooks.before = [&](int frame) {
            auto* input = runner.scene().System<engine::Input>();
            auto* rs = runner.scene().System<engine::RenderSystem>();
            if (script && input && rs) script->Apply(frame, input->device(), float(rs->screenHeight()));
        };
        window->Run(size.frames, hooks);
        ASSERT_TRUE(window->ReadPicture(pixels, width, height)) << SDL_GetError();
    }
    ASSERT_EQ(width, size.width);
    ASSERT_EQ(height, size.height);

    // The scaled logical screen sits centred in the window; what is left over is the bars.
    int left = (width - headless->w) / 2, top = (height - headless->h) / 2;
    ASSERT_GE(left, 0);
    ASSERT_GE(top, 0);
    int differing = 0, bars = 0;
    std::string first;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* got = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            int hx = x - left, hy = y - top;
            if (hx < 0 || hy < 0 || hx >= headless->w || hy >= headless->h) {
                bars += got[0] != 0 || got[1] != 0 || got[2] != 0;
                continue;
            }
            const uint8_t* want =
                static_cast<const uint8_t*>(headless->pixels) + hy * headless->pitch + hx * 4;
            if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) {
                if (differing++ == 0)
                    first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    SDL_FreeSurface(headless);
    EXPECT_EQ(differing, 0) << name << ": " << first;
    EXPECT_EQ(bars, 0) << name << ": bar pixels that are not the letterbox colour";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowPicture,
                         testing::Values(Size{1100, 500}, Size{1000, 563}, Size{1366, 768},
                                         Size{960, 540, 240, true}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + (info.param.played ? "_played" : "");
                         });

}  // namespace
