#include "system/SetAside.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Appended piece by piece: a literal put in front of a temporary string makes GCC see an
// overlapping copy in the inlined insert (-Wrestrict) where there is none.
fs::path asideName(const fs::path& folder, const std::string& name, int age) {
    std::string aside = name + ".bad";
    if (age > 0) {
        aside += '.';
        aside += std::to_string(age);
    }
    return folder / aside;
}

} // namespace

fs::path setAside(const fs::path& folder, const std::string& name, std::error_code& ec) {
    std::error_code ignored;
    fs::remove_all(asideName(folder, name, kKeptAside - 1), ignored);
    for (int age = kKeptAside - 2; age >= 0; --age) {
        const fs::path from = asideName(folder, name, age);
        if (fs::symlink_status(from, ignored).type() != fs::file_type::not_found) {
            fs::rename(from, asideName(folder, name, age + 1), ignored);
        }
    }
    const fs::path aside = asideName(folder, name, 0);
    fs::remove_all(aside, ignored); // only when it could not be moved down
    fs::rename(folder / name, aside, ec);
    return aside;
}

} // namespace platform
