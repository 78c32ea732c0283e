// Hostile files in the app's data folder: a named pipe where the settings should be, a link
// planted where a temporary file goes, and one damaged file after another. Nothing waits,
// nothing is written through a link, and no file kept aside is ever replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// Opens through links and gives "" for a file that cannot be opened, so comparing with non-empty
// text also shows that the file is there.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lines are still kept with the echo off: the tests below search and count them.
engine::Log Quiet() {
    engine::Log log;
    log.SetEcho(false);
    return log;
}

TEST(HostileFile, ANamedPipeForSettingsIsRefusedAtOnceAndKeptAside) {
    testing_support::TempFolder data;
    fs::path file = data.path() / "settings.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    engine::Log log = Quiet();
    {
        engine::Settings settings(file, log);  // would wait for ever for a writer
        EXPECT_EQ(settings.GetInt("buttonDefault"), 0);
        // No Flush follows in this block, so the regular file expected below must be there by the
        // time the settings are destroyed.
        settings.SetInt("buttonDefault", 1);
    }
    EXPECT_TRUE(
        log.ContainsError(file.string() + " cannot be read: cannot be opened (it is not a regular file)"));
    // The pipe itself has to carry the new name; a regular file made in its place would fail here.
    EXPECT_TRUE(fs::is_fifo(data.path() / "settings.json.bad")) << "kept aside as it was";
    EXPECT_TRUE(fs::is_regular_file(file)) << "a good file takes its place";
}

TEST(HostileFile, ALinkWhereTheTemporaryFileGoesIsRemovedNotWrittenThrough) {
    testing_support::TempFolder data, elsewhere;
    fs::path victim = elsewhere.path() / "victim.txt";
    std::ofstream(victim) << "precious";
    for (const char* name : {"save.sgd", "settings.json"}) {
        SCOPED_TRACE(name);
        fs::path file = data.path() / name;
        fs::path tmp = file;
        // += adds to the name without a separator, giving "save.sgd.tmp"; / would name a file
        // inside "save.sgd".
        tmp += ".tmp";
        fs::create_symlink(victim, tmp);
        std::string error;
        ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("new bytes"), &error)) << error;
        EXPECT_EQ(Contents(victim), "precious");
        // symlink_status looks at the name itself. A plain status would follow a link to the
        // victim and also answer "regular".
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << "the file is not a link";
        EXPECT_EQ(Contents(file), "new bytes");
        // Asked without following links as well, or a leftover link whose target is missing would
        // pass for no file.
        EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
    }
    // A link to a folder that would hold the temporary file is no way round either.
    fs::path dangling = data.path() / "other.tmp";
    // The target does not exist, so creating a file through this link would make "missing" appear
    // in the other folder.
    fs::create_symlink(elsewhere.path() / "missing", dangling);
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(data.path() / "other", std::string("x"), &error)) << error;
    EXPECT_FALSE(fs::exists(elsewhere.path() / "missing"));
}

TEST(HostileFile, FilesKeptAsideAreNumberedAndNeverReplaced) {
    testing_support::TempFolder data;
    fs::path file = data.path() / "save.sgd";
    for (int n = 1; n <= 3; ++n) {
        std::ofstream(file) << "damage " << n;
        fs::path aside = engine::KeepAside(file);
        // The first has no number and the count goes on from 2: .bad, .bad.2, .bad.3. There is no
        // .bad.1.
        EXPECT_EQ(aside.filename().string(), n == 1 ? "save.sgd.bad" : "save.sgd.bad." + std::to_string(n));
        EXPECT_FALSE(fs::exists(file));
    }
    // Read only after all three rounds, so a later file that replaced an earlier one would be
    // noticed.
    EXPECT_EQ(Contents(data.path() / "save.sgd.bad"), "damage 1");
    EXPECT_EQ(Contents(data.path() / "save.sgd.bad.2"), "damage 2");
    EXPECT_EQ(Contents(data.path() / "save.sgd.bad.3"), "damage 3");
}

TEST(HostileFile, SettingsTheDiskRefusesAreTriedAgainOnAChangeOrARetryNotEveryFrame) {
    testing_support::TempFolder data;
    fs::path file = data.path() / "settings.json";
    // A folder stands where the temporary file goes, and it holds another, so a plain remove
    // cannot clear it away.
    fs::create_directories(data.path() / "settings.json.tmp" / "in-the-way");
    engine::Log log = Quiet();
    engine::Settings settings(file, log);
    settings.SetInt("buttonDefault", 1);
    engine::SetFileOperationLimit(-1);  // counts from here
    settings.Flush();
    // The cost of one failed try is measured and used as the unit below, so the test does not
    // depend on how many operations a write takes.
    const int64_t oneTry = engine::FileOperationsCounted();
    EXPECT_GT(oneTry, 0);
    // The change is still unwritten in all these calls; only the earlier failure keeps them from
    // trying.
    for (int frame = 0; frame < 30; ++frame) settings.Flush();
    EXPECT_EQ(engine::FileOperationsCounted(), oneTry) << "no file operation per frame";
    settings.SetInt("adNo", 1);
    settings.Flush();
    EXPECT_EQ(engine::FileOperationsCounted(), 2 * oneTry) << "a change tries again";
    fs::remove_all(data.path() / "settings.json.tmp");
    // Nothing has changed since the last failure, so a plain Flush would skip the write; the
    // argument asks for the retry.
    settings.Flush(true);
    EXPECT_FALSE(settings.dirty()) << "a retry writes it once the disk takes it";
    EXPECT_NE(Contents(file).find("\"adNo\": 1"), std::string::npos);
    // Two tries failed, the first one and the one after the change, yet there is one line.
    EXPECT_EQ(log.Lines().size(), 1u) << "the failure is said once";
}

}  // namespace
