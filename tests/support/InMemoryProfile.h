#pragma once

// A fresh profile for one test: an in-memory key-value store and a new `settings` record read
// from it, removed again when the object goes.
class InMemoryProfile {
public:
    InMemoryProfile();
    ~InMemoryProfile();
    InMemoryProfile(const InMemoryProfile&) = delete;
    InMemoryProfile& operator=(const InMemoryProfile&) = delete;
};
