// fruitrun-save: reads and writes the game's save file, for testers.
//   fruitrun-save dump FILE      prints the record's eight values in record order
//   fruitrun-save write FILE stageNo levelNo lifeCount score checkPoint potCollected projectileNo ringCount
//   fruitrun-save --help | --version
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/progress/GameData.h"
#include "game/progress/SaveFile.h"

namespace {

// Each failure has its own code, so a script can tell a file without a record (3) from a wrong
// command line or value (2).
constexpr int kExitWriteFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoRecord = 3;

// The usage, on stdout when asked for (exit 0), on stderr after a wrong command line (exit 2).
int Usage(bool asked = false) {
    // The names come from the same list that Write walks, so the usage shows the order in which
    // the values are read.
    std::string fields;
    for (const auto& f : game::GameDataFields()) fields += std::string(" ") + f.name;
    std::fprintf(asked ? stdout : stderr,
                 "usage: fruitrun-save dump FILE\n"
                 "       fruitrun-save write FILE%s\n"
                 "       fruitrun-save --help | --version\n"
                 "Reads and writes fruitrun's save file (save.sgd in ~/.local/share/fruitrun/).\n"
                 "dump prints the eight values of the record in this order, or \"no record\" (exit 3).\n"
                 "write writes a record as the game does (exit 1 when it cannot be written).\n",
                 fields.c_str());
    return asked ? 0 : kExitUsage;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops before its end and is refused, as are an
    // empty text and 3000000000, which does not fit. "-5" is accepted.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int Dump(const char* file, engine::Log& log) {
    game::SaveFileContents contents = game::ReadSaveFile(file, log);
    if (!contents.record) {
        std::puts("no record");
        return kExitNoRecord;
    }
    std::string line;
    for (const auto& f : game::GameDataFields()) {
        // Single spaces between the values, so the line can be passed back to write as it is.
        if (!line.empty()) line += ' ';
        line += std::to_string((*contents.record).*f.member);
    }
    std::puts(line.c_str());
    return 0;
}

// `values` must hold one text per field, which main ensures by checking argc. All of them are
// parsed before the file is written, so a bad value leaves it untouched.
int Write(const char* file, char** values, engine::Log& log) {
    game::GameData data;
    const auto& fields = game::GameDataFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        std::optional<int32_t> v = ParseInt32(values[i]);
        if (!v) {
            std::fprintf(stderr, "fruitrun-save: %s must be a 32-bit integer, not \"%s\"\n", fields[i].name,
                         values[i]);
            return Usage();
        }
        data.*fields[i].member = *v;
    }
    return game::WriteSaveFile(file, data, log) ? 0 : kExitWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log log;
    std::string_view command = argc > 1 ? argv[1] : "";
    if ((command == "--help" || command == "-h") && argc == 2) return Usage(true);
    if (command == "--version" && argc == 2) {
        std::printf("fruitrun-save %s\n", FRUITRUN_VERSION);
        return 0;
    }
    if (command == "dump" && argc == 3) return Dump(argv[2], log);
    // The 3 are the program, the command and the file; with eight fields argc must be 11.
    if (command == "write" && argc == 3 + int(game::GameDataFields().size()))
        return Write(argv[2], argv + 3, log);
    // Also reached by a known command with the wrong number of arguments.
    return Usage();
}
