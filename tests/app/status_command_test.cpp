// --status FILE: the desktop's side of the tests' status hook (the page has zarvo.status()).
// After a run in the window the file names the scene, the frames, the clock, the state hash,
// what was drawn and the tap areas, on the screen.
#include "GameRun.hpp"
#include "cards/GameNames.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(StatusCommand, AWindowedRunWritesTheGameAsItEnded) {
    const fs::path folder =
        fs::temp_directory_path() / ("zarvo-status-cmd-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "status.json";
    const fs::path recording = folder / "run.replay";
    // 240 frames at 60 a second. The pacer never runs a frame before its time, so however slow
    // the machine the clock has passed 4 s less a frame or two of catching up after a stall.
    const GameRun run =
        runGame("", "--offscreen --scene SinglePlayer --frames 240 --data-dir '" + folder.string() +
                        "' --status '" + file.string() + "' --record '" + recording.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(file);
    const nlohmann::json status = nlohmann::json::parse(in, nullptr, false);
    std::stringstream recorded;
    recorded << std::ifstream(recording).rdbuf();
    fs::remove_all(folder);
    ASSERT_FALSE(status.is_discarded());
    EXPECT_EQ(status["scene"], zarvo::kSinglePlayer);
    EXPECT_EQ(status["frame"].get<int>(), 240);
    // The seed the launch drew, as the recording keeps it: the match can be dealt again.
    ASSERT_TRUE(status.contains("seed") && status["seed"].is_number_unsigned()) << status.dump();
    EXPECT_NE(
        recorded.str().find("\nseed " + std::to_string(status["seed"].get<std::uint32_t>()) + "\n"),
        std::string::npos)
        << recorded.str().substr(0, 80);
    // Play starts three seconds in.
    EXPECT_GT(status["clock"].get<double>(), 3.0);
    EXPECT_EQ(status["hash"].get<std::string>().size(), 16u);
    EXPECT_EQ(status["presses"]["total"], 0);
    const auto& sprites = status["drawn"]["sprites"];
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), "images/table.png"), sprites.end());
    // Once play has started the row's cards take taps; each lies within the 540 x 960 screen.
    int rowCards = 0;
    for (const auto& t : status["targets"]) {
        const auto r = t["rect"];
        EXPECT_GE(r[0].get<float>(), 0.0f);
        EXPECT_LE(r[0].get<float>() + r[2].get<float>(), 540.0f);
        EXPECT_LE(r[1].get<float>() + r[3].get<float>(), 960.0f);
        rowCards += t["name"] == "Card" && t["place"] == zarvo::objects::kSinglePlayerSeats[0].row;
    }
    EXPECT_EQ(rowCards, 5) << status["targets"].dump();
    // The table as its view sees it, seat by seat: nobody tapped, the computer may have played.
    const auto& table = status["table"];
    EXPECT_EQ(table["running"], true);
    EXPECT_EQ(table["reshuffling"], false);
    EXPECT_EQ(table["cardsLeft"][0], 20);
    // A slow machine runs the clock up to a third of a second a frame: the computer may have
    // played a few.
    EXPECT_GE(table["cardsLeft"][1].get<int>(), 10) << table.dump();
    EXPECT_TRUE(table["winner"].is_null());
    EXPECT_EQ(table["resultShown"], false);
    for (const auto& top : table["pileTops"]) {
        EXPECT_TRUE(top.get<int>() >= 2 && top.get<int>() <= 14) << table.dump();
    }
}

} // namespace
