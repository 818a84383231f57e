// Pictures and sounds through SDL: a missing or broken file fails with its own path.
#include "sdl/PngDecoder.hpp"
#include "sdl/Runtime.hpp"
#include "sdl/SdlAssets.hpp"
#include "sdl/SpriteTexture.hpp"
#include "sdl/Video.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class SdlAssetsFixture : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zarvo-assets-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // A PNG header that promises a 10 x 10 picture, then garbage: only decoding finds out.
        write("truncated.png",
              std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x0a\0\0\0\x0a", 24) + "garbage");
        write("words.png", "not a picture at all");
        // 84 bytes that promise 30000 x 30000 pixels: 3.5 GB, were they decoded.
        write("huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30"
                                      "\x08\x06\0\0\0",
                                      29) +
                              std::string(55, '\0'));
        write("noise.wav", "RIFX????WAVX and then nothing a mixer can play");
        const std::string click = read(fs::path(ZARVO_ASSET_DIR) / "sounds/click.wav");
        write("cut.wav", click.substr(0, click.size() / 2));
        // A header that promises no samples at all.
        std::string empty = click.substr(0, 44);
        empty[4] = 36;
        empty[5] = empty[6] = empty[7] = 0;
        empty[40] = empty[41] = empty[42] = empty[43] = 0;
        write("silent.wav", empty);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
    platform::sdl::Runtime runtime_{true};
    platform::sdl::Video video_{{{64, 64}, false, true}};
};

TEST_F(SdlAssetsFixture, APictureLoadsOnceWithItsSizeAndGetsItsTextureBeforeDrawing) {
    platform::sdl::SdlAssets assets(video_.renderer(), ZARVO_ASSET_DIR);
    const platform::Sprite& back = assets.sprite("images/cards/back.png");
    EXPECT_EQ(back.widthPx, 240);
    EXPECT_EQ(back.heightPx, 336);
    EXPECT_EQ(&assets.sprite("images/cards/back.png"), &back);
    assets.finishLoading();
    EXPECT_NE(back.texture, 0u);
}

// The pictures the game draws itself: sized when asked for, drawn before the next frame;
// expected ones drawn ahead over the frames, and one asked for while that goes on is ready by
// the next frame all the same.
TEST_F(SdlAssetsFixture, DrawnPicturesAreReadyByTheFrameThatAsksAndExpectedOnesComeAhead) {
    platform::sdl::SdlAssets assets(video_.renderer(), ZARVO_ASSET_DIR,
                                    platform::sdl::SdlAssets::OwnAssets::Drawn);
    const platform::Sprite& felt = assets.sprite("images/table.png");
    EXPECT_EQ(felt.widthPx, 540);
    EXPECT_EQ(felt.heightPx, 960);
    assets.finishLoading();
    EXPECT_NE(felt.texture, 0u);

    const char* ahead[] = {"images/cards/card_02_c.png", "images/cards/card_14_s.png",
                           "images/cards/four_colour/card_12_d.png"};
    for (const char* path : ahead) {
        assets.expect(path);
    }
    EXPECT_TRUE(assets.drawingAhead());
    assets.finishLoading(); // starts them
    const platform::Sprite& ace = assets.sprite("images/cards/card_14_s.png");
    EXPECT_EQ(ace.widthPx, 240);
    assets.finishLoading(); // the frame that asked for it
    EXPECT_NE(ace.texture, 0u);
    for (int frame = 0; frame < 1000 && assets.drawingAhead(); ++frame) {
        assets.finishLoading();
        SDL_Delay(1);
    }
    EXPECT_FALSE(assets.drawingAhead());
    for (const char* path : ahead) {
        EXPECT_NE(assets.sprite(path).texture, 0u) << path;
    }
}

