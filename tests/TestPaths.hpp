#pragma once
// Where the tests find the source tree's files and the programs of this build tree. The build
// writes the values into one small source file of its own (tests/CMakeLists.txt), so that every
// other test file compiles to the same object in every clone and the compiler cache serves it.
// Every test file sees these names (the build includes this header first).

namespace zarvo::test_paths {
extern const char assetDir[];
extern const char screens[];
extern const char replayFixtures[];
extern const char iconDir[];
extern const char gameExe[];
extern const char relayExe[];
} // namespace zarvo::test_paths

#define ZARVO_ASSET_DIR (::zarvo::test_paths::assetDir)
#define ZARVO_SCREENS (::zarvo::test_paths::screens)
#define ZARVO_REPLAY_FIXTURES (::zarvo::test_paths::replayFixtures)
#define ZARVO_ICON_DIR (::zarvo::test_paths::iconDir)
#define ZARVO_EXE (::zarvo::test_paths::gameExe)
#define ZARVO_RELAY_EXE (::zarvo::test_paths::relayExe)
