#pragma once

// A fresh profile for one test: an in-memory key-value store, a new `settings` record read from it,
// and the mission table. The record is removed again when the object goes.
class InMemoryProfile {
public:
    InMemoryProfile();
    ~InMemoryProfile();
    InMemoryProfile(const InMemoryProfile&) = delete;
    InMemoryProfile& operator=(const InMemoryProfile&) = delete;
};
