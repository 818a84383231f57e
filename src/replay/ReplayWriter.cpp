// Writing a replay file while the run goes on, so that it always reads back.
#include "replay/ReplayFile.hpp"

#include <charconv>

namespace zarvo::replay {

namespace {

// Numbers in the shortest form that reads back to the same bits.
template <class T> std::string format(T value) {
    // Room to spare: the shortest form of a double takes at most 24 characters. to_chars writes no
    // terminating zero, so the text's end comes from result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Builds the line that readEvent() takes apart, so words and their order must match it. A finger 0
// going down in frame 120 at (33.5, 410) becomes "120 down 0 33.5 410".
std::string eventLine(const ReplayEvent& e) {
    std::string line = std::to_string(e.frame) + ' ';
    switch (e.kind) {
    case ReplayEvent::Kind::Delta:
        return line + "delta " + format(e.delta);
    case ReplayEvent::Kind::Background:
        return line + "background " + (e.inBackground ? "on" : "off");
    case ReplayEvent::Kind::Focus:
        return line + "focus " + (e.focused ? "back" : "lost");
    case ReplayEvent::Kind::Screen:
        return line + "screen " + std::to_string(e.screen.width) + ' ' +
               std::to_string(e.screen.height);
    case ReplayEvent::Kind::Pointer:
        return line + (e.pointer.phase == platform::PointerEvent::Phase::Down ? "down " : "up ") +
               std::to_string(e.pointer.finger) + ' ' + format(e.pointer.screenPoint.x) + ' ' +
               format(e.pointer.screenPoint.y);
    case ReplayEvent::Kind::Back:
        return line + "back";
    case ReplayEvent::Kind::Hash:
        return line + "hash " + std::to_string(e.second) + ' ' + hashText(e.hash);
    }
    // The switch has no default, so a compiler can warn when a new kind has no case; the kinds
    // listed in the enum all return above.
    return line;
}

// The settings as the file can hold them, or the reason they cannot be recorded.
void checkSettings(const std::filesystem::path& file, const Recording& start) {
    // Throws, so the checks below need no return after it.
    const auto refuse = [&](const std::string& why) {
        throw ReplayFileError("cannot record the run into " + file.string() + ": " + why);
    };
    // The same bounds as in readHeaderLine(): 64 settings pass, 65 are refused before a header
    // line is written.
    if (start.settings.size() > kMostSettings) {
        refuse("the settings hold " + std::to_string(start.settings.size()) +
               " values, more than the " + std::to_string(kMostSettings) + " a recording takes");
    }
    for (const auto& entry : start.settings) {
        if (!isSettingName(entry.first)) {
            refuse("the setting " + quotedWord(entry.first) + " has no name a recording can hold");
        }
    }
}

} // namespace

// Writes the header lines from `start`; its events, frame count and end hash are not used. These
// lines count towards `mostBytes` as well.
RecordingWriter::RecordingWriter(const std::filesystem::path& file, const Recording& start,
                                 std::uintmax_t mostBytes)
    : file_(file), out_(file), mostBytes_(mostBytes) {
    checkSettings(file, start);
    if (!out_) {
        throw ReplayFileError("cannot write the recording to " + file.string() + ": " +
                              (out_.notRegular() ? "it " : "") + out_.reason());
    }
    line("zarvo-replay " + std::to_string(Recording::kVersion));
    line("seed " + std::to_string(start.seed));
    line("screen " + std::to_string(start.screenWidth) + ' ' + std::to_string(start.screenHeight));
    line("scene " + start.scene);
    for (const auto& [name, value] : start.settings) {
        line("setting " + name + ' ' + std::to_string(value));
    }
}

// All output goes through here, which keeps `bytes_` in step with what was handed to the stream.
// The 1 is for the newline: with a bound of 100 and 90 bytes written, a text of 9 still fits and
// one of 10 sets `full_`.
void RecordingWriter::line(const std::string& text, bool flush) {
    // Stays shut once set: a shorter line that would still fit must not follow a dropped one, or
    // the file would have a gap in the run.
    if (full_) {
        return;
    }
    if (bytes_ + text.size() + 1 > mostBytes_) {
        full_ = true;
        return;
    }
    bytes_ += text.size() + 1;
    out_.stream() << text << '\n';
    if (flush) {
        out_.flush();
    }
}

void RecordingWriter::write(const ReplayEvent& e) {
    const bool hash = e.kind == ReplayEvent::Kind::Hash;
    // A hash is flushed, so that a run that dies still leaves what it had up to here.
    line(eventLine(e), hash);
    // Tested after line(), because this very hash may be the line that did not fit; the frame kept
    // is then that of the last hash handed to the file.
    if (hash && !full_) {
        lastHashFrame_ = e.frame;
    }
}

// The 'end' line is subject to the bound too, and may be the one that sets `full_`.
bool RecordingWriter::end(std::uint64_t frames, std::uint64_t hash) {
    line("end " + std::to_string(frames) + ' ' + hashText(hash));
    // Closed even when the file is full, since what it holds up to its last hash can still be
    // played.
    const bool written = out_.close();
    if (full_) {
        // The shift turns bytes into MiB: 67108864 >> 20 is 64. This reason goes first if the
        // close failed too.
        failure_ = "it grew past " + std::to_string(mostBytes_ >> 20) +
                   " MiB, the most a replay holds, and plays back up to frame " +
                   std::to_string(lastHashFrame_) + " only";
        return false;
    }
    if (!written) {
        failure_ = "the file could not be written";
        return false;
    }
    return true;
}

} // namespace zarvo::replay
