#include "platform/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The app can be killed at any moment, also in the middle of a settings write. Whatever the
// moment, the file must read back as a whole settings object: the old value or the new one.
TEST(SettingsCrash, KilledMidWriteTheFileIsAlwaysWhole) {
    std::string pattern = (fs::temp_directory_path() / "zarvo-crash-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    platform::SettingsStore(dir).setInt("nextAd", 0);
    std::mt19937 rng(1234);
    int lastSeen = 0;
    for (int round = 0; round < 500; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::SettingsStore store(dir);
            for (int v = store.getInt("nextAd") + 1;; ++v) {
                store.setInt("nextAd", v);
                store.setInt("mute", v % 2);
            }
        }
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        std::ifstream in(dir / "settings.json", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::map<std::string, int, std::less<>> values;
        ASSERT_TRUE(platform::SettingsStore::parse(text, values))
            << "round " << round << ": " << text;
        ASSERT_TRUE(values.count("nextAd")) << "round " << round;
        ASSERT_GE(values["nextAd"], lastSeen) << "round " << round << ": a write went backwards";
        lastSeen = values["nextAd"];
    }
    EXPECT_GT(lastSeen, 0); // the children did get to write
    fs::remove_all(dir);
}
