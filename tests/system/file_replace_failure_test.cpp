// Every way the atomic replace can fail, with fixtures that fail for root too: the old file
// stays, the reason is given, and no temporary file is left behind.
#include "TempFolder.hpp"

#include "system/FileReplace.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Files whose names start with the temporary prefix of `name`.
int temporaryFiles(const fs::path& folder, const std::string& name) {
    int found = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        found += it->path().filename().string().starts_with(platform::temporaryPrefix(name));
    }
    return found;
}

TEST(FileReplaceFailure, EachFailureSaysWhyAndLeavesNoTemporaryFile) {
    const std::string longName(250, 'n'); // fits, but its temporary name does not
    const struct {
        const char* what;
        std::string name;
        void (*plant)(const fs::path& folder);
        const char* why;
    } cases[] = {
        {"a missing folder", "x.json", [](const fs::path& folder) { fs::remove_all(folder); },
         "cannot open the folder"},
        {"a folder at the name", "x.json",
         [](const fs::path& folder) { fs::create_directories(folder / "x.json" / "inside"); },
         "cannot replace"},
        {"a name too long for a temporary file", longName, [](const fs::path&) {},
         "cannot create a temporary file"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const fs::path folder = dir.path() / "data";
        fs::create_directories(folder);
        c.plant(folder);
        const platform::WriteResult result = platform::replaceFile(folder, c.name, "{}\n");
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find(c.why), std::string::npos) << c.what << ": " << result.error;
        EXPECT_EQ(temporaryFiles(folder, c.name), 0) << c.what;
    }
}

// A file size limit makes the write itself fail (a full disk, for root as for anyone).
TEST(FileReplaceFailure, AFailedWriteKeepsTheOldFileAndRemovesItsTemporaryFile) {
    for (const platform::Sync sync : {platform::Sync::durable, platform::Sync::none}) {
        TempFolder dir;
        dir.write("x.json", "old");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{4, 4};
            ::setrlimit(RLIMIT_FSIZE, &small);
            const auto result =
                platform::replaceFile(dir.path(), "x.json", std::string(100, 'n'), sync);
            const bool said = result.error.find("cannot write") != std::string::npos &&
                              result.error.find("File too large") != std::string::npos;
            ::_exit(!result.ok && said ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(dir.read("x.json"), "old");
        EXPECT_EQ(temporaryFiles(dir.path(), "x.json"), 0);
    }
}

} // namespace
