// Reading a replay file: every line is checked, and what the file asks to run is bounded by what
// it holds.
#include "replay/LineSource.hpp"
#include "replay/ReplayFile.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace zarvo::replay {

namespace {

// RecordingWriter's constructor spells the same word out as a literal in its first line, so the
// two must change together, or new recordings no longer read back.
constexpr std::string_view kMagic = "zarvo-replay";
// A run of more frames than this (about 580 years at 60 a second) is no recording of ours.
constexpr std::uint64_t kMaxFrames = std::uint64_t{1} << 40;
// Bounds width and height alike, in the header's screen line and in a screen event; the lower
// bound there is 1, so a zero size is refused.
constexpr int kMaxScreen = 16384;
// A laptop asleep for days still gives one frame's delta when it wakes.
constexpr double kMaxDelta = 1e9;

// Splits at spaces and drops the empty pieces, so " a  b" gives "a" and "b", and a blank line
// gives no words at all. A tab is no separator and stays inside its word. The results are views
// into `line`, whose text must outlive them.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        // With no space left, find() returns npos, and min() turns that into the line's end, where
        // the last word stops.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) {
            out.push_back(line.substr(at, end - at));
        }
        // Steps past the space; after the last word this is size() + 1, which the loop's `<` takes
        // as the end.
        at = end + 1;
    }
    return out;
}

// One line's words; faults name the file and the line.
class LineReader {
public:
    // Holds a reference to the source and views into the current line, so a reader must not be
    // kept beyond the line it was made for.
    LineReader(const LineSource& source, std::vector<std::string_view> words)
        : source_(source), words_(std::move(words)) {}

    // The checks below rely on this not returning: the code after a failed one goes on as if the
    // value were good.
    [[noreturn]] void fail(const std::string& what) const { source_.fail(what); }
    // Counts the leading key or frame number too, so "seed N" is 2 words. It has to come before
    // the words are fetched by index, because word(), integer() and real() do not check the index
    // themselves.
    void expectWords(std::size_t n, const char* shape) const {
        if (words_.size() != n) {
            fail(std::string("expected '") + shape + "'");
        }
    }
    std::string_view word(std::size_t i) const { return words_[i]; }

    // Takes the word only if the number fills it and fits: "12x" stops short of the word's end, a
    // value too big for T sets `ec`, and "-1" is no number for an unsigned T. from_chars skips no
    // blanks and takes no leading '+', and the locale does not matter to it.
    template <class T> T integer(std::size_t i, T min, T max, const char* what, int base = 10) {
        T value{};
        const std::string_view w = words_[i];
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, base);
        if (ec != std::errc() || end != w.data() + w.size() || value < min || value > max) {
            fail(quotedWord(w) + " is not " + what);
        }
        return value;
    }
    template <class T> T real(std::size_t i, T min, T max, const char* what) {
        T value{};
        const std::string_view w = words_[i];
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // from_chars also reads "inf" and "nan". The finite test is needed for NaN above all,
        // since both range comparisons are false for it and would let it through.
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value) ||
            value < min || value > max) {
            fail(quotedWord(w) + " is not " + what);
        }
        return value;
    }
    // The length is tested apart from the value because hashText() pads with zeros: "ff" would
    // parse as a number but is not how a hash is written. Sixteen hex digits fill exactly 64 bits,
    // so the full range is allowed and nothing can overflow.
    std::uint64_t hash(std::size_t i) {
        if (words_[i].size() != 16) {
            fail(quotedWord(words_[i]) + " is not a state hash of 16 hex digits");
        }
        return integer<std::uint64_t>(i, 0, std::numeric_limits<std::uint64_t>::max(),
                                      "a state hash of 16 hex digits", 16);
    }

private:
    const LineSource& source_;
    std::vector<std::string_view> words_;
};

// Which of the lines before the first event have come.
struct Header {
    // Settings have no flag here: a recording may have none, and the map they go into finds the
    // duplicates.
    bool seed = false;
    bool screen = false;
    bool scene = false;
    bool whole() const { return seed && screen && scene; }
};

