#pragma once

// Runs the game executable as a person would and collects what it says.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// `envPrefix` goes before the command (e.g. "env -u DISPLAY"); stderr is collected with stdout.
inline GameRun runGame(const std::string& envPrefix, const std::string& args) {
    const std::string command = envPrefix + " '" ZARVO_EXE "' " + args + " 2>&1";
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

// The lines the game itself wrote, without the chatter of system libraries.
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
