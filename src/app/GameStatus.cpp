/*
 * Takes a snapshot of the running game as one JSON text. gameStatus, at the end, gathers the
 * engine's own values and calls one helper for each larger part: what is drawn, the tap areas, the
 * buttons, the table and the online match. A missing table, client or outcome becomes null, while
 * lists with nothing in them stay empty arrays, so a reader finds the same keys at the top level
 * in each scene. Positions of tap areas and buttons both go through screenBox.
 */
#include "app/GameStatus.hpp"

#include "cards/Card_Controller.hpp"
#include "cards/Place_Controller_Interface.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/RenderList.hpp"
#include "engine/Scene.hpp"
#include "net/HashText.hpp"
#include "net/OnlineClient.hpp"
#include "replay/StateHash.hpp"
#include "table/ResultScreen.hpp"
#include "table/TableView.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <set>

namespace zarvo::app {

namespace {

using nlohmann::json;

// Pads to 16 digits because to_chars writes neither leading zeros nor a terminator: 255 gives "ff"
// and becomes 14 zeros and "ff". A 64-bit value needs at most 16 digits, so the buffer suffices.
// The hash goes out as text since many JSON readers hold numbers as doubles, which are exact only
// up to 2^53.
std::string hex(std::uint64_t value) {
    char text[17];
    const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(16 - (end - text), '0') + std::string(text, end);
}

// Builds a render list afresh from the engine's state at the call. The sets sort the names and
// drop repeats, so a sprite drawn three times is listed once; fully transparent quads and labels
// are left out.
json drawn(platform::Engine& engine) {
    const platform::RenderList list = platform::buildRenderList(engine);
    std::set<std::string> sprites;
    for (const auto* quads : {&list.world, &list.canvas.images}) {
        for (const auto& q : *quads) {
            if (q.sprite && q.color.a > 0.0f) {
                sprites.insert(q.sprite->name);
            }
        }
    }
    std::set<std::string> texts;
    for (const auto& label : list.canvas.labels) {
        if (label.color.a > 0.0f && !label.text.empty()) {
            texts.insert(label.text);
        }
    }
    return {{"sprites", sprites}, {"texts", texts}};
}

// The name of the place holding a card, or "" for anything else.
std::string placeOf(const platform::SceneObject& object) {
    const auto* card = object.getComponent<Card_Controller>();
    // The cast goes from the place's interface across to the component that knows its scene
    // object. It gives null for a card without a place, and the name is then empty.
    const auto* place = card ? dynamic_cast<const platform::Component*>(card->getPlace()) : nullptr;
    return place ? place->object().name() : std::string();
}

// The screen's bounding box, [left, top, width, height], of a rectangle of `object`'s own
// units centred at `offset`.
json screenBox(platform::Engine& engine, const platform::SceneObject& object, platform::Vec2 offset,
               platform::Vec2 size) {
    // Corners are given as signs times the half size: with offset (1, 0) and size (2, 4), the
    // corner (-1, 1) lands at (0, 2).
    const platform::Vec2 half = size * 0.5f;
    const platform::Mat4 world = object.worldMatrix();
    // Starts inside out, so that the first corner replaces all four values. Taking the least and
    // the greatest over all corners keeps the box right for a turned object and whichever way the
    // world's y axis runs on the screen.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const platform::Vec2 corner : {platform::Vec2{-1, -1}, platform::Vec2{1, -1},
                                        platform::Vec2{1, 1}, platform::Vec2{-1, 1}}) {
        const platform::Vec2 local = offset + corner * half;
        const platform::Vec4 w = world * platform::Vec4(local.x, local.y, 0.0f, 1.0f);
        const platform::Vec2 s = engine.worldToScreen({w.x, w.y});
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    return {left, top, right - left, bottom - top};
}

json targets(platform::Engine& engine) {
    // Made an array at once because a default json is null; with no scene or no match the reader
    // still gets an empty list.
    json out = json::array();
    const platform::Scene* scene = engine.scene();
    if (!scene) {
        return out;
    }
    for (const auto& o : scene->objects()) {
        const auto* collider = o->getComponent<platform::BoxCollider2D>();
        // The object must be active along with its parents, and the collider itself switched on;
        // otherwise the area is not listed.
        if (collider && collider->enabled && o->activeInHierarchy()) {
            out.push_back(
                {{"name", o->name()},
                 {"place", placeOf(*o)},
                 {"rect", screenBox(engine, *o, collider->offset, collider->effectiveSize())}});
        }
    }
    return out;
}

// The canvas's buttons that take clicks now: name, the label's text, where on the screen.
json buttons(platform::Engine& engine) {
    json out = json::array();
    const platform::Scene* scene = engine.scene();
    if (!scene) {
        return out;
    }
    for (const auto& o : scene->objects()) {
        const auto* button = o->getComponent<platform::Button>();
        const auto* rect = o->getComponent<platform::RectTransform>();
        if (!button || !rect || !button->interactable || !o->activeInHierarchy()) {
            continue;
        }
        // Only the first child is looked at for the label. A button whose text sits elsewhere is
        // still listed, with an empty label.
        const platform::SceneObject* first = o->child(0);
        const auto* label = first ? first->getComponent<platform::Text>() : nullptr;
        out.push_back({{"name", o->name()},
                       {"label", label ? label->text : std::string()},
                       {"rect", screenBox(engine, *o, {0.0f, 0.0f}, rect->size)}});
    }
    return out;
}

json outcome(const std::optional<net::OnlineClient::Outcome>& o) {
    if (!o) {
        return nullptr;
    }
    return {{"winner", o->winner}, {"hash", net::hashHex(o->hash)}, {"frames", o->frames}};
}

json onlineStatus(const net::OnlineClient* client) {
    if (!client) {
        return nullptr;
    }
    using Phase = net::OnlineClient::Phase;
    // The switch has no default, so a phase added to the client without a case here is reported as
    // an empty string.
    const char* phase = "";
    switch (client->phase()) {
    case Phase::Lobby:
        phase = "lobby";
        break;
    case Phase::Waiting:
        phase = "waiting";
        break;
    case Phase::Playing:
        phase = "playing";
        break;
    case Phase::Finished:
        phase = "finished";
        break;
    case Phase::Stopped:
        phase = "stopped";
        break;
    }
    return {{"phase", phase},
            {"room", client->room()},
            {"seat", client->seat()},
            {"match", client->matchNumber()},
            {"line", client->line()},
            {"end", outcome(client->ownEnd())},
            {"witness", outcome(client->witnessed())},
            {"stalled", client->stalledUpdates()},
            {"steps", client->steps()}};
}

json tableStatus(const TableView* table) {
    if (!table) {
        return nullptr;
    }
    json tops = json::array();
    for (const Pile pile : {Pile::Left, Pile::Right}) {
        const platform::SceneObject* top = table->pileTop(pile);
        // An empty pile has no top and gives null, so the list keeps two entries, left first. Both
        // branches are wrapped in json to give the conditional one common type.
        tops.push_back(top ? json(cardOf(*top).getValue()) : json(nullptr));
    }
    // Empty until a seat has won; the status then carries null rather than a seat's name.
    const std::optional<Seat> winner = table->winner();
    return {{"running", table->running()},
            {"reshuffling", table->reshuffling()},
            {"pileTops", tops},
            {"cardsLeft", {table->cardsLeft(Seat::Near), table->cardsLeft(Seat::Far)}},
            {"winner", winner ? json(*winner == Seat::Near ? "near" : "far") : json(nullptr)},
            {"resultShown", table->resultScreen().isShown()}};
}

} // namespace

