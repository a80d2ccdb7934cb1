#pragma once
// A reader for XML property lists (the sprite-sheet index format).

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// One value of a property list: a dictionary, an array, or a scalar kept as text.
class PropertyList {
public:
    enum class Type { Dict, Array, String, Integer, Real, Bool };

    /// Parses a document; false with `error` set when it is not a well-formed property list.
    static bool parse(const std::string& xml, PropertyList& out, std::string& error);

    Type getType() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    /// The text of a scalar ("true"/"false" for booleans).
    const std::string& asString() const { return text_; }
    bool asBool() const { return type_ == Type::Bool ? text_ == "true" : text_ == "1" || text_ == "true"; }
    long long asInteger() const;
    double asReal() const;
    /// The entry of a dictionary, or null.
    const PropertyList* get(const std::string& key) const;
    const std::vector<std::pair<std::string, PropertyList>>& entries() const { return entries_; }
    const std::vector<PropertyList>& items() const { return items_; }

private:
    friend class PropertyListParser;
    Type type_ = Type::String;
    std::string text_;
    std::vector<std::pair<std::string, PropertyList>> entries_;  // dictionary, in file order
    std::vector<PropertyList> items_;                            // array
};

}  // namespace eng
