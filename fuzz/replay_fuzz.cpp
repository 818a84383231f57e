// Arbitrary bytes as a replay file. Whatever they are, reading must not crash and must end with
// a recording or one short line naming the fault, with nothing in it that could steer a
// terminal. A recording read keeps its events in frame order and goes no further past its last
// hash than a recorder would, and it comes back the same after the writer writes it and the
// reader reads it again.
#include "replay/ReplayFile.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using zarvo::replay::Recording;
using zarvo::replay::ReplayEvent;

// Passes each input through a file: the bytes are written and read as a recording, and a refusal
// ends the run once its message is checked. A recording that is accepted goes through checkBounds,
// is written to a second file, read again and compared field by field. Every broken rule ends in
// require, which aborts so that the fuzzer reports the input. Both files live in the folder made
// here once per process and are overwritten by each input.
const fs::path& folder() {
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "zarvo-fuzz-replay-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real name. Each process
        // gets its own folder, and parallel jobs don't overwrite each other's files.
        if (!::mkdtemp(pattern.data())) {
            std::perror("zarvo-fuzz: mkdtemp");
            std::abort();
        }
        return fs::path(pattern);
    }();
    return path;
}

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "zarvo-fuzz: %s\n", what);
        std::abort();
    }
}

// Compares only the fields that belong to the event's kind. Back carries none, so kind and frame
// settle it.
bool sameEvent(const ReplayEvent& a, const ReplayEvent& b) {
    if (a.kind != b.kind || a.frame != b.frame) {
        return false;
    }
    switch (a.kind) {
    case ReplayEvent::Kind::Delta:
        return a.delta == b.delta;
    case ReplayEvent::Kind::Background:
        return a.inBackground == b.inBackground;
    case ReplayEvent::Kind::Focus:
        return a.focused == b.focused;
    case ReplayEvent::Kind::Pointer:
        return a.pointer.finger == b.pointer.finger && a.pointer.phase == b.pointer.phase &&
               a.pointer.screenPoint == b.pointer.screenPoint;
    case ReplayEvent::Kind::Back:
        return true;
    case ReplayEvent::Kind::Hash:
        return a.second == b.second && a.hash == b.hash;
    }
    return false;
}

void checkBounds(const Recording& r) {
    std::uint64_t frame = 0;
    std::uint64_t hashed = 0;
    for (const ReplayEvent& e : r.events) {
        // Events may share a frame but not go back. This check comes first because the subtraction
        // below is unsigned and would wrap if a frame lay before the last hash.
        require(e.frame >= frame, "events out of frame order");
        require(e.frame - hashed <= zarvo::replay::kMostFramesWithoutHash,
                "an event far past the last hash");
        frame = e.frame;
        // Updated after the check, so a hash is itself measured from the one before it, and the
        // first from frame 0: hashes at 600 and 1200 give a gap of 600.
        if (e.kind == ReplayEvent::Kind::Hash) {
            hashed = e.frame;
        }
    }
    require(r.frames >= frame, "the run ends before its last event");
    require(r.frames - hashed <= zarvo::replay::kMostFramesWithoutHash,
            "the end far past the last hash");
    require(r.settings.size() <= zarvo::replay::kMostSettings, "too many settings");
    // A cut recording must have at least one event, the last must be a hash, and the run must end
    // on that very frame.
    require(!r.cut || (!r.events.empty() && r.events.back().kind == ReplayEvent::Kind::Hash &&
                       r.events.back().frame == r.frames),
            "a cut recording does not end on its last hash");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder(); // made before the clean-up is registered, so that it is gone only after it
    std::atexit([] {
        // The overload with an error code doesn't throw, so a failed removal can't disturb the
        // exit. An abort skips this handler and leaves the folder in place.
        std::error_code ec;
        fs::remove_all(folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = folder() / "in.replay";
    {
        // Truncation removes the rest of a longer earlier input, and the end of the block closes
        // the stream before the reader opens the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        require(static_cast<bool>(out), "cannot write the input file");
    }
    Recording read;
    try {
        read = zarvo::replay::readRecording(file);
    } catch (const zarvo::replay::ReplayFileError& e) {
        const std::string message = e.what();
        require(message.size() < 400, "a message longer than a line");
        for (const char c : message) {
            // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed
            // and fail the test. A line feed, 0x0A, fails it, which keeps the message to one line.
            require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
                    "a control byte in the message");
        }
        return 0;
    }
    checkBounds(read);

    const fs::path again = folder() / "again.replay";
    {
        zarvo::replay::RecordingWriter writer(again, read);
        for (const ReplayEvent& e : read.events) {
            writer.write(e);
        }
        // Called after the last event; the block then destroys the writer before the file is read
        // again.
        require(writer.end(read.frames, read.endHash), "the writer could not end the file");
    }
    // Outside the try, so a file of the writer's own that the reader refuses is a failure, not an
    // accepted refusal.
    const Recording reread = zarvo::replay::readRecording(again);
    // The copy was ended properly, so it must not be cut even if the first recording was; in that
    // case the end hash is not compared.
    require(reread.seed == read.seed && reread.screenWidth == read.screenWidth &&
                reread.screenHeight == read.screenHeight && reread.scene == read.scene &&
                reread.settings == read.settings && reread.frames == read.frames && !reread.cut &&
                (read.cut || reread.endHash == read.endHash),
            "the start or the end does not read back as written");
    // Equal sizes must be settled first, because the loop indexes both lists with one counter.
    require(reread.events.size() == read.events.size(), "events lost or gained on the way back");
    for (std::size_t i = 0; i < read.events.size(); ++i) {
        require(sameEvent(read.events[i], reread.events[i]), "an event does not read back");
    }
    return 0;
}
