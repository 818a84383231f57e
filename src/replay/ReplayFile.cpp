/*
 * Writes and reads a replay as plain text, one record to a line, its words split by spaces. A
 * header comes first, then the events sorted by frame, then an end line. readRecording() splits
 * each line with words(), has LineReader check its shape and ranges, and enforces the order
 * between lines itself; a fault throws ReplayFileError. RecordingWriter puts out the same lines,
 * so a change to what write() prints needs the same change in readEvent().
 */
#include "replay/ReplayFile.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace zarvo::replay {

namespace {

constexpr std::string_view kMagic = "zarvo-replay";
// A run of more frames than this (about 580 years at 60 a second) is no recording of ours.
constexpr std::uint64_t kMaxFrames = std::uint64_t{1} << 40;
constexpr int kMaxScreen = 16384;
// Longer than any stall the game clock would take in one step, by far.
constexpr double kMaxDelta = 3600.0;

// A word of the file as a message shows it: 'word'.
std::string quoted(std::string_view word) {
    std::string out(1, '\'');
    out.append(word);
    out += '\'';
    return out;
}

// Several spaces in a row count as one break, so no empty word comes out. The words are views into
// the caller's text and are valid as long as it is unchanged. A carriage return is no break: it
// stays in its word, and a number ending in one is refused.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) {
            out.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return out;
}

// Numbers in the shortest form that reads back to the same bits.
template <class T> std::string format(T value) {
    // The shortest form of a float or double is far below 64 characters, so the result is not
    // tested. A delta of 1/60 is written 0.016666666666666666.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Reads one line's words, reporting faults with the file's name and the line number.
class LineReader {
public:
    // Keeps a reference to the path, which must outlive the reader.
    LineReader(const std::filesystem::path& file, int line, std::vector<std::string_view> words)
        : file_(file), line_(line), words_(std::move(words)) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw ReplayFileError("replay " + file_.string() + ", line " + std::to_string(line_) +
                              ": " + what);
    }
    // Comes before the words are read, since the functions below index words_ without a bounds
    // check.
    void expectWords(std::size_t n, const char* shape) const {
        if (words_.size() != n) {
            fail(std::string("expected '") + shape + "'");
        }
    }
    std::string_view word(std::size_t i) const { return words_[i]; }

    // Takes the whole word or fails: from_chars stops at the first character it cannot use, so
    // without the test of end 12x would pass as 12. Overflow shows in ec, and min and max are
    // themselves allowed.
    template <class T> T integer(std::size_t i, T min, T max, const char* what, int base = 10) {
        T value{};
        const std::string_view w = words_[i];
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, base);
        if (ec != std::errc() || end != w.data() + w.size() || value < min || value > max) {
            fail(quoted(w) + " is not " + what);
        }
        return value;
    }
    // from_chars also reads inf and nan, and a nan would slip through both range tests because its
    // comparisons are false; hence isfinite().
    template <class T> T real(std::size_t i, T min, T max, const char* what) {
        T value{};
        const std::string_view w = words_[i];
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value) ||
            value < min || value > max) {
            fail(quoted(w) + " is not " + what);
        }
        return value;
    }
    // The length is checked first because integer() alone would take 2a for a hash. Capital digits
    // pass, a 0x prefix does not.
    std::uint64_t hash(std::size_t i) {
        if (words_[i].size() != 16) {
            fail(quoted(words_[i]) + " is not a state hash of 16 hex digits");
        }
        return integer<std::uint64_t>(i, 0, std::numeric_limits<std::uint64_t>::max(),
                                      "a state hash of 16 hex digits", 16);
    }

private:
    const std::filesystem::path& file_;
    int line_;
    std::vector<std::string_view> words_;
};

// The three flags belong to the caller, which uses them to tell whether the seed, the screen and
// the scene have all come. Their order is free, and settings may stand between them.
void readHeaderLine(LineReader& r, std::string_view key, Recording& out, bool& seed, bool& screen,
                    bool& scene) {
    const auto once = [&](bool& seen) {
        if (seen) {
            r.fail(quoted(key) + " comes twice");
        }
        seen = true;
    };
    if (key == "seed") {
        r.expectWords(2, "seed N");
        once(seed);
        out.seed = r.integer<std::uint32_t>(1, 0, std::numeric_limits<std::uint32_t>::max(),
                                            "a seed (0 to 4294967295)");
    } else if (key == "screen") {
        r.expectWords(3, "screen WIDTH HEIGHT");
        once(screen);
        out.screenWidth = r.integer(1, 1, kMaxScreen, "a screen width in pixels");
        out.screenHeight = r.integer(2, 1, kMaxScreen, "a screen height in pixels");
    } else if (key == "scene") {
        r.expectWords(2, "scene NAME");
        once(scene);
        out.scene = std::string(r.word(1));
    } else if (key == "setting") {
        r.expectWords(3, "setting NAME VALUE");
        const std::string name(r.word(1));
        // emplace() keeps the first value and returns false for a name already present, which is
        // how a repeat is noticed.
        if (!out.settings
                 .emplace(name, r.integer(2, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(), "a setting's value"))
                 .second) {
            r.fail("setting '" + name + "' comes twice");
        }
    } else {
        r.fail("unknown line " + quoted(key));
    }
}

