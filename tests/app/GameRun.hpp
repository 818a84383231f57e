#pragma once

// Runs the game executable and keeps what it said and how it ended.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct GameRun {
    int exitCode = -1; // -1: it did not exit by itself (a crash, a signal); 124: it ran too long
    std::string output;
};

// What of the game's output a run keeps: stderr (its errors and warnings, and whatever the
// libraries print) and stdout (its diagnostic log), or stderr alone.
enum class Output { both, errors };

// A game that should have stopped by itself but runs on is ended after a minute.
inline GameRun runGame(const std::string& envPrefix, const std::string& args,
                       Output output = Output::both) {
    const std::string command = "timeout -k 5 60 " + envPrefix + " '" + ZARVO_EXE + "' " + args +
                                (output == Output::both ? " 2>&1" : " 2>&1 >/dev/null");
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        run.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The game's own lines: system libraries may add their chatter (ALSA, Wayland, libpng).
inline std::vector<std::string> gameLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("zarvo:", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}
