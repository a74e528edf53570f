/*
 * Builds a JSON document in one string, as the calls arrive. The stack of open levels decides
 * commas and indentation: inside an object Key writes them, inside an array BeforeValue does. Each
 * value method calls BeforeValue first, which also uses up the afterKey_ mark left by Key. Calls
 * must therefore nest properly, with one Key before each member's value and an End call that fits
 * the innermost Begin.
 */
#include "engine/platform/JsonWriter.h"
#include "engine_api/Check.h"

#include <charconv>
#include <cmath>

namespace eng {

std::string JsonWriter::Quote(std::string_view s) {
    std::string out = "\"";
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and pass the control
    // character test; they are copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

namespace {
/// Whole numbers below 1e15 are written as plain integers: the shortest form would write 100000 as
/// "1e+05", which is the same number but not what a reader of an integer setting or count expects.
template <class T>
std::string NumberTextOf(T v) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char buf[64];
    bool whole = std::fabs(v) < static_cast<T>(1e15) && v == std::trunc(v);
    auto r = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

// Kept apart from DoubleText because the shortest text depends on the type: 0.1f gives 0.1 here,
// but widened to double it would need many more digits.
std::string JsonWriter::FloatText(float v) {
    return NumberTextOf(v);
}

std::string JsonWriter::DoubleText(double v) {
    return NumberTextOf(v);
}

void JsonWriter::Newline() {
    out_ += '\n';
    out_.append(stack_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
    // The value follows its key on the same line, and Key has already written the comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty()) return;
    // A value inside an object needs a Key first.
    ENG_CHECK(!stack_.back().isObject);
    if (!stack_.back().empty) out_ += ',';
    stack_.back().empty = false;
    Newline();
}

void JsonWriter::Key(std::string_view key) {
    ENG_CHECK(!stack_.empty() && stack_.back().isObject && !afterKey_);
    if (!stack_.back().empty) out_ += ',';
    stack_.back().empty = false;
    Newline();
    out_ += Quote(key);
    out_ += ": ";
    // Allows exactly one value; Key and Close both check that no key is still waiting.
    afterKey_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    stack_.push_back({true, true});
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    stack_.push_back({false, true});
}

void JsonWriter::Close(char c) {
    ENG_CHECK(!stack_.empty() && !afterKey_);
    bool empty = stack_.back().empty;
    // Popped before the newline so that the closing bracket lines up with the line that opened it.
    // An empty level skips the newline and stays {} or [].
    stack_.pop_back();
    if (!empty) Newline();
    out_ += c;
    if (stack_.empty()) out_ += '\n';
}

void JsonWriter::EndObject() {
    ENG_CHECK(!stack_.empty() && stack_.back().isObject);
    Close('}');
}

void JsonWriter::EndArray() {
    ENG_CHECK(!stack_.empty() && !stack_.back().isObject);
    Close(']');
}

void JsonWriter::String(std::string_view s) {
    BeforeValue();
    out_ += Quote(s);
}

void JsonWriter::Int(int64_t v) {
    BeforeValue();
    out_ += std::to_string(v);
}

void JsonWriter::Float(float v) {
    BeforeValue();
    out_ += FloatText(v);
}

void JsonWriter::Double(double v) {
    BeforeValue();
    out_ += DoubleText(v);
}

void JsonWriter::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::FloatArray(std::initializer_list<float> values) {
    // The whole array counts as one value and opens no level, so its numbers stay on the line: [1,
    // 2.5, 0].
    BeforeValue();
    out_ += '[';
    bool first = true;
    for (float v : values) {
        if (!first) out_ += ", ";
        first = false;
        out_ += FloatText(v);
    }
    out_ += ']';
}

void JsonWriter::NumberText(std::string_view text) {
    // Re-printing the parsed value gives a canonical JSON number whatever the input's form.
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text: "1.50" gives 1.5, while "5px", "+5" and an empty text
    // give null.
    bool whole = r.ec == std::errc() && r.ptr == text.data() + text.size();
    BeforeValue();
    out_ += whole ? DoubleText(v) : "null";
}

}  // namespace eng
