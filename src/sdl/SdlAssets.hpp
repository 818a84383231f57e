#pragma once

#include "art/pictures.hpp"
#include "engine/Assets.hpp"
#include "sdl/SoundMixer.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Thread;

namespace platform::art {
struct Image;
}

namespace platform::sdl {

class FontGlyphs;
struct SpriteTexture;

// Pictures become textures of the renderer (made once, described in a SpriteTexture), sounds
// samples in the mix format. Paths are relative to the asset folder; an empty folder means SDL's
// own asset root (the package's assets on Android, read through SDL_RWops). Every file is read
// whole into memory first, only when it is a regular file and within a bound fitting its kind, and
// SDL reads it from there. Pictures are PNGs and decode on worker threads: sprite() reads the size
// from the PNG header and refuses a picture larger than the renderer's largest texture (or 4096
// on a side) or one that would take all the pictures past their budget (kPictureBudgetBytes),
// and finishLoading() (before the next frame is drawn) turns the decoded pictures into
// textures. With OwnAssets::Drawn the pictures the game draws itself (art::drawnPicturePaths():
// card faces, felt, backdrops, countdown) are not read: sprite() knows their size, and
// finishLoading() draws them with the game's font and makes their textures the same way. Sounds
// are WAVs, read whole when asked for, with or without an audio device; with OwnAssets::Drawn
// the game's own (art::synthesisedSoundPaths()) are synthesised instead, the same sounds as
// their files. Where there are no threads (a browser's page) the pictures drawn are drawn in
// short steps instead, by drawFor() between the page's frames, and the PNGs decoded there too:
// first the ones a scene asked for, then the ones expected.
class SdlAssets : public AssetLoader {
public:
    // The font the drawn pictures' ranks and numerals are set in.
    static constexpr const char* kFontPath = "fonts/DejaVuSans-Bold.ttf";

    // Where the game's own pictures and sounds come from: drawn and synthesised at load (the
    // browser's page, which then downloads only the rest), or read from their committed files
    // (the desktop, which has them on disk and starts quicker reading them).
    enum class OwnAssets { Drawn, Read };
#ifdef __EMSCRIPTEN__
    static constexpr OwnAssets kOwnAssets = OwnAssets::Drawn;
    static constexpr bool kDrawsInSteps = true;
#else
    static constexpr OwnAssets kOwnAssets = OwnAssets::Read;
    static constexpr bool kDrawsInSteps = false;
#endif

    SdlAssets(SDL_Renderer* renderer, std::string root, OwnAssets own = kOwnAssets,
              bool inSteps = kDrawsInSteps);
    SdlAssets(const SdlAssets&) = delete;
    SdlAssets& operator=(const SdlAssets&) = delete;
    ~SdlAssets() override;

    const Sprite& sprite(std::string_view path) override;
    // A picture the game draws itself is drawn ahead on a thread of its own, where there are
    // threads; elsewhere when a scene asks for it.
    void expect(std::string_view path) override;
    // A card face drawn here is drawn at the width it is shown at (within art::kCardFaceWidths).
    // One told a larger width once it is drawn, or while it is being drawn (a window grown
    // mid-match), is drawn again that large ahead, as expected pictures are, and swapped in when
    // done: its sprite keeps its address and bounds. A smaller width changes nothing (the larger
    // face is scaled down, which stays sharp), nor one the picture budget has no room for.
    void showsAt(std::string_view path, int widthPx) override;
    const AudioClip& clip(std::string_view path) override;
    std::string text(std::string_view path, std::size_t maxBytes) override;

    // Draws the pictures asked for that the game draws itself, waits for the pictures still
    // decoding, and makes their textures. Throws AssetError for a picture that turned out broken.
    // True when a scene waited for pictures to be drawn (which may take a while).
    bool finishLoading();
    // Pictures expected are still being drawn ahead: the frames should keep coming to collect
    // them.
    bool drawingAhead() const {
        return (ahead_ && ahead_->thread) ||
               (!inSteps_ && (!expected_.empty() || !redraws_.empty()));
    }

    bool drawsInSteps() const {
        return inSteps_;
    }
    // Drawing in steps: the pictures asked for and not yet drawn, but for `kept`, are drawn
    // ahead instead, as if only expected (asked for again, they are wanted again).
    void deferAllBut(const std::vector<const Sprite*>& kept);
    // Drawing in steps: a scene waits for pictures still to be drawn, and its frame should not
    // be shown before drawFor() has drawn them.
    bool picturesPending() const {
        return !toDraw_.empty() || !undecoded_.empty() || (current_ && current_->needed);
    }
    // Drawing in steps: pictures asked for or expected are still to be drawn.
    bool picturesToDraw() const {
        return picturesLeft() > 0;
    }
    // Drawing in steps: how many of them.
    std::size_t picturesLeft() const {
        return (current_ ? 1 : 0) + toDraw_.size() + undecoded_.size() + expected_.size() +
               redraws_.size();
    }
    // Drawing in steps: pictures shown are still to be drawn again larger. Unlike the ones
    // expected, they are wanted while the frames run.
    bool picturesToRedraw() const {
        return !redraws_.empty() || (current_ && current_->sprite->texture != 0);
    }
    // The pictures taken so far and those being drawn again, decoded: what the budget counts.
    std::uint64_t pictureBytes() const {
        return pictureBytes_;
    }
    // How many pictures were swapped for larger ones so far: a still screen shows them once
    // it draws another frame.
    std::uint64_t picturesSwapped() const {
        return swapped_;
    }
    // Drawing in steps: draws for about `seconds` (at least one step), the pictures a scene
    // asked for first (the PNGs it asked for decoded, one a step), and makes the textures of
    // those done. Throws AssetError for a picture that cannot be drawn or decoded.
    void drawFor(double seconds);

