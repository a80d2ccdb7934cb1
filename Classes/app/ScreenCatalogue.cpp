/*
 * Keeps a list of screens by name and makes, opens and finds them through it. Both add() forms end
 * in one list of entries, whose factories take scores. open() builds the scene through create()
 * before it touches the director, so a failed set-up leaves the running scene in place. running()
 * works the other way, from the scene back to a registered layer.
 */
#include "app/ScreenCatalogue.h"

#include <algorithm>
#include <utility>

#include "app/Screen.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

struct Entry {
    std::string name;
    std::string layer;
    ScreenCatalogue::ScoresFactory factory;
    std::string sheet;
};

std::vector<Entry>& entries() {
    // Built on first use, so registering works however early it happens.
    static std::vector<Entry> list;
    return list;
}

// The pointer is into the vector, so it holds only until the next add() or clear().
Entry* find(const std::string& name) {
    auto& list = entries();
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

void ScreenCatalogue::add(const std::string& name, const std::string& layer, Factory factory,
                          const std::string& sheet) {
    // Wraps a factory that needs no scores in one that ignores them, so create() has a single kind
    // to call.
    add(name, layer, ScoresFactory([factory = std::move(factory)](const ScoreLayer*) { return factory(); }), sheet);
}

void ScreenCatalogue::add(const std::string& name, const std::string& layer, ScoresFactory factory,
                          const std::string& sheet) {
    // Replacing in place keeps the entry's position in names().
    if (Entry* entry = find(name)) {
        *entry = Entry{name, layer, std::move(factory), sheet};
        return;
    }
    entries().push_back(Entry{name, layer, std::move(factory), sheet});
}

std::string ScreenCatalogue::sheetOf(const std::string& name) {
    const Entry* entry = find(name);
    return entry ? entry->sheet : std::string();
}

bool ScreenCatalogue::has(const std::string& name) { return find(name) != nullptr; }

eng::Scene* ScreenCatalogue::create(const std::string& name, const ScoreLayer* scores) {
    Entry* entry = find(name);
    if (!entry || !entry->factory) {
        eng::Log::error("screens: no screen named '" + name + "'");
        return nullptr;
    }
    eng::Scene* scene = entry->factory(scores);
    if (!scene) eng::Log::error("screens: the '" + name + "' screen could not be set up");
    return scene;
}

bool ScreenCatalogue::open(const std::string& name, const ScoreLayer* scores) {
    eng::Scene* scene = create(name, scores);
    if (!scene) return false;
    eng::Director* director = eng::Director::getInstance();
    // Only a running scene can be replaced; the first screen has to start the director instead.
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    return true;
}

Screen* ScreenCatalogue::running() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    // The cast gives null both for a layer that is absent and for one that is no Screen, so the
    // search simply goes on to the next entry.
    for (const Entry& e : entries())
        if (auto* screen = dynamic_cast<Screen*>(scene->getChildByName(e.layer))) return screen;
    return nullptr;
}

std::vector<std::string> ScreenCatalogue::names() {
    std::vector<std::string> list;
    for (const Entry& e : entries()) list.push_back(e.name);
    return list;
}

void ScreenCatalogue::clear() { entries().clear(); }
