#pragma once

#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "system/OutputFile.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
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
        Screen,     // just before this frame the window took the size `screen`
        Pointer,    // a finger went down or up
        Back,       // Back was pressed
        Hash,       // after this frame, `second` seconds into the run, the state hashed to `hash`
    };
    Kind kind = Kind::Delta;
    std::uint64_t frame = 0;
    double delta = 0.0;
    bool inBackground = false;
    bool focused = true;
    platform::Screen screen;
    platform::PointerEvent pointer;
    std::uint64_t second = 0;
    std::uint64_t hash = 0;
};

// What a replay file may hold, so that no file, however made, takes more than a little memory and
// time to read and play. A recording of ours stays well inside: about 1.4 KB a second in the
// window, 2.5 KB a simulated match.
inline constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{64} << 20; // 13 hours in a window
inline constexpr std::size_t kMostLineBytes = 256;
inline constexpr std::size_t kMostSettings = 64;
// A recording hashes the state each second, so the frames between two hashes are at most a second's
// worth at the fastest screen; no run goes on further than this past its last hash.
inline constexpr std::uint64_t kMostFramesWithoutHash = 10000;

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
    // The file stops without its 'end' line (the run that wrote it died): it holds the run up to
    // its last state hash, the last event, where `frames` ends; `endHash` is unused.
    bool cut = false;
};

// A state hash as the file writes it: 16 hex digits.
std::string hashText(std::uint64_t hash);

// A word of a replay file as a message shows it: control characters, bytes beyond ASCII and
// backslashes written as \xNN, so that no file can reach the terminal's controls, and no more
// than its first 40 bytes, then "...", so that the message stays one short line.
std::string printable(std::string_view word);
// The same in quotes: 'word'.
std::string quotedWord(std::string_view word);

// Setting names are what the file can hold as one word: 1 to 64 letters, digits, '_', '.', '-'.
bool isSettingName(std::string_view name);

// Reads and checks a replay file; throws ReplayFileError on anything it does not take. Only a
// regular file within the bounds above is read; a file cut short after a state hash reads as a
// `cut` recording.
Recording readRecording(const std::filesystem::path& file);

// Writes a replay file line by line while the run goes on. Events must come in frame order.
class RecordingWriter {
public:
    // ReplayFileError when the file cannot be created or the start cannot be written so that it
    // reads back (a setting whose name is no word, more settings than a file may hold). The file
    // grows to `mostBytes` at most.
    RecordingWriter(const std::filesystem::path& file, const Recording& start,
                    std::uintmax_t mostBytes = kMostFileBytes);

    void write(const ReplayEvent& event);
    // The last line; returns whether everything reached the file, else failure() says why.
    bool end(std::uint64_t frames, std::uint64_t hash);
    const std::string& failure() const { return failure_; }

private:
    void line(const std::string& text, bool flush = false);

    std::filesystem::path file_;
    platform::OutputFile out_;
    std::uintmax_t mostBytes_;
    std::uintmax_t bytes_ = 0;
    // Once a line would take the file past its bound no more are written: the file then reads
    // as one cut after its last hash.
    bool full_ = false;
    std::uint64_t lastHashFrame_ = 0;
    std::string failure_;
};

} // namespace zarvo::replay
