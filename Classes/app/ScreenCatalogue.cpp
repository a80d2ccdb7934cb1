#include "app/ScreenCatalogue.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

struct Entry {
    std::string name;
    ScreenCatalogue::Factory factory;
    std::string sheet;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

Entry* find(const std::string& name) {
    auto& list = entries();
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

void ScreenCatalogue::add(const std::string& name, Factory factory, const std::string& sheet) {
    if (Entry* entry = find(name)) {
        entry->factory = std::move(factory);
        entry->sheet = sheet;
        return;
    }
    entries().push_back(Entry{name, std::move(factory), sheet});
}

std::string ScreenCatalogue::sheetOf(const std::string& name) {
    const Entry* entry = find(name);
    return entry ? entry->sheet : std::string();
}

bool ScreenCatalogue::has(const std::string& name) { return find(name) != nullptr; }

eng::Scene* ScreenCatalogue::create(const std::string& name) {
    Entry* entry = find(name);
    if (!entry || !entry->factory) {
        eng::Log::error("screens: no screen named '" + name + "'");
        return nullptr;
    }
    eng::Scene* scene = entry->factory();
    if (!scene) eng::Log::error("screens: the '" + name + "' screen could not be set up");
    return scene;
}

bool ScreenCatalogue::open(const std::string& name) {
    eng::Scene* scene = create(name);
    if (!scene) return false;
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    return true;
}

std::vector<std::string> ScreenCatalogue::names() {
    std::vector<std::string> list;
    for (const Entry& e : entries()) list.push_back(e.name);
    return list;
}

void ScreenCatalogue::clear() { entries().clear(); }
