#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Named drawing layers, bottom first. "Default" always exists.
class SortingLayers {
public:
    SortingLayers() : names_{"Default"} {}

    // Replaces the layer list; "Default" is kept where given, or put first.
    void define(std::vector<std::string> names) {
        if (std::find(names.begin(), names.end(), "Default") == names.end()) {
            names.insert(names.begin(), "Default");
        }
        names_ = std::move(names);
    }

    int index(std::string_view name) const {
        auto it = std::find(names_.begin(), names_.end(), name);
        if (it == names_.end()) {
            throw std::invalid_argument("unknown sorting layer \"" + std::string(name) + "\"");
        }
        return static_cast<int>(it - names_.begin());
    }

private:
    std::vector<std::string> names_;
};

} // namespace platform