// The line must have at least one word, as word 0 is read before count is looked at. Each kind
// fills its own fields and leaves the rest alone.
ReplayEvent readEvent(LineReader& r, std::size_t count) {
    ReplayEvent e;
    e.frame = r.integer<std::uint64_t>(0, 1, kMaxFrames, "a frame number");
    if (count < 2) {
        r.fail("a frame number alone");
    }
    const std::string_view what = r.word(1);
    if (what == "delta") {
        r.expectWords(3, "FRAME delta SECONDS");
        e.kind = ReplayEvent::Kind::Delta;
        e.delta = r.real(2, 0.0, kMaxDelta, "a frame's delta in seconds");
    } else if (what == "background") {
        r.expectWords(3, "FRAME background on|off");
        e.kind = ReplayEvent::Kind::Background;
        if (r.word(2) != "on" && r.word(2) != "off") {
            r.fail("background is 'on' or 'off'");
        }
        e.inBackground = r.word(2) == "on";
    } else if (what == "focus") {
        r.expectWords(3, "FRAME focus lost|back");
        e.kind = ReplayEvent::Kind::Focus;
        if (r.word(2) != "lost" && r.word(2) != "back") {
            r.fail("focus is 'lost' or 'back'");
        }
        e.focused = r.word(2) == "back";
    } else if (what == "down" || what == "up") {
        r.expectWords(5, "FRAME down|up FINGER X Y");
        e.kind = ReplayEvent::Kind::Pointer;
        e.pointer.phase = what == "down" ? platform::PointerEvent::Phase::Down
                                         : platform::PointerEvent::Phase::Up;
        e.pointer.finger = r.integer(2, 0, 1 << 20, "a finger number");
        const float limit = std::numeric_limits<float>::max();
        e.pointer.screenPoint = {r.real(3, -limit, limit, "a position in pixels"),
                                 r.real(4, -limit, limit, "a position in pixels")};
    } else if (what == "back") {
        r.expectWords(2, "FRAME back");
        e.kind = ReplayEvent::Kind::Back;
    } else if (what == "hash") {
        r.expectWords(4, "FRAME hash SECOND HASH");
        e.kind = ReplayEvent::Kind::Hash;
        e.second = r.integer<std::uint64_t>(2, 1, kMaxFrames, "a second of the run");
        e.hash = r.hash(3);
    } else {
        r.fail("unknown event " + quoted(what));
    }
    return e;
}

} // namespace

// Pads to 16 digits, the one length LineReader::hash() accepts: 2a gets fourteen zeros in front.
// to_chars writes no closing zero, so the string ends at result.ptr.
std::string hashText(std::uint64_t hash) {
    char buffer[17];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hash, 16);
    const std::string digits(buffer, result.ptr);
    return std::string(16 - digits.size(), '0') + digits;
}

