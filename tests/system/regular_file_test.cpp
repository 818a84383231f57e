// Reading the game's files: only regular files, never blocking, never beyond the reader's bound.
#include "TempFolder.hpp"

#include "system/RegularFile.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::FileFault;
using platform::Links;

TEST(RegularFile, ReadsOnlyARegularFileWithinItsBound) {
    // A fifo with no writer would hold a plain blocking open for reading forever, so the watch
    // starts before the first read.
    const HangWatch watch;
    TempFolder dir;
    dir.write("small", "twelve bytes");
    dir.write("large", std::string(4096, 'x'));
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink(dir.path() / "small", dir.path() / "link");
    // /dev/zero never ends, so reading until the end of the file would not finish. Following the
    // link leads to a character device, which is why the case expects notRegular and not link.
    fs::create_symlink("/dev/zero", dir.path() / "zero");

    struct Case {
        const char* name;
        Links links;
        FileFault fault;
        const char* bytes;
    };
    // Each entry is read with a bound of 100 bytes: the 12 bytes of "small" fit, the 4096 of
    // "large" do not and come back as no bytes at all. The same link appears twice because only
    // the links argument decides between its target's bytes and a fault.
    const Case cases[] = {
        {"small", Links::follow, FileFault::none, "twelve bytes"},
        {"large", Links::follow, FileFault::tooLarge, ""},
        {"fifo", Links::follow, FileFault::notRegular, ""},
        {"folder", Links::follow, FileFault::folder, ""},
        {"zero", Links::follow, FileFault::notRegular, ""},
        {"link", Links::follow, FileFault::none, "twelve bytes"},
        {"link", Links::refuse, FileFault::link, ""},
        {"none", Links::follow, FileFault::missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.links == Links::refuse ? ", links refused" : ""));
        const platform::FileRead read =
            platform::readRegularFile(dir.path() / c.name, 100, c.links);
        EXPECT_EQ(read.fault, c.fault) << read.reason;
        EXPECT_EQ(read.bytes, c.bytes);
        // A reason is given exactly when there is a fault.
        EXPECT_EQ(read.reason.empty(), c.fault == FileFault::none) << read.reason;
    }
}

TEST(RegularFile, TheBoundIsInclusiveAndTheHeadNeedsNoBound) {
    TempFolder dir;
    dir.write("file", "0123456789");
    EXPECT_EQ(platform::readRegularFile(dir.path() / "file", 10).bytes, "0123456789");
    EXPECT_EQ(platform::readRegularFile(dir.path() / "file", 9).fault, FileFault::tooLarge);
    auto file = platform::RegularFile::open(dir.path() / "file");
    EXPECT_EQ(file.size(), 10u);
    // Asking for 40 of 10 bytes gives the 10 there are. The full read afterwards still starts at
    // the first byte, so reading a head uses nothing up.
    EXPECT_EQ(file.head(4), "0123");
    EXPECT_EQ(file.head(40), "0123456789");
    EXPECT_EQ(file.readAll(10), "0123456789");
}
