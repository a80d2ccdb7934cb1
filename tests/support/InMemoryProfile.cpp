/*
 * Opens the in-memory store before making the new settings, and leaves the global pointer null
 * afterwards.
 */
#include "support/InMemoryProfile.h"

#include "app/Settings.h"
#include "engine/storage/KeyValueStore.h"

InMemoryProfile::InMemoryProfile() {
    eng::KeyValueStore::openInMemory();
    delete settings;
    settings = new Settings();
}

InMemoryProfile::~InMemoryProfile() {
    delete settings;
    settings = nullptr;
}
