#include "system/SetAside.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path asideName(const fs::path& folder, const std::string& name, int age) {
    return folder / (name + ".bad" + (age == 0 ? std::string() : "." + std::to_string(age)));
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
