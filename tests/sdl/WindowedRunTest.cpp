// The game in a real X window, on an X server of the test's own: it starts, draws and ends
// cleanly. Under the sanitizers this is also where the system's libraries leak at exit.
#include "GameRun.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// An Xvfb for the test alone, on the first free display; it says which once it is ready.
class XServer {
public:
    XServer() {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "540x960x24",
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(ready[1]);
        char reply[16] = {}; // "N\n"
        if (pid_ > 0 && ::read(ready[0], reply, sizeof reply - 1) > 0) {
            display_ = std::string(":") + reply;
            display_.erase(display_.find_last_not_of('\n') + 1);
        }
        ::close(ready[0]);
    }
    ~XServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when no Xvfb could start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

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