Recording readRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ReplayFileError("cannot read the replay " + file.string());
    }
    Recording out;
    std::string text;
    int number = 0;
    // An empty file and one that starts with something else fail alike. The count is tested before
    // word 0, which an empty line lacks.
    if (!std::getline(in, text) || words(text).size() != 2 || words(text)[0] != kMagic) {
        throw ReplayFileError(file.string() + " is not a Zarvo replay");
    }
    {
        LineReader first(file, 1, words(text));
        // Compared as text, so 01 is not taken for 1, and before any further line is read, as
        // another format need not follow the rules below.
        if (first.word(1) != std::to_string(Recording::kVersion)) {
            throw ReplayFileError("replay " + file.string() + " has format " +
                                  std::string(first.word(1)) + "; this game plays format " +
                                  std::to_string(Recording::kVersion) +
                                  " (record it again with this game)");
        }
    }
    number = 1;
    bool seed = false, screen = false, scene = false, ended = false;
    while (std::getline(in, text)) {
        ++number;
        // Made anew for each line, because its words point into text and the next getline()
        // overwrites that.
        LineReader r(file, number, words(text));
        const auto all = words(text);
        if (ended) {
            r.fail("nothing may follow the 'end' line");
        }
        if (all.empty()) {
            r.fail("an empty line");
        }
        if (all[0] == "end") {
            r.expectWords(3, "end FRAMES HASH");
            out.frames = r.integer<std::uint64_t>(1, 0, kMaxFrames, "a number of frames");
            out.endHash = r.hash(2);
            // A replay stops at out.frames, so with 8 frames an event at frame 9 would never be
            // played. An event at frame 8 is fine.
            if (!out.events.empty() && out.events.back().frame > out.frames) {
                r.fail("the run ends before its last event");
            }
            ended = true;
            continue;
        }
        // An event starts with its frame number, so the first character tells the two sorts of
        // line apart. A word such as -5 counts as a header line and is refused as one.
        if (all[0].front() < '0' || all[0].front() > '9') {
            if (!out.events.empty()) {
                r.fail(quoted(all[0]) + " belongs before the first frame's events");
            }
            readHeaderLine(r, all[0], out, seed, screen, scene);
            continue;
        }
        if (!seed || !screen || !scene) {
            r.fail("the seed, the screen and the scene come before the first event");
        }
        const ReplayEvent e = readEvent(r, all.size());
        // Frames 5, 5, 7 pass; 7 then 5 does not. The driver's index only moves forward and would
        // stick at an event whose frame has gone by.
        if (!out.events.empty() && e.frame < out.events.back().frame) {
            r.fail("frame " + std::to_string(e.frame) + " comes after frame " +
                   std::to_string(out.events.back().frame));
        }
        // The driver passes on a frame's inputs, runs it, then compares the hash. An input after
        // the hash would be left behind and hold up all that follows.
        if (!out.events.empty() && e.frame == out.events.back().frame &&
            out.events.back().kind == ReplayEvent::Kind::Hash) {
            r.fail("the hash is the last line of its frame");
        }
        out.events.push_back(e);
    }
    if (!ended) {
        throw ReplayFileError("replay " + file.string() +
                              " is cut short: it has no 'end' line (the recording did not finish)");
    }
    // Needed again for a run without events, which never reaches the same test in the loop.
    if (!seed || !screen || !scene) {
        throw ReplayFileError("replay " + file.string() +
                              " lacks the seed, the screen or the scene");
    }
    return out;
}

// Empties a file already there and writes the header at once, so events can follow. The scene and
// setting names go out as they are: one with a space in it would read back as too many words.
RecordingWriter::RecordingWriter(const std::filesystem::path& file, const Recording& start)
    : out_(file, std::ios::binary | std::ios::trunc) {
    if (!out_) {
        throw ReplayFileError("cannot write the recording to " + file.string());
    }
    out_ << kMagic << ' ' << Recording::kVersion << '\n'
         << "seed " << start.seed << '\n'
         << "screen " << start.screenWidth << ' ' << start.screenHeight << '\n'
         << "scene " << start.scene << '\n';
    for (const auto& [name, value] : start.settings) {
        out_ << "setting " << name << ' ' << value << '\n';
    }
}

// Checks nothing: the caller must keep the order readRecording() demands, with frames never
// falling and a hash last in its frame.
void RecordingWriter::write(const ReplayEvent& e) {
    out_ << e.frame << ' ';
    switch (e.kind) {
    case ReplayEvent::Kind::Delta:
        out_ << "delta " << format(e.delta) << '\n';
        break;
    case ReplayEvent::Kind::Background:
        out_ << "background " << (e.inBackground ? "on" : "off") << '\n';
        break;
    case ReplayEvent::Kind::Focus:
        out_ << "focus " << (e.focused ? "back" : "lost") << '\n';
        break;
    case ReplayEvent::Kind::Pointer:
        out_ << (e.pointer.phase == platform::PointerEvent::Phase::Down ? "down " : "up ")
             << e.pointer.finger << ' ' << format(e.pointer.screenPoint.x) << ' '
             << format(e.pointer.screenPoint.y) << '\n';
        break;
    case ReplayEvent::Kind::Back:
        out_ << "back\n";
        break;
    case ReplayEvent::Kind::Hash:
        // Flushed, so that a run that dies still leaves what it had up to here.
        out_ << "hash " << e.second << ' ' << hashText(e.hash) << std::endl;
        break;
    }
}

// A stream that has failed stays failed, so the result covers the earlier writes too. The flush
// comes before the test because buffered text may not meet a full disk until then.
bool RecordingWriter::end(std::uint64_t frames, std::uint64_t hash) {
    out_ << "end " << frames << ' ' << hashText(hash) << '\n';
    out_.flush();
    return static_cast<bool>(out_);
}

} // namespace zarvo::replay
