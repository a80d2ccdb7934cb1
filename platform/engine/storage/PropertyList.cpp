/*
 * Turns property list XML text into a tree of PropertyList values and looks values up in it. The
 * parser moves a single offset forward through the text: each tag is opened, dispatched on its
 * name and, for a dict or array, its children are read by recursion into the same functions.
 * Failure travels back up as false, while the first message recorded stays as the error. Scalars
 * are kept as text, so numbers are converted only when asReal or asInteger asks for them.
 */
#include "engine/storage/PropertyList.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace eng {

/// Recursive-descent reader over the XML text; no external XML library is needed for the
/// small subset property lists use.
class PropertyListParser {
public:
    explicit PropertyListParser(const std::string& xml) : s_(xml) {}

    // The plist wrapper is optional: a document whose root is already a value, such as a bare
    // dict, is read as that value.
    bool document(PropertyList& out) {
        skipProlog();
        std::string tag;
        bool selfClosing = false;
        if (!openTag(tag, selfClosing)) return fail("no root element");
        if (tag == "plist") {
            if (selfClosing) return fail("empty plist");
            if (!value(out)) return false;
            return closeTag("plist");
        }
        return valueFromTag(tag, selfClosing, out);
    }

    std::string error;

private:
    bool fail(const std::string& why) {
        // Callers further up may fail again while unwinding; keeping the first message preserves
        // the most specific cause and its offset.
        if (error.empty()) error = why + " (at offset " + std::to_string(pos_) + ")";
        return false;
    }

    void skipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }

    // Relies on pos_ never passing the end of the text, since compare throws beyond it; at the end
    // it simply finds no match.
    bool startsWith(const char* text) const { return s_.compare(pos_, std::strlen(text), text) == 0; }

    void skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                const auto end = s_.find("-->", pos_);
                // An unterminated comment consumes the rest of the text, so the loop ends and the
                // next tag read fails.
                pos_ = end == std::string::npos ? s_.size() : end + 3;
            } else {
                return;
            }
        }
    }

    void skipProlog() {
        for (;;) {
            skipMisc();
            if (startsWith("<?") || startsWith("<!")) {
                const auto end = s_.find('>', pos_);
                pos_ = end == std::string::npos ? s_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    // Records no error itself, so each caller can say what it expected. Attributes are dropped:
    // <plist version="1.0"> gives "plist", and <true/> gives "true" with selfClosing set.
    bool openTag(std::string& tag, bool& selfClosing) {
        skipMisc();
        if (pos_ >= s_.size() || s_[pos_] != '<' || startsWith("</")) return false;
        const auto end = s_.find('>', pos_);
        if (end == std::string::npos) return false;
        std::string inside = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        selfClosing = !inside.empty() && inside.back() == '/';
        if (selfClosing) inside.pop_back();
        const auto space = inside.find_first_of(" \t\r\n");
        tag = inside.substr(0, space);
        return !tag.empty();
    }

    bool closeTag(const std::string& tag) {
        skipMisc();
        const std::string expected = "</" + tag;
        if (!startsWith(expected.c_str())) return fail("expected </" + tag + ">");
        const auto end = s_.find('>', pos_);
        if (end == std::string::npos) return fail("unterminated </" + tag + ">");
        pos_ = end + 1;
        return true;
    }

    bool text(const std::string& tag, std::string& out) {
        const std::string closing = "</" + tag;
        const auto end = s_.find(closing, pos_);
        if (end == std::string::npos) return fail("unterminated <" + tag + ">");
        out = unescape(s_.substr(pos_, end - pos_));
        // Stops at the closing tag rather than after it, because closeTag consumes it.
        pos_ = end;
        return closeTag(tag);
    }

    // Works in one pass and never rescans its output, so "&amp;lt;" becomes "&lt;" and not "<". An
    // ampersand that starts none of the five entities is kept as it is.
    static std::string unescape(const std::string& raw) {
        std::string out;
        out.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            static const std::pair<const char*, char> entities[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool matched = false;
            for (const auto& [name, ch] : entities)
                if (raw.compare(i, std::strlen(name), name) == 0) {
                    out += ch;
                    // One less than the entity's length, as the loop adds the last step: "&lt;" at
                    // 0 sets i to 3, then 4.
                    i += std::strlen(name) - 1;
                    matched = true;
                    break;
                }
            if (!matched) out += '&';
        }
        return out;
    }

    bool value(PropertyList& out) {
        std::string tag;
        bool selfClosing = false;
        if (!openTag(tag, selfClosing)) return fail("expected a value");
        return valueFromTag(tag, selfClosing, out);
    }

    bool valueFromTag(const std::string& tag, bool selfClosing, PropertyList& out) {
        // Bounds the recursion so that deep nesting cannot exhaust the stack: 64 levels pass, the
        // 65th fails. A failure ends the whole parse, so depth_ need not be restored here.
        if (++depth_ > 64) return fail("nested too deeply");
        const bool ok = valueBody(tag, selfClosing, out);
        --depth_;
        return ok;
    }

    bool valueBody(const std::string& tag, bool selfClosing, PropertyList& out) {
        using Type = PropertyList::Type;
        if (tag == "true" || tag == "false") {
            out.type_ = Type::Bool;
            out.text_ = tag;
            return selfClosing || closeTag(tag);
        }
        if (tag == "string" || tag == "integer" || tag == "real" || tag == "date" || tag == "data") {
            // Dates and data become strings holding their text undecoded.
            out.type_ = tag == "integer" ? Type::Integer : tag == "real" ? Type::Real : Type::String;
            if (selfClosing) return true;
            return text(tag, out.text_);
        }
        if (tag == "dict") {
            out.type_ = Type::Dict;
            if (selfClosing) return true;
            for (;;) {
                skipMisc();
                // Any closing tag ends the loop; closeTag then rejects one with another name.
                if (startsWith("</")) return closeTag("dict");
                std::string keyTag;
                bool keyClosed = false;
                if (!openTag(keyTag, keyClosed) || keyTag != "key") return fail("expected <key> in <dict>");
                std::string key;
                if (!keyClosed && !text("key", key)) return false;
                PropertyList child;
                if (!value(child)) return false;
                // Entries keep document order, and repeated keys are all stored.
                out.entries_.emplace_back(std::move(key), std::move(child));
            }
        }
        if (tag == "array") {
            out.type_ = Type::Array;
            if (selfClosing) return true;
            for (;;) {
                skipMisc();
                if (startsWith("</")) return closeTag("array");
                PropertyList child;
                if (!value(child)) return false;
                out.items_.push_back(std::move(child));
            }
        }
        return fail("unknown element <" + tag + ">");
    }

    // A reference, not a copy: the text must outlive the parser.
    const std::string& s_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// Builds into a local result, so out is unchanged when parsing fails; error is written only then.
bool PropertyList::parse(const std::string& xml, PropertyList& out, std::string& error) {
    PropertyListParser parser(xml);
    PropertyList result;
    if (!parser.document(result)) {
        error = parser.error.empty() ? "malformed property list" : parser.error;
        return false;
    }
    out = std::move(result);
    return true;
}

// Text without leading digits gives 0, and "12abc" gives 12.
long long PropertyList::asInteger() const { return std::strtoll(text_.c_str(), nullptr, 10); }
double PropertyList::asReal() const { return std::strtod(text_.c_str(), nullptr); }

// A linear search: the first of repeated keys wins, and a missing key gives null. The pointer
// refers into this object's own entries.
const PropertyList* PropertyList::get(const std::string& key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace eng