// Takes the header lines in whatever order they come and stores them in `out`. The caller has made
// sure that no event has been read yet, and checks with `seen` that the three required lines are
// there.
void readHeaderLine(LineReader& r, std::string_view key, Recording& out, Header& seen) {
    const auto once = [&](bool& flag) {
        if (flag) {
            r.fail(quotedWord(key) + " comes twice");
        }
        flag = true;
    };
    if (key == "seed") {
        r.expectWords(2, "seed N");
        once(seen.seed);
        out.seed = r.integer<std::uint32_t>(1, 0, std::numeric_limits<std::uint32_t>::max(),
                                            "a seed (0 to 4294967295)");
    } else if (key == "screen") {
        r.expectWords(3, "screen WIDTH HEIGHT");
        once(seen.screen);
        out.screenWidth = r.integer(1, 1, kMaxScreen, "a screen width in pixels");
        out.screenHeight = r.integer(2, 1, kMaxScreen, "a screen height in pixels");
    } else if (key == "scene") {
        r.expectWords(2, "scene NAME");
        once(seen.scene);
        // Copied, because the word is a view into a line that is gone once the next one is read.
        out.scene = std::string(r.word(1));
    } else if (key == "setting") {
        r.expectWords(3, "setting NAME VALUE");
        const std::string_view name = r.word(1);
        if (!isSettingName(name)) {
            r.fail(quotedWord(name) + " is not a setting's name");
        }
        // Tested before the insert, so with 64 settings stored the next setting line fails
        // whatever its name is.
        if (out.settings.size() == kMostSettings) {
            r.fail("more than " + std::to_string(kMostSettings) + " settings");
        }
        // emplace() leaves an existing entry alone and reports false, which is how a repeated name
        // is found.
        if (!out.settings
                 .emplace(name, r.integer(2, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(), "a setting's value"))
                 .second) {
            r.fail("setting " + quotedWord(name) + " comes twice");
        }
    } else {
        r.fail("unknown line " + quotedWord(key));
    }
}

// Reads one event line, the counterpart of eventLine() in the writer: a new kind needs a branch in
// both. Frames count from 1, so frame 0 is refused. `count` is the number of words in `r` and
// guards the fetch of the second one. Fields that do not belong to the event's kind keep their
// defaults.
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
        // Other spellings are refused here, so the comparison below can treat everything but "on"
        // as "off".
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
    } else if (what == "screen") {
        r.expectWords(4, "FRAME screen WIDTH HEIGHT");
        e.kind = ReplayEvent::Kind::Screen;
        // Braces evaluate from left to right, so a line with two bad sizes is reported for its
        // width.
        e.screen = {r.integer(2, 1, kMaxScreen, "a screen width in pixels"),
                    r.integer(3, 1, kMaxScreen, "a screen height in pixels")};
    } else if (what == "down" || what == "up") {
        r.expectWords(5, "FRAME down|up FINGER X Y");
        e.kind = ReplayEvent::Kind::Pointer;
        e.pointer.phase = what == "down" ? platform::PointerEvent::Phase::Down
                                         : platform::PointerEvent::Phase::Up;
        e.pointer.finger = r.integer(2, 0, 1 << 20, "a finger number");
        // The lower bound is -limit because numeric_limits<float>::min() is the smallest positive
        // value. Positions may be negative or lie outside the screen.
        const float limit = std::numeric_limits<float>::max();
        e.pointer.screenPoint = {r.real(3, -limit, limit, "a position in pixels"),
                                 r.real(4, -limit, limit, "a position in pixels")};
    } else if (what == "back") {
        r.expectWords(2, "FRAME back");
        e.kind = ReplayEvent::Kind::Back;
    } else if (what == "hash") {
        r.expectWords(4, "FRAME hash SECOND HASH");
        e.kind = ReplayEvent::Kind::Hash;
        // Starts at 1, since LastHash begins with second 0 and addEvent() wants each hash's second
        // to be greater than the one before.
        e.second = r.integer<std::uint64_t>(2, 1, kMaxFrames, "a second of the run");
        e.hash = r.hash(3);
    } else {
        r.fail("unknown event " + quotedWord(what));
    }
    return e;
}

// Where the last state hash of the file so far was.
struct LastHash {
    // Zero stands for the start of the run, so the first hash is held to the same distance from
    // frame 0 as later ones are from the hash before them.
    std::uint64_t frame = 0;
    std::uint64_t second = 0;
    // Its place in the events; none before the first.
    std::optional<std::size_t> index;

    std::string where() const {
        return index ? "its last state hash (frame " + std::to_string(frame) + ")" : "the start";
    }
    // A run that goes this far without a hash was not written by a recorder.
    void checkReach(const LineReader& r, std::uint64_t to, const char* what) const {
        // The subtraction is unsigned, so `to` must not lie before `frame`; both callers refuse
        // such frames first. With the last hash at frame 6000, frame 16000 is still accepted and
        // 16001 is not.
        if (to - frame > kMostFramesWithoutHash) {
            r.fail(std::string(what) + " " + std::to_string(to) + " is more than " +
                   std::to_string(kMostFramesWithoutHash) + " frames after " + where() +
                   "; a recording has one every second");
        }
    }
};

