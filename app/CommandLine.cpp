/*
 * Turns the program's arguments into a CommandLine that starts from the struct's defaults, and
 * holds the help text. One left-to-right pass fills it: switches set a flag, options with a value
 * also take the next argument, and numbers are checked as they are read. Rules that involve two
 * options wait until the pass is over. The first mistake ends the parse with a message in the
 * caller's string, and the half-filled result is dropped. Nothing is opened or run here, so paths
 * and scene names pass through unchecked.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

// Adjacent literals join into a single string with static lifetime, so the caller must not free
// it. Lines break only at \n: "1 " and "problems," print on the same line. Defaults quoted in the
// text, such as 3 for --ad-reward, are copies of the initialisers in CommandLine and have to be
// changed together with them.
const char* Usage() {
    return "usage: fruitrun [--scene S] [--data-dir DIR] [--assets DIR] [--record FILE | --input FILE]\n"
           "                [--trace FILE] [--timing] [--frame-stats]\n"
           "       fruitrun --headless --scene S --frames N [--data-dir DIR] [--screenshot FILE.png]\n"
           "                [--input FILE] [--trace FILE] [--window WIDTHxHEIGHT] [--press KEY@FRAME]...\n"
           "                [--until-scene NAME] [--timing]\n"
           "       either may add [--ads offline|simulated] [--ad-reward AMOUNT]\n"
           "       fruitrun --list-classes[=json] [--assets DIR]\n"
           "       fruitrun --check-level FILE   (a level scene .json or map .tmj; exit 0 clean, 1 "
           "problems,\n"
           "                                      2 unreadable)\n"
           "       fruitrun --level-guide [--assets DIR]   (the custom properties of every template and "
           "class)\n"
           "       fruitrun --records [--data-dir DIR]   (the best times, scores and fruit as JSON)\n"
           "       fruitrun --version | --help\n"
           "S is a scene name or a path to a scene file (.json); see docs/scripted-input.md for\n"
           "the input and trace files.\n"
           "  --window   the window size a headless run pretends to fill, as in 2400x1080; the\n"
           "             screenshot is written at that size\n"
           "  --until-scene  ends a headless run after its first frame in the scene NAME\n"
           "  --timing   prints the time from the program's start to its first frame, and\n"
           "             headless, how many frames a second the run's frames took\n"
           "  --frame-stats  at the end of a window run, prints the frames' work time (median, 99th\n"
           "             percentile, worst) and how many frames missed their 1/60 s\n"
           "  --ads      offline (the default): no advert is ever ready and consent is not required;\n"
           "             simulated: placeholder adverts and a consent form drawn by the game\n"
           "  --ad-reward  what a simulated rewarded advert grants (3 unless given)\n"
           "  --data-dir the folder of the save and the settings (~/.local/share/fruitrun unless given)\n"
           "  --assets   the game's data folder (unless given: share/games/fruitrun beside the\n"
           "             installed program, or the source tree's assets/ for a program in its build "
           "folder)\n";
}

// Starts at 1 because argv[0] is the program's own name; with no further arguments the defaults
// come back. When a single-valued option is repeated the last one wins, while each --press adds an
// entry. --help and --version only set flags, so a bad argument after them still fails the parse.
// `error` is written only on failure.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures `i` by reference: taking the value also moves the loop past it, so it is not
        // read again as an option. The next argument is taken whatever it looks like, so "--scene
        // --headless" names a scene "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--timing") {
            cl.timing = true;
        } else if (arg == "--frame-stats") {
            cl.frameStats = true;
        } else if (arg == "--list-classes" || arg == "--list-classes=markdown") {
            cl.listClasses = "markdown";
        } else if (arg == "--list-classes=json") {
            cl.listClasses = "json";
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else if (arg == "--until-scene") {
            if (!value(cl.untilScene)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(cl.assetsDir)) return std::nullopt;
        } else if (arg == "--records") {
            cl.records = true;
        } else if (arg == "--level-guide") {
            cl.levelGuide = true;
        } else if (arg == "--check-level") {
            if (!value(cl.checkLevel)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (arg == "--window") {
            std::string size;
            if (!value(size)) return std::nullopt;
            const char* end = size.data() + size.size();
            auto [x, ec] = std::from_chars(size.data(), end, cl.windowWidth);
            // `x` points at the first character after the width, and is compared with `end` before
            // it is read. For "2400x1080" the width is 2400 and `x` stands on the separator; a
            // plain "2400" stops here.
            bool ok = ec == std::errc() && x != end && (*x == 'x' || *x == 'X');
            if (ok) {
                auto [rest, ec2] = std::from_chars(x + 1, end, cl.windowHeight);
                // The height must use up the rest of the text, so "2400x1080px" and "2400x" are
                // both refused.
                ok = ec2 == std::errc() && rest == end;
            }
            // The limits are inclusive: 16 and 8192 pass. Negative numbers parse as int and are
            // caught here.
            if (!ok || cl.windowWidth < 16 || cl.windowHeight < 16 || cl.windowWidth > 8192 ||
                cl.windowHeight > 8192) {
                error = "--window needs WIDTHxHEIGHT in pixels, each from 16 to 8192, as in 2400x1080";
                return std::nullopt;
            }
        } else if (arg == "--press") {
            std::string keyAtFrame;
            if (!value(keyAtFrame)) return std::nullopt;
            CommandLine::Press press;
            // The last @ splits the text, so a key name may itself contain one: "@@5" gives key
            // "@" and frame 5. "Escape@30" splits at 6 into "Escape" and 30.
            size_t at = keyAtFrame.rfind('@');
            press.key = keyAtFrame.substr(0, at);
            // Without an @, `at` is npos and the key briefly holds the whole text; this test
            // rejects it, along with an empty key as in "@30".
            bool ok = at != std::string::npos && at > 0;
            if (ok) {
                const char* end = keyAtFrame.data() + keyAtFrame.size();
                auto [rest, ec] = std::from_chars(keyAtFrame.data() + at + 1, end, press.frame);
                ok = ec == std::errc() && rest == end && press.frame >= 1;
            }
            if (!ok) {
                error = "--press needs KEY@FRAME, as in Escape@30 (frames count from 1)";
                return std::nullopt;
            }
            cl.presses.push_back(press);
        } else if (arg == "--ads") {
            if (!value(cl.ads)) return std::nullopt;
            // Checked here so that a returned CommandLine holds one of these two words.
            if (cl.ads != "offline" && cl.ads != "simulated") {
                error = "--ads needs offline or simulated";
                return std::nullopt;
            }
        } else if (arg == "--ad-reward") {
            std::string amount;
            if (!value(amount)) return std::nullopt;
            char* end = nullptr;
            cl.adReward = std::strtod(amount.c_str(), &end);
            // strtod reports a bad tail only through `end`: "2.5x" stops at the x. Empty text
            // needs its own test, since `end` then equals the end of the string. isfinite turns
            // away "inf", "nan" and numbers too large for a double; negative amounts pass.
            if (amount.empty() || end != amount.c_str() + amount.size() || !std::isfinite(cl.adReward)) {
                error = "--ad-reward needs a number, as in 3 or 2.5";
                return std::nullopt;
            }
        } else if (arg == "--input") {
            if (!value(cl.input)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(cl.trace)) return std::nullopt;
        } else if (arg == "--record") {
            if (!value(cl.record)) return std::nullopt;
        } else if (arg == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), cl.frames);
            // 0 is accepted, but -1 is not: run-until-quit is expressed by leaving the option out.
            // Trailing characters and values beyond int fail too.
            if (ec != std::errc() || end != n.data() + n.size() || cl.frames < 0) {
                error = "--frames needs a whole number of 0 or more";
                return std::nullopt;
            }
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    // Tested after the loop so that the order of the options does not matter. An empty string
    // counts as not given.
    if (!cl.record.empty() && cl.headless) {
        error = "--record writes what the player does in the window; it cannot go with --headless";
        return std::nullopt;
    }
    if (!cl.record.empty() && !cl.input.empty()) {
        error = "--record and --input cannot go together";
        return std::nullopt;
    }
    return cl;
}

}  // namespace app
