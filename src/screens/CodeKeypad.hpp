#pragma once

#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Math.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Scene;
class SceneObject;
class Text;
} // namespace platform

namespace zarvo {

// A room code typed on the screen: the game has no text fields, and a phone shows no keyboard
// for a canvas. One key for each character a code is written in, Delete and Join; a keyboard's
// letters, digits, Backspace and Enter type into it too. Join lights up once the code is long
// enough to be one.
class CodeKeypad final : public platform::Behaviour {
public:
    // The characters of a room code (Crockford's base32).
    static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // The relay's codes are 10 characters; the shortest the rooms' contract allows is 8.
    static constexpr std::size_t kShortestCode = 8;
    static constexpr std::size_t kUsualCode = 10;
    static constexpr std::size_t kLongestCode = 16;

    // Called with the code when Join is pressed (or Enter typed) on a code long enough.
    std::function<void(const std::string& code)> join;
    // Told of every change of the code, to show it.
    std::function<void(const std::string& shown)> changed;

    // Builds the keys as children of this component's object, for a canvas of size `canvas`,
    // centred on the object; the object's rectangle becomes the keys' block.
    void build(platform::Scene& scene, platform::Vec2 canvas);
    // How far above the block's middle the top row's middle lies, for a canvas of size `canvas`.
    static float topRowAbove(platform::Vec2 canvas);

    // The code so far, and as shown: the rest of a usual code's length as dots.
    const std::string& code() const { return code_; }
    std::string shown() const;
    void clear();
    // One key typed: a character of the code (I and L read as 1, O as 0, small letters as
    // capitals), Delete, or Enter; anything else is nothing.
    void type(const platform::TypedKey& key);

private:
    void append(char c);
    void update();

    std::string code_;
    platform::SceneObject* joinKey_ = nullptr;
};

} // namespace zarvo
