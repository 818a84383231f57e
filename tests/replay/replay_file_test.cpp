// The replay file: what the writer puts down reads back bit for bit, and a file that is not a
// whole recording of this format is refused with one line naming the fault.
#include "cards/GameNames.hpp"
#include "replay/ReplayFile.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;
using zarvo::replay::Recording;
using zarvo::replay::RecordingWriter;
using zarvo::replay::ReplayEvent;
using zarvo::replay::ReplayFileError;
using Kind = ReplayEvent::Kind;

// Holds the replay file format to its rules from both ends: a recording goes through
// RecordingWriter and back through readRecording, and hand-written texts go straight to the
// reader. Each test gets a fresh folder, removed again afterwards. The texts pass through
// withText, which reuses a single file name, so one text has to be read before the next is
// written. State hashes run through the tests as the measure of a file: they must come last in
// their frame, bound how far a run may go on, and mark where a file without its end line stops
// counting.
class ReplayFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("zarvo-replay-file-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure here instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Overwrites run.replay on every call, so a path returned earlier then leads to the new text.
    fs::path withText(const std::string& text) {
        const fs::path file = folder_ / "run.replay";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // anyone reads the file. Binary mode keeps carriage returns, NULs and other control bytes
        // as the case wrote them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }
    fs::path folder_;
};

// Fields that do not belong to the kind keep their defaults. The round trip compares them too, so
// they must have the same value on both sides.
ReplayEvent event(Kind kind, std::uint64_t frame) {
    ReplayEvent e;
    e.kind = kind;
    e.frame = frame;
    return e;
}

TEST_F(ReplayFile, WhatIsWrittenReadsBackExactly) {
    Recording start;
    // The largest seed that fits in 32 bits; the broken files below show that one more,
    // 4294967296, is refused.
    start.seed = 4294967295u;
    start.screenWidth = 540;
    start.screenHeight = 960;
    start.scene = zarvo::kMultiPlayer;
    start.settings = {{zarvo::keys::kMute, 1}, {zarvo::keys::kNextAd, -7}};
    std::vector<ReplayEvent> events;
    auto delta = event(Kind::Delta, 1);
    delta.delta = 0.1 + 0.2; // no short decimal: must survive to the last bit
    events.push_back(delta);
    auto background = event(Kind::Background, 2);
    background.inBackground = true;
    events.push_back(background);
    auto focus = event(Kind::Focus, 2);
    focus.focused = false;
    events.push_back(focus);
    auto turned = event(Kind::Screen, 2);
    turned.screen = {1920, 1080};
    events.push_back(turned);
    auto down = event(Kind::Pointer, 2);
    // One third has no exact decimal, and the other coordinate is negative and needs an exponent,
    // so a writer with a fixed number of decimals would lose both.
    down.pointer = {3, {1.0f / 3.0f, -2.5e-7f}, platform::PointerEvent::Phase::Down};
    events.push_back(down);
    auto up = down;
    // Same finger, frame and place as the press, so only the phase tells the two lines apart.
    up.pointer.phase = platform::PointerEvent::Phase::Up;
    events.push_back(up);
    events.push_back(event(Kind::Back, 2));
    // The hash has to be the last event of frame 2: the reader refuses anything that follows a
    // hash within the same frame.
    auto hash = event(Kind::Hash, 2);
    hash.second = 1;
    // The leading zeros matter. Written as a plain hex number this would lose two digits, and the
    // reader takes no hash shorter than sixteen.
    hash.hash = 0x00ff00ff00ff00ffull;
    events.push_back(hash);
    auto slower = event(Kind::Delta, 3);
    slower.delta = 1.0 / 3.0;
    events.push_back(slower);

    const fs::path file = folder_ / "run.replay";
    {
        // The inner block destroys the writer before the file is read back.
        RecordingWriter writer(file, start);
        for (const ReplayEvent& e : events) {
            writer.write(e);
        }
        // Frame 3 is the frame of the last event; an end before that would be refused on reading.
        ASSERT_TRUE(writer.end(3, 0xfedcba9876543210ull));
    }
    const Recording read = zarvo::replay::readRecording(file);
    EXPECT_EQ(read.seed, start.seed);
    EXPECT_EQ(read.screenWidth, 540);
    EXPECT_EQ(read.screenHeight, 960);
    EXPECT_EQ(read.scene, zarvo::kMultiPlayer);
    EXPECT_EQ(read.settings, start.settings);
    EXPECT_EQ(read.frames, 3u);
    EXPECT_EQ(read.endHash, 0xfedcba9876543210ull);
    // Fatal on purpose: with fewer events read than written, the loop below would index past the
    // end.
    ASSERT_EQ(read.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const ReplayEvent& a = read.events[i];
        const ReplayEvent& b = events[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.frame, b.frame);
        // EXPECT_EQ compares doubles exactly, where EXPECT_DOUBLE_EQ would let the last bits
        // differ.
        EXPECT_EQ(a.delta, b.delta);
        EXPECT_EQ(a.inBackground, b.inBackground);
        EXPECT_EQ(a.focused, b.focused);
        EXPECT_EQ(a.screen.width, b.screen.width);
        EXPECT_EQ(a.screen.height, b.screen.height);
        EXPECT_EQ(a.pointer.finger, b.pointer.finger);
        EXPECT_EQ(a.pointer.phase, b.pointer.phase);
        EXPECT_EQ(a.pointer.screenPoint.x, b.pointer.screenPoint.x);
        EXPECT_EQ(a.pointer.screenPoint.y, b.pointer.screenPoint.y);
        EXPECT_EQ(a.second, b.second);
        EXPECT_EQ(a.hash, b.hash);
    }
}

// The text is a std::string because some cases hold NUL bytes, at which a plain C string would
// end.
struct BrokenCase {
    const char* name;
    std::string text;
    const char* message; // a regular expression the whole message matches
};

TEST_F(ReplayFile, BrokenFilesAreRefusedNamingTheFault) {
    const std::string head = "zarvo-replay 1\nseed 7\nscreen 1080 1920\nscene SinglePlayer\n";
    // The run ends at frame 10, so an event at frame 10 still fits and one at frame 11 does not.
    const std::string end = "end 10 0123456789abcdef\n";
    // The numbers sit just past a limit where they can: with a hash at frame 60 the run may go on
    // to frame 10060, so the cases use 10061. The long word of 250 NULs makes a line of 252 bytes,
    // below the limit of 256, so the unknown event is reported and not the length; the message
    // shows 40 of the bytes and then dots.
    const BrokenCase cases[] = {
        {"empty", "", ".* is not a Zarvo replay"},
        {"another kind of file", "{\"matches\": []}\n", ".* is not a Zarvo replay"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), ".* is not a Zarvo replay"},
        {"a newer format", "zarvo-replay 2\n" + head.substr(15) + end,
         "replay .* has format 2; this game plays format 1 .*"},
        {"cut short", head + "1 delta 0.0166\n5 down 0 1 2\n", ".* is cut short: .*no 'end'.*"},
        {"no scene", "zarvo-replay 1\nseed 7\nscreen 1080 1920\n" + end,
         ".* lacks the seed, the screen or the scene"},
        {"seed twice", head + "seed 8\n" + end, ".*line 5: 'seed' comes twice"},
        {"seed too big", "zarvo-replay 1\nseed 4294967296\n",
         ".*line 2: '4294967296' is not a seed.*"},
        {"no screen height", "zarvo-replay 1\nscreen 1080\n",
         ".*line 2: expected 'screen WIDTH HEIGHT'"},
        {"zero screen", "zarvo-replay 1\nscreen 0 1920\n", ".*line 2: '0' is not a screen width.*"},
        {"unknown line", head + "speed 3\n" + end, ".*line 5: unknown line 'speed'"},
        {"event before the header is whole", "zarvo-replay 1\nseed 7\n1 back\n",
         ".*line 3: the seed, the screen and the scene come before the first event"},
        {"header after the events", head + "1 back\nsetting mute 1\n" + end,
         ".*line 6: 'setting' belongs before the first frame's events"},
        {"setting twice", head + "setting mute 1\nsetting mute 0\n" + end,
         ".*line 6: setting 'mute' comes twice"},
        {"frame 0", head + "0 back\n" + end, ".*line 5: '0' is not a frame number"},
        {"frames out of order", head + "4 back\n3 back\n" + end,
         ".*line 6: frame 3 comes after frame 4"},
        {"a frame number alone", head + "4\n" + end, ".*line 5: a frame number alone"},
        {"unknown event", head + "4 jump\n" + end, ".*line 5: unknown event 'jump'"},
        {"a window of no width", head + "4 screen 0 540\n" + end,
         ".*line 5: '0' is not a screen width in pixels.*"},
        {"negative delta", head + "1 delta -0.1\n" + end,
         ".*line 5: '-0.1' is not a frame's delta.*"},
        {"delta not a number", head + "1 delta nan\n" + end,
         ".*line 5: 'nan' is not a frame's delta.*"},
        {"background neither on nor off", head + "1 background yes\n" + end,
         ".*line 5: background is 'on' or 'off'"},
        {"finger not a number", head + "1 down one 3 4\n" + end,
         ".*line 5: 'one' is not a finger.*"},
        {"position infinite", head + "1 up 0 inf 4\n" + end, ".*line 5: 'inf' is not a position.*"},
        {"position with junk", head + "1 up 0 3px 4\n" + end,
         ".*line 5: '3px' is not a position.*"},
        {"pointer without y", head + "1 up 0 3\n" + end, ".*line 5: expected 'FRAME down\\|up .*"},
        {"short hash", head + "1 hash 1 abc\n" + end, ".*line 5: 'abc' is not a state hash.*"},
        {"hash not hex", head + "1 hash 1 0123456789abcdeg\n" + end,
         ".*line 5: '0123456789abcdeg' is not a state hash.*"},
        {"an event after its frame's hash", head + "1 hash 1 0123456789abcdef\n1 back\n" + end,
         ".*line 6: the hash is the last line of its frame"},
        {"events past the end", head + "11 back\n" + end,
         ".*line 6: the run ends before its last event"},
        {"lines after the end", head + end + "1 back\n",
         ".*line 6: nothing may follow the 'end' line"},
        {"an empty line", head + "\n" + end, ".*line 5: an empty line"},
        {"end without hash", head + "end 10\n", ".*line 5: expected 'end FRAMES HASH'"},
        // Hostile files: nothing may make the game run, wait or grow for long.
        {"an end far beyond what the file holds", head + "end 1099511627776 0123456789abcdef\n",
         ".*line 5: the end at frame 1099511627776 is more than 10000 frames after the start; .*"},
        {"an end far beyond the last hash",
         head + "60 hash 1 0123456789abcdef\nend 10061 0123456789abcdef\n",
         ".*line 6: the end at frame 10061 is more than 10000 frames after its last state hash "
         "\\(frame 60\\).*"},
        {"an event far beyond the last hash",
         head + "60 hash 1 0123456789abcdef\n10061 back\n" + "end 10061 0123456789abcdef\n",
         ".*line 6: frame 10061 is more than 10000 frames after its last state hash.*"},
        {"seconds going back",
         head + "60 hash 2 0123456789abcdef\n120 hash 1 0123456789abcdef\n" + end,
         ".*line 6: second 1 comes after second 2"},
        {"20,000 settings",
         head +
             [] {
                 std::string lines;
                 for (int i = 0; i < 20000; ++i) {
                     // Each name is different, or the second line would be refused as a setting
                     // that comes twice.
                     lines += "setting s" + std::to_string(i) + " 1\n";
                 }
                 return lines;
             }() +
             end,
         ".*line 69: more than 64 settings"},
        {"a setting's name that is no word", head + "setting mu\x01te 1\n" + end,
         ".*line 5: 'mu\\\\x01te' is not a setting's name"},
        {"a line of a megabyte", head + std::string(1 << 20, '7') + "\n" + end,
         ".*line 5: longer than 256 bytes"},
        {"a megabyte without a newline", head + std::string(1 << 20, 'x'),
         ".*line 5: longer than 256 bytes"},
        {"a terminal's escape sequence", head + "\x1b]0;owned\x07\x1b[2J 1\n" + end,
         ".*line 5: unknown line '\\\\x1b\\]0;owned\\\\x07\\\\x1b\\[2J'"},
        {"a long word of control bytes", head + "1 " + std::string(250, '\0') + "\n" + end,
         ".*line 5: unknown event '(\\\\x00){40}\\.\\.\\.'"},
        {"a line ending in a carriage return", head + "1 back\r\n" + end,
         ".*line 5: unknown event 'back\\\\x0d'"},
        {"a format version with an escape", "zarvo-replay \x1b[31m\n",
         "replay .* has format \\\\x1b\\[31m; .*"},
        {"a cut-off line after the end", head + end + "1 ba",
         ".*line 6: nothing may follow the 'end' line"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = withText(c.text);
        // EXPECT_THROW would not hand over the message. ADD_FAILURE does not end the test, so the
        // remaining cases still run.
        try {
            zarvo::replay::readRecording(file);
            ADD_FAILURE() << "read without complaint";
        } catch (const ReplayFileError& e) {
            const std::string message = e.what();
            // Long messages never reach the regular expression: some standard libraries recurse
            // for each character matched, and a line of a megabyte echoed back could exhaust the
            // stack.
            if (message.size() > 400) {
                ADD_FAILURE() << "a message of more than a line: " << message.substr(0, 200);
                continue;
            }
            // Looks for bytes 0 to 31. Where char is signed, bytes from 0x80 up are negative; the
            // first comparison lets them through, as in a folder name that is not ASCII.
            EXPECT_TRUE(std::none_of(message.begin(), message.end(),
                                     [](char ch) { return ch >= 0 && ch < ' '; }))
                << "a control byte reaches the terminal: " << message;
            // regex_match has to cover the whole message, so text added before or after the
            // expected wording fails unless the pattern leaves room for it.
            EXPECT_TRUE(std::regex_match(message, std::regex(c.message))) << message;
        }
    }
}

// Only a regular file is read: a FIFO with no writer, a device that never ends or a folder would
// block the game or make it grow without bound. A file larger than any recording is refused
// before a byte of it is read.
TEST_F(ReplayFile, WhatIsNoRecordingsFileIsRefusedUnread) {
    const fs::path fifo = folder_ / "fifo.replay";
    // Without the FIFO the first case would meet a missing file and test another refusal.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A correct first line, so that the size is what the reader objects to and not the content.
    const fs::path huge = withText("zarvo-replay 1\n");
    // One byte over the bound is the smallest size that must be refused.
    fs::resize_file(huge, zarvo::replay::kMostFileBytes + 1); // sparse: takes no room
    struct Case {
        const char* name;
        fs::path file;
        const char* message;
    };
    const Case cases[] = {
        {"a FIFO", fifo, "replay .*fifo\\.replay is not a regular file"},
        {"an endless device", "/dev/zero", "replay /dev/zero is not a regular file"},
        {"a folder", folder_, "replay .* is not a regular file"},
        {"larger than any recording", huge,
         "replay .*run\\.replay is larger than 64 MiB, more than any recording holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            zarvo::replay::readRecording(c.file);
            ADD_FAILURE() << "read without complaint";
        } catch (const ReplayFileError& e) {
            EXPECT_TRUE(std::regex_match(e.what(), std::regex(c.message))) << e.what();
        }
    }
}

// A run that died leaves its recording without the end line, maybe in the middle of a line: it
// holds the run up to its last hash, the events after that cannot be checked.
TEST_F(ReplayFile, AFileCutShortEndsAtItsLastHash) {
    // The Back at frame 90 lies between the two hashes, so the second one vouches for it and it
    // stays.
    const std::string head = "zarvo-replay 1\nseed 7\nscreen 1080 1920\nscene SinglePlayer\n"
                             "1 delta 0.016666666666666666\n60 hash 1 0123456789abcdef\n"
                             "90 back\n121 hash 2 fedcba9876543210\n";
    // Both taps come after the hash at frame 121, so they are dropped although their lines are
    // whole.
    const std::string after = "130 down 1 3 4\n130 up 1 3 4\n";
    // Four ways to stop: right at the hash, after whole lines, inside an event, and inside the end
    // line. The last has too short a hash, but without its newline it counts as cut off, not as a
    // fault.
    for (const std::string& text :
         {head, head + after, head + after + "150 ba", head + after + "end 181 0123"}) {
        SCOPED_TRACE(text.substr(head.size()));
        const Recording r = zarvo::replay::readRecording(withText(text));
        EXPECT_TRUE(r.cut);
        EXPECT_EQ(r.frames, 121u);
        // The delta, the hash at 60, the Back and the hash at 121.
        ASSERT_EQ(r.events.size(), 4u);
        EXPECT_EQ(r.events.back().kind, Kind::Hash);
        EXPECT_EQ(r.events.back().hash, 0xfedcba9876543210ull);
    }
    // The same lines with a whole end line: this alone decides whether the recording counts as
    // cut.
    const Recording whole =
        zarvo::replay::readRecording(withText(head + "end 121 0123456789abcdef\n"));
    EXPECT_FALSE(whole.cut);
}

// The writer never leaves a file that the reader refuses: what it cannot write so that it reads
// back is refused before the run starts.
TEST_F(ReplayFile, SettingsARecordingCannotHoldAreRefusedBeforeTheRun) {
    Recording start;
    start.scene = zarvo::kMainMenu;
    // The newline would split the setting's line in two, and the reader would meet a second line
    // that starts with 'end'.
    start.settings = {{"mute\nend 0 0123456789abcdef", 1}};
    EXPECT_THROW(RecordingWriter(folder_ / "a.replay", start), ReplayFileError);
    // The bad name goes first, so that only the number of settings can cause the second refusal.
    start.settings.clear();
    // The <= makes it one setting more than the bound allows.
    for (int i = 0; i <= static_cast<int>(zarvo::replay::kMostSettings); ++i) {
        start.settings.emplace("s" + std::to_string(i), i);
    }
    EXPECT_THROW(RecordingWriter(folder_ / "b.replay", start), ReplayFileError);
}

// A recording that would grow past what a replay reads stops writing and says so; what it
// wrote reads back as a file cut after its last hash.
TEST_F(ReplayFile, ARecordingThatOutgrowsItsBoundStaysReadable) {
    Recording start;
    start.scene = zarvo::kSinglePlayer;
    start.screenWidth = 1080;
    start.screenHeight = 1920;
    const fs::path file = folder_ / "long.replay";
    // A bound of 1 MiB in place of the usual one lets the test reach it within 30,000 frames.
    constexpr std::uintmax_t kBound = std::uintmax_t{1} << 20;
    RecordingWriter writer(file, start, kBound);
    ReplayEvent tap = event(Kind::Pointer, 1);
    tap.pointer = {1, {1234.5f, 1612.8f}, platform::PointerEvent::Phase::Down};
    ReplayEvent hash = event(Kind::Hash, 1);
    // Two taps of about 27 bytes a frame and a hash every 60 frames: past 1 MiB by frame 20,000.
    std::uint64_t frame = 1;
    // The loop runs on well after the bound is reached: write() has to put up with further events,
    // and the failure shows only in end() and failure().
    for (; frame <= 30'000; ++frame) {
        tap.frame = hash.frame = frame;
        writer.write(tap);
        writer.write(tap);
        // Written after both taps, since the hash closes its frame. Frame 60 gives second 1, frame
        // 120 second 2.
        if (frame % 60 == 0) {
            hash.second = frame / 60;
            writer.write(hash);
        }
    }
    EXPECT_FALSE(writer.end(frame, 0));
    EXPECT_TRUE(std::regex_match(writer.failure(),
                                 std::regex("it grew past 1 MiB, the most a replay holds, and "
                                            "plays back up to frame [0-9]+ only")))
        << writer.failure();
    // The writer is still alive here, so its lines must have reached the file by the time end()
    // returns.
    EXPECT_LE(fs::file_size(file), kBound);
    // Fewer than 100 bytes left, under four taps' worth, shows that it wrote until the next line
    // did not fit and did not give up early.
    EXPECT_GT(fs::file_size(file), kBound - 100);
    const Recording read = zarvo::replay::readRecording(file);
    EXPECT_TRUE(read.cut);
    // Hashes come only at multiples of 60, so a run cut at its last hash ends on one.
    EXPECT_EQ(read.frames % 60, 0u);
    EXPECT_GT(read.frames, 15'000u);
    // The frame the writer promises must be the one the reader arrives at.
    EXPECT_NE(writer.failure().find(std::to_string(read.frames)), std::string::npos);
}

// Both sides report a path they cannot open as a ReplayFileError, so a caller has one type to
// catch and never gets an empty recording instead.
TEST_F(ReplayFile, AMissingFileOrFolderIsSaidSo) {
    EXPECT_THROW(zarvo::replay::readRecording(folder_ / "absent.replay"), ReplayFileError);
    EXPECT_THROW(RecordingWriter(folder_ / "no" / "such" / "folder.replay", Recording{}),
                 ReplayFileError);
}

} // namespace
