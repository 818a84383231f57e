/*
 * Builds the basic pieces of a screen as scene objects: labels, buttons and panels. Each builder
 * creates an object under the given parent, gives it a rectangle of the wanted size, places it at
 * depth zero in the parent's units and then adds what it shows. Pictures come from the scene's
 * assets and are held by pointer, so they must outlive the objects that show them. The builders
 * attach no action to a button; that is left to the caller.
 */
#include "screens/UiKit.hpp"

#include "engine/Assets.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"

namespace zarvo {

platform::Text& uiLabel(platform::Scene& scene, platform::SceneObject& parent,
                        const std::string& name, const std::string& text, platform::Vec2 at,
                        platform::Vec2 size, float fontSize, platform::Color colour) {
    auto& o = scene.createObject(name, &parent);
    o.addComponent<platform::RectTransform>().size = size;
    o.setLocalPosition({at, 0.0f});
    auto& t = o.addComponent<platform::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = colour;
    // The text component is returned rather than its object, so a caller can go on to set such
    // things as `alignLeft`.
    return t;
}

platform::SceneObject& uiButton(platform::Scene& scene, platform::SceneObject& parent,
                                const std::string& name, const std::string& caption,
                                platform::Vec2 at, platform::Vec2 size) {
    auto& o = scene.createObject(name, &parent);
    o.addComponent<platform::RectTransform>().size = size;
    o.setLocalPosition({at, 0.0f});
    o.addComponent<platform::Image>().sprite = &scene.assets().sprite("images/button.png");
    o.addComponent<platform::Button>();
    // The caption gets the button's whole rectangle and letters half its height: a button 80 high
    // has a font size of 40.
    uiLabel(scene, o, name + "Caption", caption, {0.0f, 0.0f}, size, 0.5f * size.y, kUiInk);
    return o;
}

platform::SceneObject& uiPictureButton(platform::Scene& scene, platform::SceneObject& parent,
                                       const std::string& name, const std::string& picture,
                                       platform::Vec2 at, platform::Vec2 size) {
    auto& o = scene.createObject(name, &parent);
    o.addComponent<platform::RectTransform>().size = size;
    o.setLocalPosition({at, 0.0f});
    o.addComponent<platform::Image>().sprite = &scene.assets().sprite(picture);
    o.addComponent<platform::Button>();
    return o;
}

platform::SceneObject& uiPanel(platform::Scene& scene, platform::SceneObject& parent,
                               const std::string& name, platform::Vec2 at, platform::Vec2 size) {
    auto& o = scene.createObject(name, &parent);
    o.addComponent<platform::RectTransform>().size = size;
    o.setLocalPosition({at, 0.0f});
    auto& image = o.addComponent<platform::Image>();
    image.sprite = &scene.assets().sprite("images/veil.png");
    image.color = kUiPanel;
    return o;
}

platform::SceneObject& uiFramedPanel(platform::Scene& scene, platform::SceneObject& parent,
                                     const std::string& name, platform::Vec2 at,
                                     platform::Vec2 face) {
    // The face is 344 of the picture's 400 pixels; the rest is its shadow.
    constexpr float kFaceShare = 344.0f / 400.0f;
    auto& o = scene.createObject(name, &parent);
    // Dividing makes room for the shadow: a face 172 wide needs a rectangle 200 wide.
    o.addComponent<platform::RectTransform>().size = face / kFaceShare;
    o.setLocalPosition({at, 0.0f});
    o.addComponent<platform::Image>().sprite = &scene.assets().sprite("images/panel.png");
    return o;
}

platform::Vec2 canvasSize(const platform::SceneObject& canvas) {
    // The canvas must have a RectTransform, as the result is not checked. The size is taken before
    // the canvas's own scale.
    return canvas.getComponent<platform::RectTransform>()->size;
}

} // namespace zarvo