// Without threads (a browser's page) the pictures are drawn in steps by drawFor: nothing before
// it, what a scene asked for before what it expects, an expected picture asked for while it is
// being drawn holds the frame until it is done, and every one ends with its texture.
TEST_F(SdlAssetsFixture, DrawnInStepsTheAskedForComeFirstAndHoldTheFrameTillDrawn) {
    platform::sdl::SdlAssets assets(video_.renderer(), ZARVO_ASSET_DIR,
                                    platform::sdl::SdlAssets::OwnAssets::Drawn, true);
    const char* ahead[] = {"images/cards/card_02_c.png", "images/cards/card_14_s.png"};
    for (const char* path : ahead) {
        assets.expect(path);
    }
    const platform::Sprite& felt = assets.sprite("images/table.png");
    // A picture it reads: sized from its header at once, decoded by drawFor too.
    const platform::Sprite& back = assets.sprite("images/cards/back.png");
    EXPECT_EQ(back.widthPx, 240);
    EXPECT_FALSE(assets.finishLoading());
    EXPECT_TRUE(assets.picturesPending());
    EXPECT_EQ(felt.texture, 0u) << "drawn only by drawFor";
    EXPECT_EQ(back.texture, 0u) << "decoded only by drawFor";

    // One short slice at a time, as the page gives them: the felt takes many.
    int slices = 0;
    for (; slices < 10000 && assets.picturesPending(); ++slices) {
        assets.drawFor(0.0);
    }
    EXPECT_GT(slices, 10);
    EXPECT_NE(felt.texture, 0u);
    EXPECT_NE(back.texture, 0u);
    EXPECT_FALSE(assets.picturesPending());
    EXPECT_TRUE(assets.picturesToDraw()) << "the expected ones are still to come";

    // The first face begun ahead, then asked for: the frame waits for it, and only for it.
    assets.drawFor(0.0);
    const platform::Sprite& first = assets.sprite(ahead[0]);
    EXPECT_TRUE(assets.picturesPending());
    for (int slice = 0; slice < 10000 && assets.picturesPending(); ++slice) {
        assets.drawFor(0.0);
    }
    EXPECT_NE(first.texture, 0u);
    EXPECT_EQ(assets.sprite(ahead[1]).texture, 0u);
    EXPECT_TRUE(assets.picturesPending()) << "asked for now, so the frame waits for it too";
    for (int slice = 0; slice < 10000 && assets.picturesToDraw(); ++slice) {
        assets.drawFor(0.0);
    }
    EXPECT_FALSE(assets.picturesToDraw());
    for (const char* path : ahead) {
        EXPECT_NE(assets.sprite(path).texture, 0u) << path;
    }
}

// A face shown larger than its picture is drawn as large (within twice its size), in the same
// bounds; one expected but not begun is drawn at the larger size in the first place; pictures
// other than faces keep their own size.
TEST_F(SdlAssetsFixture, InStepsAFaceShownLargerIsDrawnAtItsShownSizeInTheSameBounds) {
    platform::sdl::SdlAssets assets(video_.renderer(), ZARVO_ASSET_DIR,
                                    platform::sdl::SdlAssets::OwnAssets::Drawn, true);
    const char* large = "images/cards/card_14_s.png";
    const char* early = "images/cards/card_02_c.png";
    assets.expect(early);
    for (const char* path : {large, early, "images/table.png"}) {
        assets.showsAt(path, 412);
    }
    assets.expect(large);
    const platform::Sprite& face = assets.sprite(large);
    const platform::Sprite& felt = assets.sprite("images/table.png");
    for (int slice = 0; slice < 100000 && assets.picturesToDraw(); ++slice) {
        assets.drawFor(0.0);
    }
    const platform::Sprite& begun = assets.sprite(early);
    const platform::Sprite& own = assets.sprite("images/cards/card_02_d.png");
    EXPECT_EQ(face.widthPx, 480);
    EXPECT_EQ(face.heightPx, 672);
    EXPECT_EQ(begun.widthPx, 480);
    EXPECT_EQ(own.widthPx, 240);
    EXPECT_EQ(felt.widthPx, 540);
    EXPECT_EQ(face.bounds().size(), own.bounds().size());
    EXPECT_EQ(begun.version, 0u) << "drawn once";
    ASSERT_NE(face.texture, 0u);
    EXPECT_EQ(reinterpret_cast<const platform::sdl::SpriteTexture*>(face.texture)->width, 480);
}

