// Arbitrary bytes as the settings file. Whatever they are, the game must not crash, must read
// the file as the reader reads its text, must keep a file it cannot read aside unchanged, and
// what it has read must come back the same after the store writes it and reads it again.
#include "system/SettingsStore.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int, std::less<>>;

const fs::path& folder() {
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "zarvo-fuzz-XXXXXX").string();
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

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    require(static_cast<bool>(out), "cannot write the input file");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every unreadable input makes the store warn; the fuzzer's own report goes to stderr too.
    std::cerr.rdbuf(nullptr);
    folder(); // made before the clean-up is registered, so that it is gone only after it
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Values parsed;
    const bool readable = platform::SettingsStore::parse(bytes, parsed);

    const fs::path& dir = folder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir)) {
        fs::remove_all(entry.path(), ec);
    }
    const fs::path file = dir / "settings.json";
    const fs::path aside = dir / "settings.json.bad";
    writeFile(file, bytes);

    platform::SettingsStore store(dir);
    if (readable) {
        require(store.values() == parsed, "the store read the file unlike the reader");
        require(readFile(file) == bytes, "a readable file was changed by reading it");
        require(!fs::exists(aside), "a readable file was moved aside");
    } else {
        require(store.values().empty(), "an unreadable file left values behind");
        require(!fs::exists(file), "an unreadable file was left in place");
        require(readFile(aside) == bytes, "an unreadable file was not kept aside unchanged");
    }

    // Writing a value the store already has rewrites the file with the same values.
    Values expected = store.values();
    if (expected.empty()) {
        expected["mute"] = 1;
    }
    const auto& [key, value] = *expected.begin();
    require(store.setInt(key, value), "the store could not write its file");
    require(store.values() == expected, "writing a value changed the others");

    Values reread;
    require(platform::SettingsStore::parse(readFile(file), reread) && reread == expected,
            "the written file does not read back as what was written");
    require(platform::SettingsStore(dir).values() == expected,
            "a new store does not read back what was written");
    return 0;
}
