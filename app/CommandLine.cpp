#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace app {

const char* Usage() {
    return "usage: fruitrun [--scene NAME] [--data-dir DIR] [--assets DIR]\n"
           "       fruitrun --headless --scene NAME --frames N [--data-dir DIR] [--screenshot FILE.png]\n"
           "       fruitrun --list-classes[=json] [--assets DIR]\n";
}

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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
        } else if (arg == "--list-classes" || arg == "--list-classes=markdown") {
            cl.listClasses = "markdown";
        } else if (arg == "--list-classes=json") {
            cl.listClasses = "json";
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(cl.assetsDir)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (arg == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), cl.frames);
            if (ec != std::errc() || end != n.data() + n.size() || cl.frames < 0) {
                error = "--frames needs a whole number of 0 or more";
                return std::nullopt;
            }
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace app