// A face already drawn and then shown larger (a window grown mid-match) is drawn again ahead,
// on a thread or in steps, without holding a frame, and swapped in: the same sprite, the same
// bounds, the new picture counted in the budget instead of the old. Shown smaller it stays.
TEST_F(SdlAssetsFixture, AFaceShownLargerOnceDrawnIsDrawnAgainAheadInItsOwnSpriteAndBounds) {
    for (const bool inSteps : {false, true}) {
        SCOPED_TRACE(inSteps ? "in steps" : "on a thread");
        platform::sdl::SdlAssets assets(video_.renderer(), ZARVO_ASSET_DIR,
                                        platform::sdl::SdlAssets::OwnAssets::Drawn, inSteps);
        const auto drawAll = [&] {
            for (int i = 0;
                 i < 100000 && (inSteps ? assets.picturesToDraw() : assets.drawingAhead()); ++i) {
                if (inSteps) {
                    assets.drawFor(0.0);
                } else {
                    assets.finishLoading();
                    SDL_Delay(1);
                }
            }
            assets.finishLoading();
        };
        const char* path = "images/cards/card_13_h.png";
        const platform::Sprite& face = assets.sprite(path);
        drawAll();
        ASSERT_NE(face.texture, 0u);
        ASSERT_EQ(face.widthPx, 240);
        const platform::Bounds bounds = face.bounds();
        const std::uint64_t before = assets.pictureBytes();
        const auto bytes = [](int w, int h) { return std::uint64_t{4} * w * h; };

        assets.showsAt(path, 200);
        EXPECT_FALSE(assets.drawingAhead() || assets.picturesToDraw()) << "shown smaller";

        const struct {
            int shown;
            int width;
            int height;
        } steps[] = {{300, 320, 448}, {412, 480, 672}};
        std::uint64_t expected = before;
        int widthBefore = 240;
        int heightBefore = 336;
        for (const auto& step : steps) {
            SCOPED_TRACE(step.shown);
            assets.showsAt(path, step.shown);
            EXPECT_TRUE(assets.drawingAhead() || assets.picturesToDraw());
            EXPECT_FALSE(assets.finishLoading()) << "no frame waits for it";
            EXPECT_FALSE(assets.picturesPending());
            EXPECT_EQ(&assets.sprite(path), &face);
            EXPECT_FALSE(assets.picturesPending()) << "asked for again, it still has a picture";
            drawAll();
            EXPECT_EQ(face.widthPx, step.width);
            EXPECT_EQ(face.heightPx, step.height);
            ASSERT_NE(face.texture, 0u);
            const auto& picture =
                *reinterpret_cast<const platform::sdl::SpriteTexture*>(face.texture);
            EXPECT_EQ(picture.width, step.width);
            EXPECT_EQ(picture.height, step.height);
            EXPECT_EQ(face.bounds().min, bounds.min);
            EXPECT_EQ(face.bounds().max, bounds.max);
            expected += bytes(step.width, step.height) - bytes(widthBefore, heightBefore);
            EXPECT_EQ(assets.pictureBytes(), expected) << "the new picture counted, not the old";
            widthBefore = step.width;
            heightBefore = step.height;
        }
        EXPECT_EQ(face.version, 2u);
        assets.showsAt(path, 300);
        EXPECT_FALSE(assets.drawingAhead() || assets.picturesToDraw()) << "shown smaller again";
        EXPECT_EQ(face.widthPx, 480);
        EXPECT_EQ(&assets.sprite(path), &face);
    }
}

// The run's first frame waits only for the pictures it draws: the others its scene asked for
// are drawn ahead, and wanted again when asked for again.
TEST_F(SdlAssetsFixture, InStepsAPictureDeferredIsDrawnAheadAndWantedAgainWhenAskedFor) {
    platform::sdl::SdlAssets assets(video_.renderer(), ZARVO_ASSET_DIR,
                                    platform::sdl::SdlAssets::OwnAssets::Drawn, true);
    const char* facePath = "images/cards/card_07_c.png";
    const platform::Sprite& face = assets.sprite(facePath);
    const platform::Sprite& felt = assets.sprite("images/table.png");
    assets.deferAllBut({&felt});
    for (int slice = 0; slice < 10000 && assets.picturesPending(); ++slice) {
        assets.drawFor(0.0);
    }
    EXPECT_NE(felt.texture, 0u);
    EXPECT_EQ(face.texture, 0u) << "not waited for";
    EXPECT_TRUE(assets.picturesToDraw()) << "but drawn ahead";
    EXPECT_EQ(&assets.sprite(facePath), &face);
    EXPECT_TRUE(assets.picturesPending()) << "asked for again, it is waited for";
    for (int slice = 0; slice < 10000 && assets.picturesPending(); ++slice) {
        assets.drawFor(0.0);
    }
    EXPECT_NE(face.texture, 0u);
}

