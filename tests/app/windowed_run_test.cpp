// The game in a real X window, on an X server of the test's own: it starts, draws and ends
// cleanly. Under the sanitizers this is also where the system's libraries leak at exit.
#include "GameRun.hpp"
#include "XServer.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(WindowedRun, StartsDrawsAndEndsCleanlyOnARealDisplay) {
    const XServer x;
    if (x.display().empty()) {
        GTEST_SKIP() << "no Xvfb to open a window on";
    }
    const fs::path data =
        fs::temp_directory_path() / ("zarvo-window-" + std::to_string(::getpid()));
    // SDL's software renderer, as on a machine without a GPU: SDL's OpenGL path loads Mesa's
    // driver and unloads it at exit, which leaves LeakSanitizer blind to what that driver holds.
    const GameRun run = runGame("env DISPLAY=" + x.display() +
                                    " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy"
                                    " SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0",
                                "--frames 30 --data-dir '" + data.string() + "'");
    std::error_code ec;
    fs::remove_all(data, ec);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << run.output;
}

} // namespace