// Checks the event against those before it, then appends it. Every test runs before `last` or the
// events change.
void addEvent(LineReader& r, const ReplayEvent& e, Recording& out, LastHash& last) {
    // An equal frame passes, as several events may belong to one frame.
    if (!out.events.empty() && e.frame < out.events.back().frame) {
        r.fail("frame " + std::to_string(e.frame) + " comes after frame " +
               std::to_string(out.events.back().frame));
    }
    // A hash describes the state after its frame, so an input of that frame listed later would
    // contradict it. A second hash for the same frame is refused as well.
    if (!out.events.empty() && e.frame == out.events.back().frame &&
        out.events.back().kind == ReplayEvent::Kind::Hash) {
        r.fail("the hash is the last line of its frame");
    }
    // Has to run before `last` moves on: a hash is measured from the hash before it, and measured
    // from itself the distance would be zero.
    last.checkReach(r, e.frame, "frame");
    if (e.kind == ReplayEvent::Kind::Hash) {
        if (e.second <= last.second) {
            r.fail("second " + std::to_string(e.second) + " comes after second " +
                   std::to_string(last.second));
        }
        // The size before the push_back below is the index this event is about to get.
        last = {e.frame, e.second, out.events.size()};
    }
    out.events.push_back(e);
}

// A file that stops without its 'end' line holds the run up to its last hash: what came after
// cannot be checked.
void endAtLastHash(const std::filesystem::path& file, Recording& out, const LastHash& last) {
    // Without a hash there is no point up to which the run could be compared, so the file is
    // refused instead of played unchecked.
    if (!last.index) {
        throw ReplayFileError("replay " + file.string() +
                              " is cut short: it has no 'end' line and no state hash to play up "
                              "to (the recording did not finish)");
    }
    // Keeps the hash itself as the last event: with index 4, five events remain. The index lies
    // inside the vector, so this can only shrink it.
    out.events.resize(*last.index + 1);
    out.frames = last.frame;
    out.cut = true;
}

} // namespace

// Reads in one pass: the format line, the header, the events, then 'end'. A fault throws, so a
// caller gets either a recording that passed the checks or nothing.
Recording readRecording(const std::filesystem::path& file) {
    LineSource source(file);
    const auto first = source.next();
    if (!first || words(*first).size() != 2 || words(*first)[0] != kMagic) {
        throw ReplayFileError(file.string() + " is not a Zarvo replay");
    }
    // Compared as text, so "01" does not pass for format 1. The format is settled before other
    // lines are read, because their rules belong to this format.
    if (const std::string_view version = words(*first)[1];
        version != std::to_string(Recording::kVersion)) {
        throw ReplayFileError("replay " + file.string() + " has format " + printable(version) +
                              "; this game plays format " + std::to_string(Recording::kVersion) +
                              " (record it again with this game)");
    }
    Recording out;
    Header header;
    LastHash last;
    bool ended = false;
    // The words point into this turn's line, so whatever goes into `out` is copied or converted.
    while (const auto text = source.next()) {
        const auto all = words(*text);
        LineReader r(source, all);
        // Comes before the test for an empty line, so that a blank line after 'end' is reported as
        // following it.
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
            // Also keeps the subtraction in checkReach() from wrapping, since the last hash is no
            // later than the last event. Ending on the last event's own frame is fine.
            if (!out.events.empty() && out.events.back().frame > out.frames) {
                r.fail("the run ends before its last event");
            }
            last.checkReach(r, out.frames, "the end at frame");
            // The loop goes on instead of stopping here, so that further lines are found and
            // refused.
            ended = true;
            continue;
        }
        // A leading digit marks an event line; anything else is a header line, so "-5" ends up as
        // an unknown line. words() returns no empty word, which makes front() valid.
        if (all[0].front() < '0' || all[0].front() > '9') {
            if (!out.events.empty()) {
                r.fail(quotedWord(all[0]) + " belongs before the first frame's events");
            }
            readHeaderLine(r, all[0], out, header);
            continue;
        }
        if (!header.whole()) {
            r.fail("the seed, the screen and the scene come before the first event");
        }
        addEvent(r, readEvent(r, all.size()), out, last);
    }
    // The loop sees just the lines next() hands out; a remainder that the source reports this way
    // counts as following 'end' too, one line after the last one read.
    if (ended && source.endsMidLine()) {
        throw ReplayFileError("replay " + file.string() + ", line " +
                              std::to_string(source.number() + 1) +
                              ": nothing may follow the 'end' line");
    }
    // The test inside the loop runs for events only; this one covers a file that has none, with or
    // without an 'end' line.
    if (!header.whole()) {
        throw ReplayFileError("replay " + file.string() +
                              " lacks the seed, the screen or the scene");
    }
    // Comes after the header test, so a file cut inside its header is reported for what it lacks
    // there, not for having no hash.
    if (!ended) {
        endAtLastHash(file, out, last);
    }
    return out;
}

} // namespace zarvo::replay
