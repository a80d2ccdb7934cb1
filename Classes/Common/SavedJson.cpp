/*
 * Reads members of a parsed JSON document, giving a default for whatever is absent or of another
 * type. Lookups go through member, which returns null for a non-object or a missing key; the typed
 * readers then test the type before taking the value.
 */
#include "Common/SavedJson.h"

namespace {

const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

}  // namespace

bool SavedJson::parse(const std::string& text, rapidjson::Document& doc) {
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !doc.HasParseError();
}

bool SavedJson::has(const Value& object, const char* key) { return member(object, key) != nullptr; }

int SavedJson::intOf(const Value& object, const char* key) {
    const Value* v = member(object, key);
    // Both 2.0 and 3000000000 fail IsInt, so they read as 0.
    return v && v->IsInt() ? v->GetInt() : 0;
}

bool SavedJson::boolOf(const Value& object, const char* key) {
    const Value* v = member(object, key);
    return v && v->IsTrue();
}

float SavedJson::floatOf(const Value& object, const char* key) {
    const Value* v = member(object, key);
    return v && v->IsNumber() ? static_cast<float>(v->GetDouble()) : 0.0f;
}

const rapidjson::Value& SavedJson::arrayOf(const Value& object, const char* key) {
    // Static, because the caller receives a reference that must outlive this call. A found array
    // belongs to the document and lives only as long as it does.
    static const Value empty(rapidjson::kArrayType);
    const Value* v = member(object, key);
    return v && v->IsArray() ? *v : empty;
}

const rapidjson::Value& SavedJson::objectOf(const Value& object, const char* key) {
    // The empty object lets lookups be chained: members of a missing parent simply read as their
    // defaults.
    static const Value empty(rapidjson::kObjectType);
    const Value* v = member(object, key);
    return v && v->IsObject() ? *v : empty;
}
