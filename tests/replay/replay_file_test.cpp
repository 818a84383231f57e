// The replay file: what the writer puts down reads back bit for bit, and a file that is not a
// whole recording of this format is refused with one line naming the fault.
#include "replay/ReplayFile.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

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

class ReplayFile : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zarvo-replay-file-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path withText(const std::string& text) {
        const fs::path file = folder_ / "run.replay";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }
    fs::path folder_;
};

ReplayEvent event(Kind kind, std::uint64_t frame) {
    ReplayEvent e;
    e.kind = kind;
    e.frame = frame;
    return e;
}

TEST_F(ReplayFile, WhatIsWrittenReadsBackExactly) {
    Recording start;
    start.seed = 4294967295u;
    start.screenWidth = 540;
    start.screenHeight = 960;
    start.scene = "MultiPlayer";
    start.settings = {{"mute", 1}, {"nextAd", -7}};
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
    auto down = event(Kind::Pointer, 2);
    down.pointer = {3, {1.0f / 3.0f, -2.5e-7f}, platform::PointerEvent::Phase::Down};
    events.push_back(down);
    auto up = down;
    up.pointer.phase = platform::PointerEvent::Phase::Up;
    events.push_back(up);
    events.push_back(event(Kind::Back, 2));
    auto hash = event(Kind::Hash, 2);
    hash.second = 1;
    hash.hash = 0x00ff00ff00ff00ffull;
    events.push_back(hash);
    auto slower = event(Kind::Delta, 3);
    slower.delta = 1.0 / 3.0;
    events.push_back(slower);

    const fs::path file = folder_ / "run.replay";
    {
        RecordingWriter writer(file, start);
        for (const ReplayEvent& e : events) {
            writer.write(e);
        }
        ASSERT_TRUE(writer.end(3, 0xfedcba9876543210ull));
    }
    const Recording read = zarvo::replay::readRecording(file);
    EXPECT_EQ(read.seed, start.seed);
    EXPECT_EQ(read.screenWidth, 540);
    EXPECT_EQ(read.screenHeight, 960);
    EXPECT_EQ(read.scene, "MultiPlayer");
    EXPECT_EQ(read.settings, start.settings);
    EXPECT_EQ(read.frames, 3u);
    EXPECT_EQ(read.endHash, 0xfedcba9876543210ull);
    ASSERT_EQ(read.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const ReplayEvent& a = read.events[i];
        const ReplayEvent& b = events[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.frame, b.frame);
        EXPECT_EQ(a.delta, b.delta);
        EXPECT_EQ(a.inBackground, b.inBackground);
        EXPECT_EQ(a.focused, b.focused);
        EXPECT_EQ(a.pointer.finger, b.pointer.finger);
        EXPECT_EQ(a.pointer.phase, b.pointer.phase);
        EXPECT_EQ(a.pointer.screenPoint.x, b.pointer.screenPoint.x);
        EXPECT_EQ(a.pointer.screenPoint.y, b.pointer.screenPoint.y);
        EXPECT_EQ(a.second, b.second);
        EXPECT_EQ(a.hash, b.hash);
    }
}

struct BrokenCase {
    const char* name;
    std::string text;
    const char* message; // a regular expression the whole message matches
};

TEST_F(ReplayFile, BrokenFilesAreRefusedNamingTheFault) {
    const std::string head = "zarvo-replay 1\nseed 7\nscreen 1080 1920\nscene SinglePlayer\n";
    const std::string end = "end 10 0123456789abcdef\n";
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
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = withText(c.text);
        try {
            zarvo::replay::readRecording(file);
            ADD_FAILURE() << "read without complaint";
        } catch (const ReplayFileError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            EXPECT_TRUE(std::regex_match(message, std::regex(c.message))) << message;
        }
    }
}

TEST_F(ReplayFile, AMissingFileOrFolderIsSaidSo) {
    EXPECT_THROW(zarvo::replay::readRecording(folder_ / "absent.replay"), ReplayFileError);
    EXPECT_THROW(RecordingWriter(folder_ / "no" / "such" / "folder.replay", Recording{}),
                 ReplayFileError);
}

} // namespace
