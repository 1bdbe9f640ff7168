/*
 * Parses the command line, runs the game once and returns its result as the process exit code.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    const looplegion::ParsedCommandLine parsed = looplegion::ParseCommandLine(argc, argv);
    // Tests whether a code is present, not its value, so 0 also ends here.
    if (parsed.exitCode) {
        return *parsed.exitCode;
    }
    const looplegion::RunResult result = looplegion::GameRunner(parsed.options).Run();
    if (result.exitCode != 0) {
        std::cerr << "looplegion: " << result.message << '\n';
    }
    return result.exitCode;
}
