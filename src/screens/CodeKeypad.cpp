/*
 * Turns key presses into a room code held in code_. The on-screen buttons and outside callers both
 * go through type(), which edits the code or, on Enter, hands it to join. Each edit ends in
 * update(), which sets the Join key's look and passes the padded text to changed. build() makes
 * the keys, so there is no Join key to light before it has run.
 */
#include "screens/CodeKeypad.hpp"

#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/UiKit.hpp"

namespace zarvo {

namespace {

constexpr std::size_t kColumns = 8;
constexpr std::size_t kRows = 4;
// In shares of the canvas width: a key's side, the step from key to key, the extra gap above
// Delete and Join.
constexpr float kSide = 0.1f;
constexpr float kStep = 0.113f;
constexpr float kActionsGap = 0.01f;

} // namespace

// Half the distance from the top row's middle to the action row's: four steps and the gap, 0.5 *
// (4 * 0.113 + 0.01) = 0.231 of the canvas width. The action row lies at minus this value.
float CodeKeypad::topRowAbove(platform::Vec2 canvas) {
    return 0.5f * (static_cast<float>(kRows) * kStep + kActionsGap) * canvas.x;
}

void CodeKeypad::build(platform::Scene& scene, platform::Vec2 canvas) {
    using Kind = platform::TypedKey::Kind;
    platform::SceneObject& pad = object();
    const auto key = [this, &scene, &pad](const std::string& name, const std::string& label,
                                          platform::Vec2 at, platform::Vec2 size,
                                          platform::TypedKey typed) -> platform::SceneObject& {
        platform::SceneObject& b = uiButton(scene, pad, name, label, at, size);
        // The typed key is copied into the handler, which runs after build() has returned.
        b.getComponent<platform::Button>()->addClickHandler(*this, [this, typed] { type(typed); });
        return b;
    };
    const float side = kSide * canvas.x;
    const float step = kStep * canvas.x;
    const float top = topRowAbove(canvas);
    pad.getComponent<platform::RectTransform>()->size = {
        (static_cast<float>(kColumns - 1) * kStep + kSide) * canvas.x, 2.0f * top + side};
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        const auto column = static_cast<float>(i % kColumns);
        const auto row = static_cast<float>(i / kColumns);
        const std::string label(1, kAlphabet[i]);
        key("OnlineKey" + label, label,
            {(column - 0.5f * static_cast<float>(kColumns - 1)) * step, top - row * step},
            {side, side}, {Kind::Character, kAlphabet[i]});
    }
    const float actions = -top;
    key("OnlineKeyDelete", "Delete", {-0.17f * canvas.x, actions}, {0.3f * canvas.x, side},
        {Kind::Delete, 0});
    joinKey_ = &key("OnlineKeyJoin", "Join", {0.17f * canvas.x, actions}, {0.3f * canvas.x, side},
                    {Kind::Enter, 0});
    // Must follow the setting of joinKey_, so that Join starts faded while the code is too short.
    update();
}

std::string CodeKeypad::shown() const {
    std::string text = code_;
    // Three characters give seven dots; a code of ten or more gets none.
    for (std::size_t i = code_.size(); i < kUsualCode; ++i) {
        text += "·";
    }
    return text;
}

void CodeKeypad::clear() {
    code_.clear();
    update();
}

void CodeKeypad::type(const platform::TypedKey& key) {
    using Kind = platform::TypedKey::Kind;
    switch (key.kind) {
    case Kind::Delete:
        if (!code_.empty()) {
            code_.pop_back();
            update();
        }
        break;
    case Kind::Enter:
        // A keyboard's Enter doesn't pass through the Join button, so the length is checked here
        // as well as in update().
        if (code_.size() >= kShortestCode && join) {
            join(code_);
        }
        break;
    case Kind::Character: {
        char c = key.character;
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        // What a person copying a code may type for what it says.
        c = c == 'I' || c == 'L' ? '1' : c == 'O' ? '0' : c;
        // Capitals come first, so a small l has become L and then 1 by here; U, spaces and signs
        // match nothing and are dropped.
        if (kAlphabet.find(c) != std::string_view::npos) {
            append(c);
        }
        break;
    }
    }
}

void CodeKeypad::append(char c) {
    if (code_.size() < kLongestCode) {
        code_ += c;
        update();
    }
}

void CodeKeypad::update() {
    const bool ready = code_.size() >= kShortestCode;
    if (joinKey_) {
        joinKey_->getComponent<platform::Button>()->interactable = ready;
        joinKey_->getComponent<platform::Image>()->color.a = ready ? 1.0f : 0.35f;
    }
    if (changed) {
        changed(shown());
    }
}

} // namespace zarvo