struct BrokenCase {
    const char* name;
    std::function<void(platform::sdl::SdlAssets&)> load;
    const char* path;
};

TEST_F(SdlAssetsFixture, MissingAndBrokenFilesFailWithTheirPath) {
    const BrokenCase cases[] = {
        {"missing picture", [](auto& a) { a.sprite("images/none.png"); }, "images/none.png"},
        {"picture that is not one", [](auto& a) { a.sprite("words.png"); }, "words.png"},
        // Refused at once, from the header: nothing of it is decoded.
        {"picture larger than the game draws", [](auto& a) { a.sprite("huge.png"); }, "huge.png"},
        {"picture broken after its header",
         [](auto& a) {
             a.sprite("truncated.png");
             a.finishLoading();
         },
         "truncated.png"},
        {"picture broken after its header, decoded in steps",
         [this](auto&) {
             platform::sdl::SdlAssets inSteps(video_.renderer(), folder_.string(),
                                              platform::sdl::SdlAssets::OwnAssets::Read, true);
             inSteps.sprite("truncated.png");
             inSteps.drawFor(0.0);
         },
         "truncated.png"},
        {"missing sound", [](auto& a) { a.clip("sounds/none.wav"); }, "sounds/none.wav"},
        {"sound that is not one", [](auto& a) { a.clip("noise.wav"); }, "noise.wav"},
        {"sound cut in its samples", [](auto& a) { a.clip("cut.wav"); }, "cut.wav"},
        {"sound without samples", [](auto& a) { a.clip("silent.wav"); }, "silent.wav"},
        {"missing text", [](auto& a) { a.text("config.none", 1024); }, "config.none"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::sdl::SdlAssets assets(video_.renderer(), folder_.string());
        try {
            c.load(assets);
            ADD_FAILURE() << "no error";
        } catch (const platform::AssetError& e) {
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

TEST_F(SdlAssetsFixture, ASoundIsReadWholeInTheMixFormatWithNoAudioDevice) {
    // Mono 16-bit samples at 44.1 kHz, as the game ships them: the same samples on both sides.
    const std::string file = read(fs::path(ZARVO_ASSET_DIR) / "sounds/click.wav");
    ASSERT_EQ(file.substr(36, 4), "data");
    const std::size_t monoBytes = file.size() - 44;
    platform::sdl::SdlAssets assets(video_.renderer(), ZARVO_ASSET_DIR);
    const platform::AudioClip& click = assets.clip("sounds/click.wav");
    EXPECT_EQ(&assets.clip("sounds/click.wav"), &click);
    ASSERT_NE(click.handle, 0u);
    const auto& samples = *reinterpret_cast<const platform::sdl::Samples*>(click.handle);
    ASSERT_EQ(samples.size(), 2 * monoBytes);
    for (std::size_t frame = 0; frame < monoBytes / 2; frame += 97) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(std::memcmp(&samples[4 * frame], &file[44 + 2 * frame], 2), 0);
        EXPECT_EQ(std::memcmp(&samples[4 * frame + 2], &file[44 + 2 * frame], 2), 0);
    }
}

// The game decodes its pictures itself; they must come out as SDL_image reads them.
TEST_F(SdlAssetsFixture, PicturesDecodeToTheSamePixelsAsSdlImageReadsThem) {
    for (const char* path :
         {"images/cards/back.png", "images/menu_background.png", "images/gear.png"}) {
        SCOPED_TRACE(path);
        const std::string file = std::string(ZARVO_ASSET_DIR) + "/" + path;
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        SDL_Surface* ours = platform::sdl::decodePng(bytes, 4096, error);
        ASSERT_NE(ours, nullptr) << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* theirs = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(theirs, nullptr) << SDL_GetError();
        ASSERT_EQ(ours->w, theirs->w);
        ASSERT_EQ(ours->h, theirs->h);
        int differing = 0;
        for (int y = 0; y < ours->h; ++y) {
            const auto* a = static_cast<const char*>(ours->pixels) + y * ours->pitch;
            const auto* b = static_cast<const char*>(theirs->pixels) + y * theirs->pitch;
            differing += std::memcmp(a, b, static_cast<std::size_t>(ours->w) * 4) != 0;
        }
        EXPECT_EQ(differing, 0) << "rows";
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

// A 16-bit PCM WAV file with this header and `dataBytes` of silence.
std::string wavFile(std::uint32_t rate, std::uint16_t channels, std::uint32_t dataBytes) {
    std::string out;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>((v >> (8 * i)) & 0xff);
        }
    };
    const auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    return out + std::string(dataBytes, '\0');
}

struct WavFormatCase {
    const char* name;
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint32_t dataBytes;
    const char* why; // in the error; null: the sound loads
};

// A sound's format is checked before SDL converts it: SDL's resampler fails on rates far from
// the mix's, and a long sound at a low rate would grow many times over. The error says why,
// not what SDL said last about something else.
TEST_F(SdlAssetsFixture, ASoundOutsideTheFormatsTheGameMixesIsRefusedWithItsReason) {
    const WavFormatCase cases[] = {
        {"1 Hz", 1, 1, 20000, "its rate of 1 Hz is outside 8000 to 192000 Hz"},
        {"1 Hz, a mebibyte", 1, 1, 1u << 20, "its rate of 1 Hz"},
        {"just below 8 kHz", 7999, 1, 2000, "its rate of 7999 Hz"},
        {"above 192 kHz", 384000, 2, 4000, "its rate of 384000 Hz"},
        {"six channels", 44100, 6, 6000, "it has 6 channels, not 1 or 2"},
        {"eight minutes at 8 kHz", 8000, 1, 8000 * 2 * 480, "once mixed, more than 33554432"},
        {"8 kHz mono", 8000, 1, 1600, nullptr},
        {"192 kHz stereo", 192000, 2, 7680, nullptr},
    };
    SDL_SetError("a stale error of another call");
    for (const WavFormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        write("format.wav", wavFile(c.rate, c.channels, c.dataBytes));
        platform::sdl::SdlAssets assets(video_.renderer(), folder_.string());
        try {
            assets.clip("format.wav");
            EXPECT_EQ(c.why, nullptr) << "loaded";
        } catch (const platform::AssetError& e) {
            ASSERT_NE(c.why, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("stale"), std::string::npos) << e.what();
        }
    }
}

// A PNG header of this size and nothing after: refused or taken from the header alone.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += static_cast<char>((v >> shift) & 0xff);
        }
    }
    return out + std::string("\x08\x06\0\0\0", 5) + std::string(55, '\0');
}

