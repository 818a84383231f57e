#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int nextAdInFile(const fs::path& dir, int round) {
    std::ifstream in(dir / "settings.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::map<std::string, int, std::less<>> values;
    EXPECT_TRUE(platform::SettingsStore::parse(text, values)) << "round " << round << ": " << text;
    EXPECT_EQ(values.count("nextAd"), 1u) << "round " << round << ": " << text;
    return values["nextAd"];
}

} // namespace

// The app can be killed at any moment, also in the middle of a settings write. Whatever the
// moment, the file must read back as a whole settings object holding the old value or the new
// one: the last value whose write had finished, or the one being written.
TEST(SettingsCrash, KilledMidWriteTheFileHoldsTheOldOrTheNewValue) {
    std::string pattern = (fs::temp_directory_path() / "zarvo-crash-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    platform::SettingsStore(dir).setInt("nextAd", 0);
    std::mt19937 rng(1234);
    int inFile = 0;
    for (int round = 0; round < 500; ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            platform::SettingsStore store(dir);
            const int start = store.getInt("nextAd");
            (void)!::write(done[1], &start, sizeof start); // ready: the kill is timed from here
            for (int v = start + 1;; ++v) {
                if (store.setInt("nextAd", v)) {
                    (void)!::write(done[1], &v, sizeof v); // tells the test this write is done
                }
                store.setInt("mute", v % 2);
            }
        }
        ::close(done[1]);
        int lastDone = -1;
        const bool started = ::read(done[0], &lastDone, sizeof lastDone) == sizeof lastDone;
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "round " << round;
        ASSERT_EQ(lastDone, inFile) << "round " << round << ": a restart read another value";

        for (int v = 0; ::read(done[0], &v, sizeof v) == sizeof v;) {
            lastDone = v;
        }
        ::close(done[0]);
        inFile = nextAdInFile(dir, round);
        ASSERT_TRUE(inFile == lastDone || inFile == lastDone + 1)
            << "round " << round << ": the file holds " << inFile << ", the last finished write "
            << lastDone;
    }
    EXPECT_GT(inFile, 0); // the children did get to write
    fs::remove_all(dir);
}
