#pragma once

#include "platform/Input.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarvo::replay {

// A replay file that cannot be read or written; the message is one line, naming the file and,
// for a broken file, the line.
class ReplayFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One thing the recorded run did, in the frame it was handled in.
struct ReplayEvent {
    enum class Kind {
        Delta,      // from this frame on, each frame's delta is `delta`
        Background, // just before this frame the app went to (or left) the background
        Focus,      // just before this frame the game lost (or got back) the focus, and stopped
        Pointer,    // a finger went down or up
        Back,       // Back was pressed
        Hash,       // after this frame, `second` seconds into the run, the state hashed to `hash`
    };
    Kind kind = Kind::Delta;
    std::uint64_t frame = 0;
    double delta = 0.0;
    bool inBackground = false;
    bool focused = true;
    platform::PointerEvent pointer;
    std::uint64_t second = 0;
    std::uint64_t hash = 0;
};

// A whole recorded run: how it started, what it was fed, and how many frames it ran.
struct Recording {
    static constexpr int kVersion = 1;

    std::uint32_t seed = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::string scene;
    std::map<std::string, int, std::less<>> settings;
    // In frame order.
    std::vector<ReplayEvent> events;
    std::uint64_t frames = 0;
    // The state after the last frame.
    std::uint64_t endHash = 0;
};

// A state hash as the file writes it: 16 hex digits.
std::string hashText(std::uint64_t hash);

// Reads and checks a replay file; throws ReplayFileError on anything it does not take.
Recording readRecording(const std::filesystem::path& file);

// Writes a replay file line by line while the run goes on; ReplayFileError when it cannot be
// created. Events must come in frame order.
class RecordingWriter {
public:
    RecordingWriter(const std::filesystem::path& file, const Recording& start);

    void write(const ReplayEvent& event);
    // The last line; returns whether everything reached the file.
    bool end(std::uint64_t frames, std::uint64_t hash);

private:
    std::ofstream out_;
};

} // namespace zarvo::replay
