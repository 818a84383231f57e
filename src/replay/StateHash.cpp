/*
 * Folds the state of the engine and its scene into one 64-bit number, so that two runs can be
 * compared by a single value. stateHash() feeds the engine-wide values first, then the scene's
 * objects in their order, then the table, all into one Digest. The digest depends on the order and
 * the width of what it is fed: adding, dropping or moving a field changes the results, and hashes
 * already recorded no longer match.
 */
#include "replay/StateHash.hpp"

#include "cards/Card_Controller.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "table/TableView.hpp"

#include <cmath>
#include <string_view>

namespace zarvo::replay {

namespace {

// FNV-1a over the state's fields, in a fixed order.
class Digest {
public:
    // The length goes in first, so that "ab" then "c" differs from "a" then "bc". Callers wrap
    // text in a string_view, as a bare character pointer would convert to bool and pick the flag's
    // overload.
    void add(std::string_view text) {
        add(static_cast<std::int64_t>(text.size()));
        for (const char c : text) {
            byte(static_cast<unsigned char>(c));
        }
    }
    // Low byte first by shifting, so the machine's byte order does not matter: 258 goes in as 2, 1
    // and six zeros.
    void add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            byte(static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i)));
        }
    }
    void add(bool flag) { byte(flag ? 1 : 0); }
    // To the nearest 1/1000: small differences in rounding between builds vanish.
    void add(double value) {
        // 1.2344 goes in as 1234 and 1.2346 as 1235. llround has no defined result for infinities
        // and NaN, so they share one fixed number.
        add(std::isfinite(value) ? static_cast<std::int64_t>(std::llround(value * 1000.0))
                                 : std::int64_t{0x7ff0000000000000});
    }
    void add(const platform::Vec3& v) {
        add(static_cast<double>(v.x));
        add(static_cast<double>(v.y));
        add(static_cast<double>(v.z));
    }
    void add(const platform::Color& c) {
        add(platform::Vec3(c));
        add(static_cast<double>(c.a));
    }
    std::uint64_t value() const { return hash_; }

private:
    // FNV-1a mixes the byte in before it multiplies; the product wraps modulo 2^64, as unsigned
    // arithmetic does.
    void byte(unsigned char b) {
        hash_ ^= b;
        hash_ *= 0x100000001b3ull;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Stands in for the pointer, whose address differs from run to run; -1 means no object, such as a
// missing parent.
std::int64_t indexOf(const platform::SceneObject* o) {
    return o ? static_cast<std::int64_t>(o->creationIndex()) : -1;
}

void addObject(Digest& d, const platform::SceneObject& o) {
    d.add(o.name());
    d.add(indexOf(&o));
    d.add(indexOf(o.parent()));
    d.add(o.activeSelf());
    d.add(o.isDestroyed());
    d.add(o.localPosition());
    d.add(o.localEulerAngles());
    d.add(o.localScale());
    if (const auto* r = o.getComponent<platform::SpriteRenderer>()) {
        // The "-" keeps a renderer without a sprite in the digest.
        d.add(std::string_view(r->sprite ? r->sprite->name : "-"));
        d.add(r->enabled);
        d.add(static_cast<std::int64_t>(r->sortingOrder));
        d.add(r->flipX);
        d.add(r->color);
    }
    if (const auto* c = o.getComponent<platform::BoxCollider2D>()) {
        d.add(c->enabled);
    }
    if (const auto* t = o.getComponent<platform::Text>()) {
        d.add(std::string_view(t->text));
        d.add(t->color);
    }
    if (const auto* b = o.getComponent<platform::Button>()) {
        d.add(b->interactable);
    }
    if (const auto* card = o.getComponent<Card_Controller>()) {
        d.add(static_cast<std::int64_t>(card->getValue()));
        d.add(static_cast<std::int64_t>(card->getIndex()));
        d.add(card->showsBack());
    }
}

void addTops(Digest& d, const TableView& table) {
    d.add(indexOf(table.pileTop(Pile::Left)));
    d.add(indexOf(table.pileTop(Pile::Right)));
    d.add(table.running());
}

} // namespace

// Without a scene the digest covers the engine-wide values alone, and `table` is left out even if
// given.
std::uint64_t stateHash(platform::Engine& engine, const TableView* table) {
    Digest d;
    platform::Engine& e = engine;
    d.add(e.clock().now());
    d.add(e.clock().paused());
    d.add(e.modal() != nullptr); // a full-screen ad
    d.add(e.sceneManager().fadeColour());
    for (const auto& [name, value] : e.settings().values()) {
        d.add(std::string_view(name));
        d.add(static_cast<std::int64_t>(value));
    }
    if (const platform::Scene* scene = engine.scene()) {
        d.add(std::string_view(scene->name()));
        for (const auto& o : scene->objects()) {
            addObject(d, *o);
        }
        if (table) {
            addTops(d, *table);
        }
    }
    return d.value();
}

} // namespace zarvo::replay
