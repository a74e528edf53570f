/*
 * Keeps named, typed properties as text and moves them to and from XML. The Add methods format a
 * value and pass through Insert, which keeps insertion order in a vector and a name index beside
 * it. The getters look the text up and parse it on demand, returning a fallback when it is missing
 * or bad. Failures are not thrown: Fail records the first one in the container, so a caller has to
 * check for it after a batch of calls.
 */
#include "game/storage/StorageContainer.h"

#include <limits>
#include <pugixml.hpp>
#include <string_view>
#include <utility>

#include "game/storage/NumberText.h"

namespace game {
namespace {

// Appends `text` escaped for an attribute value or element text. Control characters are written as
// character references so that the parser's whitespace normalisation cannot change them.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // The cast matters where char is signed: bytes of UTF-8 sequences would be
                // negative and be taken for control characters. A tab becomes "&#9;".
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "&#";
                    out += std::to_string(static_cast<unsigned char>(c));
                    out += ';';
                } else {
                    out += c;
                }
        }
    }
}

// Element text made only of spaces would be dropped by a parser that discards whitespace-only
// text, so such an item keeps its spaces as character references.
void AppendItemText(std::string& out, std::string_view item) {
    // An empty item skips this branch and appends nothing. A mix of spaces and tabs also goes to
    // AppendEscaped, which writes the tabs as references.
    if (!item.empty() && item.find_first_not_of(' ') == std::string_view::npos) {
        for (std::size_t i = 0; i < item.size(); ++i) out += "&#32;";
        return;
    }
    AppendEscaped(out, item);
}

// Concatenated text and CDATA of every descendant of `node`, walked without recursion so that deep
// nesting in a damaged file cannot exhaust the stack.
std::string TextContent(const pugi::xml_node& node) {
    std::string text;
    pugi::xml_node current = node.first_child();
    // Goes down to the first child, else on to the next sibling, else up until an ancestor has
    // one. Text "a", a nested element holding "c" and text "d" give "acd". A node without children
    // leaves `current` null, and the result is empty.
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            text += current.value();
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        // The climb stops at `node` before looking at its siblings, so the text of the next item
        // is never drawn in.
        if (current != node) current = current.next_sibling();
    }
    return text;
}

// The comma can separate the parts because AppendFloat writes decimals with a point in every
// locale: 1, 0.5 and -2 become "1,0.5,-2". ParseFloats reads this form back.
void AppendFloats(std::string& out, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        NumberText::AppendFloat(out, values[i]);
    }
}

std::string JoinFloats(std::initializer_list<float> values) {
    std::string text;
    AppendFloats(text, values.begin(), static_cast<int>(values.size()));
    return text;
}

}  // namespace

// Takes ownership of the object. The returned pointer stays good when the vector grows, because
// only the unique_ptr moves, not the object it owns.
StorageObject* StorageContainer::Insert(std::unique_ptr<StorageObject> object) {
    const std::string& name = object->Name();
    // The first property of a name is kept and the new one is dropped. The typed Add methods
    // ignore the null result, so the recorded failure is the only sign of it.
    if (index_.contains(name)) {
        Fail(StorageError::DuplicateKey, name, "is already present");
        return nullptr;
    }
    // The size before the push is the position the object is about to get, so the two lines must
    // keep this order.
    index_.emplace(name, objects_.size());
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

StorageObject* StorageContainer::Add(const std::string& name, std::string value, ValueKind valueType) {
    return Insert(std::make_unique<StorageObject>(name, std::move(value), valueType));
}

StorageObject* StorageContainer::Add(const std::string& name, StringListPtr list) {
    // A null list is stored as an empty one.
    if (!list) list = std::make_shared<StringList>();
    return Insert(
        std::make_unique<StorageObject>(name, std::string(), ValueKind::StringList, std::move(list)));
}

void StorageContainer::AddBool(const std::string& name, bool value) {
    Add(name, std::string(NumberText::FormatBool(value)), ValueKind::Boolean);
}

void StorageContainer::AddInt16(const std::string& name, std::int16_t value) {
    Add(name, NumberText::FormatInt(value), ValueKind::Int16);
}

void StorageContainer::AddInt32(const std::string& name, std::int32_t value) {
    Add(name, NumberText::FormatInt(value), ValueKind::Int32);
}

void StorageContainer::AddFloat(const std::string& name, float value) {
    Add(name, NumberText::FormatFloat(value), ValueKind::Single);
}

void StorageContainer::AddString(const std::string& name, std::string value) {
    Add(name, std::move(value), ValueKind::String);
}

void StorageContainer::AddVector2(const std::string& name, eng::Vector2 value) {
    Add(name, JoinFloats({value.x, value.y}), ValueKind::Vector2);
}

void StorageContainer::AddVector3(const std::string& name, eng::Vector3 value) {
    Add(name, JoinFloats({value.x, value.y, value.z}), ValueKind::Vector3);
}

void StorageContainer::AddQuaternion(const std::string& name, eng::Quaternion value) {
    Add(name, JoinFloats({value.x, value.y, value.z, value.w}), ValueKind::Quaternion);
}

void StorageContainer::AddStringList(const std::string& name, StringListPtr list) {
    Add(name, std::move(list));
}

bool StorageContainer::ContainsKey(const std::string& name) const {
    return index_.contains(name);
}

const StorageObject* StorageContainer::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : objects_[it->second].get();
}

