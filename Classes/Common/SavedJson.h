#pragma once

#include <string>

#include <rapidjson/document.h>

// Reading the saved match without ever failing: a member that is missing, or holds another JSON
// type than the one written, reads as 0, false, 0.0 or an empty list. Nothing here goes through an
// unchecked typed getter, so a hostile file cannot trip an assertion.
class SavedJson {
public:
    using Value = rapidjson::Value;
    using Allocator = rapidjson::Document::AllocatorType;

    // Parses a saved text without recursion, so a hostile nesting depth cannot exhaust the stack;
    // false (and a document that is no object) when the text is not JSON.
    static bool parse(const std::string& text, rapidjson::Document& doc);

    static bool has(const Value& object, const char* key);
    // A 32-bit integer member; anything else reads 0.
    static int intOf(const Value& object, const char* key);
    // True only for JSON true.
    static bool boolOf(const Value& object, const char* key);
    // Any JSON number, as a float.
    static float floatOf(const Value& object, const char* key);
    // The member when it is an array, else an empty array.
    static const Value& arrayOf(const Value& object, const char* key);
    // The member when it is an object, else an empty object.
    static const Value& objectOf(const Value& object, const char* key);
};
