/*
 * Names compile-time colours that hold no state. Each Deep colour is lower in red, green and blue
 * than its plain partner, so a pair can shade from light to dark.
 */
#pragma once

#include "art/raster/color.hpp"

// The game's shared colours, kept together so the pictures stay in one family.
namespace platform::art::palette {

// The bottom cream loses 9 of red, 14 of green and 23 of blue, so it is warmer as well as darker.
constexpr Color cardCreamTop = Color::hex(0xFFFDF8);
constexpr Color cardCreamBottom = Color::hex(0xF6EFE1);
constexpr Color cardBorder = Color::hex(0xC8BBA3);

constexpr Color suitRed = Color::hex(0xD8303B);
constexpr Color suitRedDeep = Color::hex(0xAD1F2D);
constexpr Color suitBlack = Color::hex(0x2A2E39);
constexpr Color suitBlackDeep = Color::hex(0x121419);
// The four-colour deck's clubs and diamonds.
constexpr Color suitGreen = Color::hex(0x1F8A3E);
constexpr Color suitGreenDeep = Color::hex(0x115A27);
constexpr Color suitBlue = Color::hex(0x2A62C4);
constexpr Color suitBlueDeep = Color::hex(0x163C85);

constexpr Color gold = Color::hex(0xF2C14E);
constexpr Color goldLight = Color::hex(0xFFE9A3);
constexpr Color goldDeep = Color::hex(0xB7791F);

constexpr Color backBlue = Color::hex(0x2C66C9);
constexpr Color backBlueDeep = Color::hex(0x15336F);

constexpr Color badgeBlue = Color::hex(0x3AA4E6);
constexpr Color badgeBlueDeep = Color::hex(0x1D62B0);
constexpr Color badgeGrey = Color::hex(0x8A9499);
constexpr Color badgeGreyDeep = Color::hex(0x4B5357);

// Unlike the colours above it is given an opacity, so what lies beneath shows through.
constexpr Color shadow = Color::hex(0x000000, 0.35f);

} // namespace platform::art::palette