// Null means that the property is missing. The getters use this to tell a missing property, which
// is no failure, from text that does not parse.
const std::string* StorageContainer::Text(const std::string& name) const {
    const StorageObject* object = Find(name);
    return object ? &object->Value() : nullptr;
}

void StorageContainer::Fail(StorageError error, const std::string& name, const std::string& detail) const {
    // Once an error is set, later ones are ignored, so code and message always belong to the same
    // failure.
    if (error_ != StorageError::None) return;  // keep the first failure
    error_ = error;
    errorMessage_ = "property \"" + name + "\" " + detail;
}

bool StorageContainer::GetBool(const std::string& name) const {
    const std::string* text = Text(name);
    if (!text) return false;
    bool value = false;
    // Missing and unparseable both read as false, but only the second records a failure.
    if (NumberText::ParseBool(*text, value) != StorageError::None) {
        Fail(StorageError::Parse, name, "is not a boolean: \"" + *text + "\"");
        return false;
    }
    return value;
}

std::int16_t StorageContainer::GetInt16(const std::string& name) const {
    constexpr auto kMin = std::numeric_limits<std::int16_t>::min();
    const std::string* text = Text(name);
    // A missing or bad value reads as -32768, which is also a valid stored value; ContainsKey
    // tells the cases apart.
    if (!text) return kMin;
    std::int64_t value = 0;
    // The bounds do the range check, so "40000" records Overflow and the cast below cannot lose
    // digits.
    StorageError error = NumberText::ParseInt(*text, kMin, std::numeric_limits<std::int16_t>::max(), value);
    if (error != StorageError::None) {
        Fail(error, name, "is not a 16-bit integer: \"" + *text + "\"");
        return kMin;
    }
    return static_cast<std::int16_t>(value);
}

std::int32_t StorageContainer::GetInt32(const std::string& name) const {
    // The smallest value is both the lower bound for parsing and the fallback, as in GetInt16.
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    const std::string* text = Text(name);
    if (!text) return kMin;
    std::int64_t value = 0;
    StorageError error = NumberText::ParseInt(*text, kMin, std::numeric_limits<std::int32_t>::max(), value);
    if (error != StorageError::None) {
        Fail(error, name, "is not a 32-bit integer: \"" + *text + "\"");
        return kMin;
    }
    return static_cast<std::int32_t>(value);
}

float StorageContainer::GetFloat(const std::string& name) const {
    // The fallback is the most negative finite float, not the smallest positive one that min()
    // would give.
    constexpr float kMissing = std::numeric_limits<float>::lowest();
    const std::string* text = Text(name);
    if (!text) return kMissing;
    float value = 0;
    StorageError error = NumberText::ParseFloat(*text, value);
    if (error != StorageError::None) {
        Fail(error, name, "is not a number: \"" + *text + "\"");
        return kMissing;
    }
    return value;
}

std::string StorageContainer::GetString(const std::string& name) const {
    // A missing property and a stored empty string look the same to the caller, and neither
    // records a failure.
    const std::string* text = Text(name);
    return text ? *text : std::string();
}

