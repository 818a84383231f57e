#pragma once

// The names the game's parts share: scenes by the name the game loads them by, objects by the
// name their scene gives them and others find them by, settings by their key in the file. The
// strings are what a recorded run, the status hook and the settings file hold: never change one.

namespace zarvo {

// The scenes.
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kSinglePlayer = "SinglePlayer";
inline constexpr const char* kMultiPlayer = "MultiPlayer";
// The two-player table with each seat on its own device.
inline constexpr const char* kOnlineTable = "OnlineTable";
// Making or joining an online room, and waiting in it.
inline constexpr const char* kOnlineRoom = "OnlineRoom";

namespace objects {

// Every scene.
inline constexpr const char* kCamera = "Main Camera";
inline constexpr const char* kBackground = "Background";
inline constexpr const char* kViewCover = "ViewCover";

// Both tables.
inline constexpr const char* kReferee = "Game";
inline constexpr const char* kSetUp = "Init";
inline constexpr const char* kCentre = "Center";
inline constexpr const char* kLeftStack = "LeftStack";
inline constexpr const char* kRightStack = "RightStack";
// The parent of the 52 cards.
inline constexpr const char* kCards = "Cards";
inline constexpr const char* kCountdownVeil = "GreyOverlay";
inline constexpr const char* kCountdownIcon = "CountDownIcon";
// The countdown's copy turned to the far seat of a table for two.
inline constexpr const char* kFarCountdownIcon = "CountDownIconFar";
// The gold ring round a card the other side just played, and the ring a landing sends out.
inline constexpr const char* kPlayGlow = "PlayGlow";
inline constexpr const char* kLandingRing = "LandingRing";
// What lies round the cards, and its canvas under the result screen's.
inline constexpr const char* kFurniture = "Furniture";
inline constexpr const char* kTableCanvas = "TableCanvas";
inline constexpr const char* kPlaceOutline = "PlaceOutline";
inline constexpr const char* kStackEdge = "StackEdge";
inline constexpr const char* kSeatPlate = "SeatPlate";
inline constexpr const char* kTableCaption = "TableCaption";

// A seat's row and its draw stack.
struct SeatObjects {
    const char* row;
    const char* stack;
};
// Each table's seats, the near one first.
inline constexpr SeatObjects kSinglePlayerSeats[] = {{"PlayerPlace", "PlayerStack"},
                                                     {"ComputerPlace", "ComputerStack"}};
inline constexpr SeatObjects kTwoPlayerSeats[] = {{"PlayerOnePlace", "PlayerOneStack"},
                                                  {"PlayerTwoPlace", "PlayerTwoStack"}};

// The result screen over either table.
inline constexpr const char* kResultScreen = "WinLoose";
inline constexpr const char* kResultVeil = "ResultVeil";
inline constexpr const char* kRestartButton = "RestartButton";
inline constexpr const char* kMainMenuButton = "MainMenuButton";
inline constexpr const char* kWinText = "WinText";
inline constexpr const char* kLostText = "LostText";
inline constexpr const char* kWinIcon = "WinIcon";
inline constexpr const char* kLostIcon = "LostIcon";
inline constexpr const char* kEndReason = "EndReason";
inline constexpr const char* kResultPanel = "ResultPanel";
// A table for two: the far seat's own title, turned to face it.
inline constexpr const char* kFarSeatTitle = "FarSeatTitle";
// The pause that Back brings up during a match.
inline constexpr const char* kPauseLayer = "PauseLayer";
inline constexpr const char* kResumeButton = "ResumeButton";
inline constexpr const char* kLeaveMatchButton = "LeaveMatchButton";
// A table for two: each seat's half of the result screen, and the far seat's own parts.
inline constexpr const char* kNearSeatSide = "NearSeatSide";
inline constexpr const char* kFarSeatSide = "FarSeatSide";
inline constexpr const char* kFarRestartButton = "FarRestartButton";
inline constexpr const char* kFarMainMenuButton = "FarMainMenuButton";
inline constexpr const char* kFarWinIcon = "FarWinIcon";
inline constexpr const char* kFarLostIcon = "FarLostIcon";

// The main menu.
inline constexpr const char* kMenu = "MainMenu";
inline constexpr const char* kMenuCanvas = "Canvas";
inline constexpr const char* kGameTitle = "ZarvoTitle";
inline constexpr const char* kSinglePlayerTitle = "SinglePlayerTitle";
inline constexpr const char* kMultiPlayerTitle = "MultiPlayerTitle";
// The opening's flying card backs: "cardBack0", "cardBack1", …
inline constexpr const char* kCardBackPrefix = "cardBack";
inline constexpr const char* kSinglePlayerStack = "SinglePlayerStack";
inline constexpr const char* kMultiPlayerStack = "MultiPlayerStack";
// The gear that opens the settings overlay, and the overlay's parts.
inline constexpr const char* kMenuButton = "MenuButton";
inline constexpr const char* kSettingsVeil = "GreyOverlay";
inline constexpr const char* kVolumeIcon = "VolumeIcon";
inline constexpr const char* kMuteIcon = "MuteIcon";
inline constexpr const char* kCloseButton = "CloseButton";
inline constexpr const char* kCloseButtonText = "CloseButtonText";
inline constexpr const char* kSettingsPanel = "SettingsPanel";
inline constexpr const char* kSettingsHeading = "SettingsHeading";
inline constexpr const char* kSoundLabel = "SoundLabel";
inline constexpr const char* kSoundState = "SoundState";
// The overlay's level row and its arrows.
inline constexpr const char* kLevelRow = "LevelRow";
inline constexpr const char* kLevelLower = "LevelLower";
inline constexpr const char* kLevelHigher = "LevelHigher";
inline constexpr const char* kLevelName = "LevelName";
inline constexpr const char* kLevelHeading = "LevelHeading";
// The overlay's option rows; each row's button is the row's name with "Button".
inline constexpr const char* kCarefulPlayRow = "CarefulPlayRow";
inline constexpr const char* kLeftHandedRow = "LeftHandedRow";
inline constexpr const char* kDeckRow = "DeckRow";
// The pages beside the gear, their buttons and the buttons that leave them.
inline constexpr const char* kStatisticsButton = "StatisticsButton";
inline constexpr const char* kStatisticsPage = "StatisticsPage";
inline constexpr const char* kStatisticsReset = "StatisticsReset";
inline constexpr const char* kStatisticsClose = "StatisticsClose";
inline constexpr const char* kHelpButton = "HelpButton";
inline constexpr const char* kHelpPage = "HelpPage";
inline constexpr const char* kHelpBack = "HelpBack";

// A match's extras: the first match's hint and the result line under the title.
inline constexpr const char* kHint = "Hint";
inline constexpr const char* kResultLine = "ResultLine";

} // namespace objects

namespace keys {

// 1: sound effects off.
inline constexpr const char* kMute = "mute";
// Matches to go before the next full-screen ad.
inline constexpr const char* kNextAd = "nextAd";
// The computer's level, 1 to 5; absent or out of range: Normal.
inline constexpr const char* kLevel = "level";
// 1: the four-colour deck (clubs green, diamonds blue); absent or 0: two colours.
inline constexpr const char* kFourColourDeck = "fourColourDeck";
// 1: careful play, where a card tapped that fits no pile costs its seat a moment.
inline constexpr const char* kCarefulPlay = "carefulPlay";
// 1: left-handed, each seat's draw stack at the other end of its row.
inline constexpr const char* kLeftHanded = "leftHanded";
// 1 once the first match's hints were seen.
inline constexpr const char* kFirstMatchHints = "firstMatchHints";

} // namespace keys

} // namespace zarvo