    // Opens a file of the asset folder for reading, for a reader that reads as it goes (a
    // font): its bytes stay in memory as long as the loader. Throws AssetError when the file is
    // missing or unreadable.
    SDL_RWops* open(std::string_view path);

private:
    // The size of a picture this loader draws itself; none for one it reads.
    std::optional<art::PictureSize> drawnSize(std::string_view path) const;
    // A new sprite for a picture this loader draws itself, at `size` (its own where the budget
    // has no room for a larger one), counted in the budget.
    std::unique_ptr<Sprite> drawnSprite(std::string_view path, art::PictureSize size);
    bool fitsBudget(std::uint64_t moreBytes) const {
        return pictureBytes_ + moreBytes <= kPictureBudgetBytes;
    }
    // A picture to draw here at `size`: a sprite's own when it is first drawn, larger when it is
    // drawn again.
    struct Job {
        Sprite* sprite = nullptr;
        art::PictureSize size;
    };
    // The widest `sprite` is drawn at, is being drawn at or is still to be drawn at.
    int comingWidth(const Sprite& sprite) const;
    // A picture drawn for `sprite`: its first, or a larger one swapped for the one it has, the
    // old texture freed and the budget counting the new one alone.
    void takeDrawn(Sprite& sprite, SDL_Surface* surface);
    void takeDrawn(Sprite& sprite, const art::Image& image);
    // A picture decoding on a thread of SDL's (which, unlike other threads, SDL cleans up
    // after).
    struct Decoding {
        Sprite* sprite = nullptr;
        std::string file;
        int largest = 0;
        SDL_Surface* surface = nullptr; // nullptr when done: not decodable, the reason in `error`
        std::string error;
        SDL_Thread* thread = nullptr;
    };
    static int decode(void* decoding);
    // Reads a file of the asset folder whole. `bound` sees its first bytes and answers the
    // largest size the file may have, or throws AssetError for a file it refuses outright.
    std::string read(std::string_view path,
                     const std::function<std::size_t(std::string_view head)>& bound) const;
    // Waits for every picture still decoding and hands them over.
    std::vector<std::unique_ptr<Decoding>> waitForDecoders();
    // A decoded picture's texture; throws AssetError when it did not decode as its header said.
    void takeDecoded(Decoding& decoded);
    void makeTexture(Sprite& sprite, SDL_Surface* surface);
    // Draws the pictures waiting in toDraw_ and makes their textures.
    void drawPictures();
    // Pictures drawn ahead, in order, by their own font's glyphs.
    struct Ahead {
        std::vector<Job> jobs;
        std::vector<SDL_Surface*> surfaces; // jobs[i]'s picture, once done > i
        std::unique_ptr<FontGlyphs> glyphs;
        std::atomic<std::size_t> done{0};
        std::string error; // why the drawing stopped early, once done stops
        std::atomic<bool> stopped{false};
        SDL_Thread* thread = nullptr;
        std::size_t collected = 0;
        bool needed = false; // a scene asked for one of them: wait for all
    };
    static int drawAhead(void* ahead);
    // Draws ahead_'s next picture here.
    static void drawNextAhead(Ahead& ahead);
    // Makes the textures of the pictures drawn ahead so far, and starts drawing the ones
    // expected since; waits for all of them while a scene needs one.
    // True when it waited for them.
    bool collectAhead();
    std::unique_ptr<FontGlyphs> openGlyphs();
    // The picture being drawn in steps.
    struct Current {
        Sprite* sprite = nullptr;
        art::Drawing drawing;
        bool needed = false; // a scene asked for it
        int width = 0;
    };

    // A clip and the samples its handle points at.
    struct Sound {
        AudioClip clip;
        Samples samples;
    };

    SDL_Renderer* renderer_;
    std::string root_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    // The sprites' textures; a sprite's `texture` points to its own.
    std::vector<std::unique_ptr<SpriteTexture>> pictures_;
    std::map<std::string, std::unique_ptr<Sound>, std::less<>> sounds_;
    std::vector<std::unique_ptr<Decoding>> decoding_;
    // Drawing in steps: the PNGs asked for, decoded by drawFor.
    std::vector<std::unique_ptr<Decoding>> undecoded_;
    std::vector<Sprite*> toDraw_;
    std::vector<Sprite*> expected_; // not yet handed to ahead_
    // Pictures drawn, or being drawn, that are shown larger: drawn again after the expected ones.
    std::vector<Job> redraws_;
    std::unique_ptr<Ahead> ahead_;
    std::unique_ptr<FontGlyphs> glyphs_;      // opened for the first picture drawn
    std::unique_ptr<art::TextRenderer> text_; // on glyphs_, for the drawings in steps
    std::optional<Current> current_;
    std::map<std::string, std::string, std::less<>> openFiles_;
    // The widths the pictures drawn here are shown at, where told (showsAt).
    std::map<std::string, int, std::less<>> shownWidths_;
    int largestPicture_;
    bool drawsOwn_;
    bool inSteps_;
    // The pictures taken so far, decoded, and the larger ones still to be drawn in redraws_:
    // kept within kPictureBudgetBytes.
    std::uint64_t pictureBytes_ = 0;
    std::uint64_t swapped_ = 0;
};

} // namespace platform::sdl
