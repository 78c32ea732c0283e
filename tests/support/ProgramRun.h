#pragma once
#include <string>

namespace testing_support {

/// What a program run by the shell left: its exit code (-1 when it did not exit normally or
/// could not start) and what it wrote to standard output.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

/// Runs a shell command line to its end and captures its standard output. The command
/// decides where standard error goes ("2>&1" to capture it too).
ProgramRun RunProgram(const std::string& commandLine);

}  // namespace testing_support