// Cuts `text` at its commas and parses `count` parts into `out`. For "1,2,3" and count 3, the
// parts are "1", "2" and "3", with `rest` shrinking to "2,3" and then "3". A failure can leave the
// first entries of `out` already written, so the callers return their fallback instead of the
// array.
bool StorageContainer::ParseFloats(const std::string& name, const std::string& text, float* out, int count,
                                   const char* kind) const {
    std::string_view rest = text;
    for (int i = 0; i < count; ++i) {
        std::size_t comma = rest.find(',');
        bool last = i + 1 == count;
        // Each part but the last needs a comma after it: "1,2" read as a 3-vector fails at its
        // second part.
        if (!last && comma == std::string_view::npos) {
            Fail(StorageError::Parse, name,
                 std::string("has too few parts for a ") + kind + ": \"" + text + "\"");
            return false;
        }
        // Without a comma the count is npos, and substr then takes all that is left. If a comma
        // follows the last part, the text behind it is not read.
        std::string_view part = rest.substr(0, comma);
        StorageError error = NumberText::ParseFloat(part, out[i]);
        if (error != StorageError::None) {
            Fail(error, name, std::string("is not a ") + kind + ": \"" + text + "\"");
            return false;
        }
        if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    }
    return true;
}

// Returns a 3-vector with z = 0, though AddVector2 takes and stores two numbers.
eng::Vector3 StorageContainer::GetVector2(const std::string& name) const {
    const std::string* text = Text(name);
    float v[2] = {0, 0};
    if (!text || !ParseFloats(name, *text, v, 2, "2-vector")) return {};
    return {v[0], v[1], 0};
}

eng::Vector3 StorageContainer::GetVector3(const std::string& name) const {
    const std::string* text = Text(name);
    float v[3] = {0, 0, 0};
    if (!text || !ParseFloats(name, *text, v, 3, "3-vector")) return {};
    return {v[0], v[1], v[2]};
}

eng::Quaternion StorageContainer::GetQuaternion(const std::string& name) const {
    const std::string* text = Text(name);
    // Parts are in the order x, y, z, w, matching AddQuaternion.
    float v[4] = {0, 0, 0, 1};
    if (!text || !ParseFloats(name, *text, v, 4, "rotation")) return eng::Quaternion::Identity();
    return {v[0], v[1], v[2], v[3]};
}

StringListPtr StorageContainer::GetStringList(const std::string& name) const {
    const StorageObject* object = Find(name);
    if (object && object->GetStringList()) return object->GetStringList();
    // Callers never get null. The fallback is a new list on each call, so changes to it do not
    // reach the container.
    return std::make_shared<StringList>();
}

// Writes the elements one after another in insertion order, without an enclosing element, so the
// caller has to supply one before the text can be parsed as a document.
std::string StorageContainer::ToXml() const {
    std::string xml;
    for (const auto& object : objects_) {
        xml += "<prop name=\"";
        AppendEscaped(xml, object->Name());
        xml += "\" value=\"";
        AppendEscaped(xml, object->Value());
        xml += "\" valuetype=\"";
        // The kind goes along as a tag, because the value text alone does not tell a number from a
        // string of digits.
        AppendEscaped(xml, ValueKindTag(object->ValueType()));
        xml += "\">";
        if (object->ValueType() == ValueKind::StringList && object->GetStringList()) {
            for (const std::string& item : *object->GetStringList()) {
                xml += "<item>";
                AppendItemText(xml, item);
                xml += "</item>";
            }
        }
        xml += "</prop>";
    }
    return xml;
}

// Adds to what the container already holds. Values are taken over as text without parsing, so a
// damaged number shows up only when its getter is called.
void StorageContainer::FromXml(const pugi::xml_node& gameObjNode) {
    for (pugi::xml_node element : gameObjNode.children()) {
        // Skips comments and loose text between elements. The element's own tag name is not
        // checked; the two attributes below decide.
        if (element.type() != pugi::node_element) continue;
        pugi::xml_attribute name = element.attribute("name");
        pugi::xml_attribute value = element.attribute("value");
        if (!name || !value) continue;
        std::string key = name.value();
        // Checked before Insert, which would record a repeated name as a DuplicateKey failure. A
        // property present before the call wins as well.
        if (ContainsKey(key)) continue;  // the first element of a name wins
        // Without a valuetype attribute, pugixml yields an empty string here, not null.
        ValueKind kind = ValueKindFromTag(element.attribute("valuetype").value());
        StringListPtr list;
        if (kind == ValueKind::StringList) {
            list = std::make_shared<StringList>();
            // Only direct children named "item" count, and an empty one still adds an empty
            // string, so positions in the list are kept.
            for (pugi::xml_node item : element.children("item")) list->push_back(TextContent(item));
        }
        Insert(std::make_unique<StorageObject>(std::move(key), value.value(), kind, std::move(list)));
    }
}

}  // namespace game