std::string gameStatus(platform::Engine& engine, const TableView* table, std::uint64_t pressFrame,
                       const std::vector<platform::Vec2>& presses, std::uint64_t pressesInAll,
                       const net::OnlineClient* online) {
    json points = json::array();
    for (const platform::Vec2 p : presses) {
        // Two numbers in braces make a JSON array; a pair starting with a string, as in the status
        // below, makes an object's entry instead.
        points.push_back({p.x, p.y});
    }
    const platform::Scene* scene = engine.scene();
    const json status = {
        {"scene", scene ? scene->name() : std::string()},
        {"seed", engine.seed()},
        {"frame", engine.frameCount()},
        {"clock", engine.clock().now()},
        {"paused", engine.clock().paused()},
        {"fading", engine.sceneManager().fading()},
        {"hash", hex(replay::stateHash(engine, table))},
        {"screen", {engine.screen().width, engine.screen().height}},
        {"settings", engine.settings().values()},
        {"table", tableStatus(table)},
        {"drawn", drawn(engine)},
        {"targets", targets(engine)},
        {"presses", {{"frame", pressFrame}, {"points", points}, {"total", pressesInAll}}},
        {"buttons", buttons(engine)},
        {"online", onlineStatus(online)},
    };
    // dump throws when a string is not valid UTF-8, so the names, labels and settings put in above
    // have to be.
    return status.dump();
}

} // namespace zarvo::app
