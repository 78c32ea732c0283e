#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the player or a test asked for on the command line.
struct CommandLine {
    bool headless = false;
    std::string scene;  // a scene name or a path to a scene file (.json); empty: the first scene
    int frames = -1;    // -1: run until quit
    // Headless: the run ends after the first frame in this scene (empty: runs all its frames),
    // so a level's bot stops where its level hands over and plays nothing of the next.
    std::string untilScene;
    std::string dataDir;     // empty: SDL's per-user preference folder
    std::string assetsDir;   // empty: the assets folder next to the program or the source tree
    std::string screenshot;  // PNG written after the last frame
    // Headless: the window the game pretends to fill, in pixels (0: the logical screen at
    // scale 1); the screenshot is written at this size.
    int windowWidth = 0;
    int windowHeight = 0;
    // Headless: keys tapped before the given frame (1 = the first), as a player would.
    struct Press {
        std::string key;
        int frame = 1;
    };
    std::vector<Press> presses;
    std::string input;   // input script replayed frame by frame
    std::string trace;   // one JSON line per frame, written after the frame
    std::string record;  // the window's input written as a script
    bool help = false;
    bool version = false;     // print the program's name and version and stop
    bool timing = false;      // print how long the first frame took to show
    bool frameStats = false;  // print the frames' work times when a window run ends
    std::string checkLevel;   // a level scene or map to check without running it
    bool levelGuide = false;  // print the generated tables of docs/level-design.md
    bool records = false;     // print the records of the data folder as JSON and stop
    /// Print every component class with its fields and stop: "markdown" or "json"; empty runs the game.
    std::string listClasses;
    /// Adverts and consent: "offline" (no advert is ever ready, consent not required) or
    /// "simulated" (placeholder cards drawn by the engine).
    std::string ads = "offline";
    /// The reward a simulated rewarded advert grants (lives; fractions are dropped by the game).
    double adReward = 3;
};

/// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
