// The headless loader refuses what the game's own loader refuses, and never waits on a file.
#include "system/TempFolder.hpp"

#include "headless/HeadlessAssets.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A PNG header for a picture of the given size.
std::string pngHeader(char widthHigh, char heightHigh) {
    // The lengths are passed because the literals contain zero bytes, at which a plain C string
    // would end. Sizes are stored high byte first: '\x10' followed by 1 gives 16 * 256 + 1 = 4097.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0", 18) + widthHigh + '\x01' +
           std::string("\0\0", 2) + heightHigh + '\x01' + std::string("\x08\x06\0\0\0", 5);
}

} // namespace

TEST(HeadlessAssets, RefuseWhatIsNoFileOrTooLarge) {
    const HangWatch watch;
    TempFolder dir;
    // Opening a FIFO to read blocks until something opens it to write, which nothing here does, so
    // the loader has to refuse it without waiting.
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.png").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.wav").c_str(), 0644), 0);
    fs::create_directory(dir.path() / "config.json");
    dir.write("wide.png", pngHeader('\x10', '\x00')); // 4097 x 1
    dir.write("fits.png", pngHeader('\x0f', '\x0f')); // 3841 x 3841
    dir.write("large.json", std::string(2000, ' '));
    platform::headless::HeadlessAssets assets(dir.path());

    struct Case {
        const char* path;
        // Wrapped in a function so that the load runs, and throws, inside the try block below.
        std::function<void()> load;
        const char* why;
    };
    const Case cases[] = {
        {"fifo.png", [&] { assets.sprite("fifo.png"); }, "is not a regular file"},
        {"fifo.wav", [&] { assets.clip("fifo.wav"); }, "is not a regular file"},
        {"config.json", [&] { assets.text("config.json", 1000); }, "is a folder, not a file"},
        {"wide.png", [&] { assets.sprite("wide.png"); },
         "a picture of 4097 x 1 pixels, larger than the 4096 x 4096 the game draws"},
        {"large.json", [&] { assets.text("large.json", 1000); }, "is larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            c.load();
            // Reached only when the load did not throw; the loop still goes on to the remaining
            // cases.
            ADD_FAILURE() << "no error";
        } catch (const platform::AssetError& e) {
            EXPECT_EQ(e.path(), c.path);
            EXPECT_EQ(std::string(e.what()), std::string(c.path) + ": " + c.why);
        }
    }
    // Just below the limit on both sides, and the header alone is enough to get the width.
    EXPECT_EQ(assets.sprite("fits.png").widthPx, 3841);
}
