// What starting SDL leaves in the environment for the libraries it loads.
#include "sdl/Runtime.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct ComposeCase {
    const char* name;
    std::optional<std::string> before; // XCOMPOSEFILE as the player left it; none: unset
    std::string after;
};
void PrintTo(const ComposeCase& c, std::ostream* os) {
    *os << c.name;
}

class RuntimeCompose : public testing::TestWithParam<ComposeCase> {};

// The game reads no typed text, so X11's compose table is not parsed at start-up, unless the
// player chose a table of their own.
TEST_P(RuntimeCompose, SkipsTheComposeTableUnlessThePlayerChoseOne) {
    const ComposeCase& c = GetParam();
    if (c.before) {
        ::setenv("XCOMPOSEFILE", c.before->c_str(), 1);
    } else {
        ::unsetenv("XCOMPOSEFILE");
    }
    platform::sdl::Runtime runtime(true);
    const char* now = std::getenv("XCOMPOSEFILE");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeCompose,
    testing::Values(ComposeCase{"unset", std::nullopt, "/dev/null"},
                    ComposeCase{"playersOwn", "/home/player/.XCompose", "/home/player/.XCompose"}),
    [](const testing::TestParamInfo<ComposeCase>& info) { return info.param.name; });

} // namespace
