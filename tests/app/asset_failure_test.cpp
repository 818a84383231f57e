// Every file the game loads, missing or broken in turn in a copy of the asset folder: the game
// stops with exit code 2 and one line naming the file.
#include "GameRun.hpp"
#include "cards/GameNames.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every file of the asset folder but the texts that travel with it for people (the font's
// licence). A file no scene loads fails the test: it should not ship.
std::vector<std::string> shippedAssets() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(ZARVO_ASSET_DIR)) {
        if (entry.is_regular_file() && entry.path().extension() != ".txt") {
            files.push_back(entry.path().lexically_relative(ZARVO_ASSET_DIR).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string testName(const std::string& file) {
    std::string name = file;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// A copy of the asset folder, links to the real files, in which one file can go or change.
class AssetCopy {
public:
    AssetCopy() {
        std::string pattern = (fs::temp_directory_path() / "zarvo-assetcopy-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        for (const std::string& file : shippedAssets()) {
            fs::create_directories((assets() / file).parent_path());
            fs::create_symlink(fs::path(ZARVO_ASSET_DIR) / file, assets() / file);
        }
        fs::create_directories(root_ / "data");
    }
    ~AssetCopy() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    fs::path assets() const { return root_ / "assets"; }
    void remove(const std::string& file) const { fs::remove(assets() / file); }
    void replace(const std::string& file, const std::string& bytes) const {
        fs::remove(assets() / file);
        std::ofstream(assets() / file, std::ios::binary) << bytes;
    }

    // Runs the scenes for a frame each on this copy until one stops: it must stop with exit
    // code 2 and one line that names `file`, for the reason matched by `why`. Scenes that do not
    // load it run on; one of them must load it. The table scenes go first, as they load most.
    void expectTheSceneThatLoadsItToName(const std::string& file, const std::string& why) const {
        const std::string prefix = "zarvo: cannot load asset " + file + ": ";
        for (const char* scene : {zarvo::kSinglePlayer, zarvo::kMainMenu, zarvo::kMultiPlayer}) {
            const GameRun run = runGame("", std::string("--offscreen --frames 1 --scene ") + scene +
                                                " --asset-dir '" + assets().string() +
                                                "' --data-dir '" + (root_ / "data").string() + "'");
            const auto lines = gameLines(run.output);
            if (run.exitCode == 0 && lines.empty()) {
                continue;
            }
            SCOPED_TRACE(scene);
            EXPECT_EQ(run.exitCode, 2) << run.output;
            ASSERT_EQ(lines.size(), 1u) << run.output;
            ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
            EXPECT_TRUE(std::regex_match(lines[0].substr(prefix.size()), std::regex(why)))
                << lines[0];
            return;
        }
        ADD_FAILURE() << "no scene loads " << file;
    }

private:
    fs::path root_;
};

// The folders of the shipped assets, each a test of its own so that they run side by side.
std::vector<std::string> assetFolders() {
    std::vector<std::string> folders;
    for (const std::string& file : shippedAssets()) {
        folders.push_back(fs::path(file).parent_path().string());
    }
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    return folders;
}

class MissingAsset : public testing::TestWithParam<std::string> {};

TEST_P(MissingAsset, StopsTheGameNamingIt) {
    for (const std::string& file : shippedAssets()) {
        if (fs::path(file).parent_path() != GetParam()) {
            continue;
        }
        SCOPED_TRACE(file);
        AssetCopy copy;
        copy.remove(file);
        copy.expectTheSceneThatLoadsItToName(file, "missing or unreadable");
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, MissingAsset, testing::ValuesIn(assetFolders()),
                         [](const auto& info) {
                             return info.param.empty() ? std::string("top") : testName(info.param);
                         });

std::string fileBytes(const std::string& file) {
    std::ifstream in(fs::path(ZARVO_ASSET_DIR) / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string firstBytes(const std::string& file, std::size_t count) {
    return fileBytes(file).substr(0, count);
}

std::string noise(std::size_t count) {
    std::mt19937 rng(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(rng());
    }
    return bytes;
}

struct BrokenAsset {
    const char* name;
    std::string file;
    std::string bytes;
};

// A file that is there but broken must not be reported as missing.
constexpr const char* kBrokenReason = "(?!missing).+";

std::vector<BrokenAsset> brokenAssets() {
    const std::string card = "images/cards/card_07_h.png";
    const std::string sound = "sounds/click.wav";
    const std::string font = "fonts/DejaVuSans-Bold.ttf";
    return {
        {"picture cut in its pixels", card, firstBytes(card, fileBytes(card).size() / 2)},
        // Signature and header: the size is known, the picture is not.
        {"picture of only its header", "images/table.png", firstBytes("images/table.png", 33)},
        {"picture of noise", "images/gear.png", noise(4096)},
        {"empty picture", "images/veil.png", ""},
        {"sound cut in its header", sound, firstBytes(sound, 30)},
        {"sound of noise", "sounds/shuffle.wav", noise(4096)},
        {"sound that is only RIFF WAVE", "sounds/menu_move.wav",
         firstBytes("sounds/menu_move.wav", 12)},
        {"empty sound", "sounds/coin.wav", ""},
        {"font cut in half", font, firstBytes(font, fileBytes(font).size() / 2)},
        {"font of noise", font, noise(4096)},
        {"config cut short", "config.json", firstBytes("config.json", 20)},
        {"config of noise", "config.json", noise(512)},
        {"config without the ad units", "config.json", "{}"},
        {"config with a number for a unit", "config.json",
         R"({"bannerAdUnitId": 3, "interstitialAdUnitId": "x"})"},
        {"config that is a list", "config.json", "[]"},
    };
}

TEST(BrokenAsset, StopsTheGameNamingIt) {
    for (const BrokenAsset& c : brokenAssets()) {
        SCOPED_TRACE(c.name);
        AssetCopy copy;
        copy.replace(c.file, c.bytes);
        copy.expectTheSceneThatLoadsItToName(c.file, kBrokenReason);
    }
}

} // namespace
