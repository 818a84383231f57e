// Every file the game loads, missing or broken in turn in a copy of the asset folder: the game
// stops with exit code 2 and one line naming the file.
#include "GameRun.hpp"
#include "cards/GameNames.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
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
    void replaceWithFifo(const std::string& file) const {
        fs::remove(assets() / file);
        ASSERT_EQ(::mkfifo((assets() / file).c_str(), 0644), 0);
    }
    void replaceWithFolder(const std::string& file) const {
        fs::remove(assets() / file);
        fs::create_directories(assets() / file / "inside");
    }
    // The settings of a player who chose the four-colour deck.
    void chooseFourColourDeck() const {
        std::ofstream(root_ / "data" / "settings.json")
            << "{\"" << zarvo::keys::kFourColourDeck << "\": 1}\n";
    }
    void replaceWithLink(const std::string& file, const fs::path& target) const {
        fs::remove(assets() / file);
        fs::create_symlink(target, assets() / file);
    }

    // Runs the scenes for a frame each on this copy until one stops: it must stop with exit
    // code 2 and one line that names `file`, for the reason matched by `why`. Scenes that do not
    // load it run on; one of them must load it. The table scenes go first, as they load most;
    // the menu on taller phones last, as only they load its taller backdrops.
    void expectTheSceneThatLoadsItToName(const std::string& file, const std::string& why,
                                         const std::string& env = "") const {
        const std::string prefix = "zarvo: cannot load asset " + file + ": ";
        const std::pair<const char*, const char*> runs[] = {
            {zarvo::kSinglePlayer, "540x960"}, {zarvo::kMainMenu, "540x960"},
            {zarvo::kMultiPlayer, "540x960"},  {zarvo::kMainMenu, "540x1080"},
            {zarvo::kMainMenu, "540x1170"},    {zarvo::kMainMenu, "540x1260"}};
        for (const auto& [scene, window] : runs) {
            const GameRun run =
                runGame(env,
                        std::string("--offscreen --frames 1 --scene ") + scene + " --window " +
                            window + " --asset-dir '" + assets().string() + "' --data-dir '" +
                            (root_ / "data").string() + "'",
                        Output::errors);
            const auto lines = gameLines(run.output);
            if (run.exitCode == 0 && lines.empty()) {
                continue;
            }
            SCOPED_TRACE(std::string(scene) + " at " + window);
            EXPECT_EQ(run.exitCode, 2) << run.output;
            ASSERT_EQ(lines.size(), 1u) << run.output;
            // Nothing else on stderr either: no library adds its own lines to the game's one.
            EXPECT_EQ(run.output, lines[0] + "\n");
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
        if (fs::path(file).parent_path() == "images/cards/four_colour") {
            copy.chooseFourColourDeck(); // only then do the tables deal these faces
        }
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

// A file that is there but broken must not be reported as missing.
constexpr const char* kBrokenReason = "(?!missing).+";

struct BrokenAsset {
    const char* name;
    std::string file;
    std::string bytes;
    const char* why = kBrokenReason;
};

// A PNG header that declares a picture of width x height, then a few bytes of nothing.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            head += static_cast<char>((side >> shift) & 0xff);
        }
    }
    return head + std::string("\x08\x06\0\0\0", 5) + std::string(55, '\0');
}

// A real picture, wider than any the game draws: a few kilobytes of PNG that would decode
// into many megabytes.
std::string wideBlankPng(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const fs::path file = fs::temp_directory_path() / ("zarvo-wide-" + std::to_string(::getpid()));
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    fs::remove(file);
    return saved ? bytes : std::string();
}

std::vector<BrokenAsset> brokenAssets() {
    const std::string card = "images/cards/card_07_h.png";
    const std::string sound = "sounds/click.wav";
    const std::string font = "fonts/DejaVuSans-Bold.ttf";
    return {
        {"picture cut in its pixels", card, firstBytes(card, fileBytes(card).size() / 2)},
        // Signature and header: the size is known, the picture is not.
        {"picture of only its header", "images/table.png", firstBytes("images/table.png", 33)},
        {"picture of noise", "images/gear.png", noise(4096)},
        {"picture that declares 30000 x 30000", "images/menu_background.png",
         pngHeader(30000, 30000), "a picture of 30000 x 30000 pixels, larger than .*"},
        {"picture wider than the game draws", "images/button.png", wideBlankPng(6000, 4),
         "a picture of 6000 x 4 pixels, larger than .*"},
        {"empty picture", "images/veil.png", ""},
        {"sound cut in its header", sound, firstBytes(sound, 30)},
        {"sound cut in its samples", sound, firstBytes(sound, fileBytes(sound).size() / 2)},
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
        {"config far too large", "config.json", "{" + std::string(4 << 20, ' ') + "}",
         "is larger than [0-9]+ bytes"},
    };
}

// Sound or not on the machine, a broken sound stops the game before anyone hears it.
std::vector<std::string> audioDriversFor(const std::string& file) {
    if (file.rfind("sounds/", 0) != 0) {
        return {""};
    }
    return {"env SDL_AUDIODRIVER=dummy", "env SDL_AUDIODRIVER=no-such-driver"};
}

TEST(BrokenAsset, StopsTheGameNamingIt) {
    for (const BrokenAsset& c : brokenAssets()) {
        for (const std::string& audio : audioDriversFor(c.file)) {
            SCOPED_TRACE(c.name + (audio.empty() ? "" : ", " + audio));
            AssetCopy copy;
            copy.replace(c.file, c.bytes);
            copy.expectTheSceneThatLoadsItToName(c.file, c.why, audio);
        }
    }
}

// What is no file at all in an asset's place: a FIFO nobody writes (the game must not wait
// for it), a folder, a device that never ends. Each kind of asset, each of them.
TEST(BrokenAsset, ThatIsNoFileStopsTheGameNamingIt) {
    struct Planted {
        const char* name;
        std::function<void(const AssetCopy&, const std::string&)> plant;
        const char* why;
    };
    const Planted planted[] = {
        {"FIFO", [](const AssetCopy& c, const std::string& f) { c.replaceWithFifo(f); },
         "is not a regular file"},
        {"folder", [](const AssetCopy& c, const std::string& f) { c.replaceWithFolder(f); },
         "is a folder, not a file"},
        {"link to /dev/zero",
         [](const AssetCopy& c, const std::string& f) { c.replaceWithLink(f, "/dev/zero"); },
         "is not a regular file"},
    };
    for (const char* file : {"images/cards/back.png", "sounds/click.wav",
                             "fonts/DejaVuSans-Bold.ttf", "config.json"}) {
        for (const Planted& p : planted) {
            SCOPED_TRACE(std::string(file) + " as a " + p.name);
            AssetCopy copy;
            p.plant(copy, file);
            copy.expectTheSceneThatLoadsItToName(file, p.why);
        }
    }
}

} // namespace
