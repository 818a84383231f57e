/*
 * Ties asset paths to the code that draws them. One function lists the paths, one gives a path's
 * size and one starts its drawing; they share the folder names, tables and path builders here, so
 * a new kind of picture has to be added to all three. Drawing at once is the stepped drawing run
 * to its end.
 */
#include "art/pictures.hpp"

#include "art/backdrops.hpp"
#include "art/card_face.hpp"
#include "art/card_shape.hpp"
#include "art/countdown.hpp"

#include <cstdio>

namespace platform::art {

namespace {

// This folder is a prefix of the four-colour one, so a four-colour path matches both. parseFace
// tells them apart: with this prefix removed, "four_colour/" is still in front of the name and its
// length is wrong.
constexpr std::string_view kCardsTwo = "images/cards/";
constexpr std::string_view kCardsFour = "images/cards/four_colour/";

struct Backdrop {
    std::string_view path;
    int height;
};
// One per phone shape, from 9:16 to 9:21: the menu shows the one nearest its screen, so the
// suits keep their shape.
constexpr Backdrop kBackdrops[] = {{"images/menu_background.png", 960},
                                   {"images/menu_background_9x18.png", 1080},
                                   {"images/menu_background_9x19_5.png", 1170},
                                   {"images/menu_background_9x21.png", 1260}};
constexpr std::string_view kFelt = "images/table.png";

// The value is padded to two digits, 7 as 07, which keeps the name at the 13 characters parseFace
// expects.
std::string facePath(std::string_view folder, int value, Suit suit) {
    char name[32];
    std::snprintf(name, sizeof name, "card_%02d_%c.png", value, suitLetter(suit));
    return std::string(folder) + name;
}

std::string countdownPath(int number) {
    return "images/countdown_" + std::to_string(number) + ".png";
}

// The value and suit of a face named card_VV_S.png.
bool parseFace(std::string_view name, int& value, Suit& suit) {
    // The length is tested first because the fixed positions after it rely on it: digits at 5 and
    // 6, an underscore at 7, the suit's letter at 8 and the ending from 9.
    if (name.size() != 13 || name.substr(0, 5) != "card_" || name.substr(9) != ".png" ||
        name[7] != '_') {
        return false;
    }
    if (name[5] < '0' || name[5] > '9' || name[6] < '0' || name[6] > '9') {
        return false;
    }
    // "14" gives 1 * 10 + 4 = 14, the highest value accepted. `value` is written before the range
    // and the suit are checked, so callers may use it only when the result is true.
    value = (name[5] - '0') * 10 + (name[6] - '0');
    for (Suit s : kAllSuits) {
        if (suitLetter(s) == name[8]) {
            suit = s;
            return value >= 2 && value <= 14;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> drawnPicturePaths() {
    std::vector<std::string> paths;
    for (std::string_view folder : {kCardsTwo, kCardsFour}) {
        for (Suit suit : kAllSuits) {
            for (int value = 2; value <= 14; ++value) {
                paths.push_back(facePath(folder, value, suit));
            }
        }
    }
    paths.emplace_back(kFelt);
    for (const Backdrop& b : kBackdrops) {
        paths.emplace_back(b.path);
    }
    for (int number = 3; number >= 1; --number) {
        paths.push_back(countdownPath(number));
    }
    return paths;
}

std::optional<PictureSize> drawnPictureSize(std::string_view path, int faceWidth) {
    // parseFace needs somewhere to put these, but the size depends on neither.
    int value = 0;
    Suit suit = Suit::Clubs;
    for (std::string_view folder : {kCardsFour, kCardsTwo}) {
        if (path.starts_with(folder) && parseFace(path.substr(folder.size()), value, suit)) {
            const int width = cardFaceWidthFor(faceWidth);
            // Multiplying before dividing keeps the proportion in whole numbers: width 320 gives
            // 336 * 320 / 240 = 448, where 320 / 240 alone would round down to 1.
            return PictureSize{width, kCardHeight * width / kCardWidth};
        }
    }
    if (path == kFelt) {
        return PictureSize{kFeltWidth, kFeltHeight};
    }
    for (const Backdrop& b : kBackdrops) {
        if (path == b.path) {
            return PictureSize{kBackdropWidth, b.height};
        }
    }
    for (int number = 1; number <= 3; ++number) {
        // Comparing with the built path keeps the naming in countdownPath alone.
        if (path == countdownPath(number)) {
            return PictureSize{kCountdownSize, kCountdownSize};
        }
    }
    return std::nullopt;
}

std::optional<Image> drawPicture(std::string_view path, TextRenderer& text, int faceWidth) {
    if (std::optional<Drawing> drawing = startPicture(path, text, faceWidth)) {
        return drawing->finish();
    }
    return std::nullopt;
}

std::optional<Drawing> startPicture(std::string_view path, TextRenderer& text, int faceWidth) {
    int value = 0;
    Suit suit = Suit::Clubs;
    // The folder alone decides the colours; the file names are the same in both.
    for (auto [folder, colours] :
         {std::pair{kCardsFour, SuitColours::Four}, std::pair{kCardsTwo, SuitColours::Two}}) {
        if (path.starts_with(folder) && parseFace(path.substr(folder.size()), value, suit)) {
            return drawCardFaceInSteps(text, value, suit, colours, faceWidth);
        }
    }
    // From here on `faceWidth` is ignored, as these pictures have one size each.
    if (path == kFelt) {
        return drawFeltInSteps();
    }
    for (const Backdrop& b : kBackdrops) {
        if (path == b.path) {
            return drawMenuBackgroundInSteps(b.height);
        }
    }
    for (int number = 1; number <= 3; ++number) {
        if (path == countdownPath(number)) {
            return drawCountdownInSteps(text, number);
        }
    }
    return std::nullopt;
}

} // namespace platform::art