// Every picture of the game loads well within the pictures' budget; pictures beyond it are
// refused from their headers, with the name of the one that would pass it.
TEST_F(SdlAssetsFixture, PicturesStayWithinTheirBudget) {
    platform::sdl::SdlAssets own(video_.renderer(), ZARVO_ASSET_DIR);
    std::uint64_t ownBytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZARVO_ASSET_DIR))) {
        // A match deals one of the two decks: the four-colour faces stand in for the others.
        if (entry.path().extension() == ".png" &&
            entry.path().parent_path().filename() != "four_colour") {
            const auto& sprite =
                own.sprite(fs::relative(entry.path(), ZARVO_ASSET_DIR).generic_string());
            ownBytes += 4ull * static_cast<std::uint64_t>(sprite.widthPx) *
                        static_cast<std::uint64_t>(sprite.heightPx);
        }
    }
    own.finishLoading();
    EXPECT_LT(ownBytes * 3, platform::kPictureBudgetBytes) << "room for the game's pictures";

    // 64 MiB each, decoded: the budget takes two.
    for (const char* name : {"big1.png", "big2.png", "big3.png"}) {
        write(name, pngHeader(4096, 4096));
    }
    platform::sdl::SdlAssets assets(video_.renderer(), folder_.string());
    assets.sprite("big1.png");
    assets.sprite("big2.png");
    try {
        assets.sprite("big3.png");
        ADD_FAILURE() << "a third picture of 4096 x 4096 was taken";
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.path(), "big3.png");
        EXPECT_NE(std::string(e.what()).find("budget of 128 MiB"), std::string::npos) << e.what();
    }
    EXPECT_THROW(assets.finishLoading(), platform::AssetError); // the two are headers alone
}

} // namespace
