#pragma once
// A small streaming JSON writer: pretty-printed objects and arrays, correctly escaped strings and
// locale-independent numbers that read back to the same value. Non-finite numbers are written as null.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class JsonWriter {
  public:
    /// Opens an object (as a value: after Key, inside an array, or at the top).
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// Writes the key of the next member of the current object.
    void Key(std::string_view key);
    void String(std::string_view s);
    void Int(int64_t v);
    void Float(float v);
    void Double(double v);
    void Bool(bool v);
    void Null();
    /// Writes an array of floats on one line (vectors, quaternions).
    void FloatArray(std::initializer_list<float> values);
    /// Writes the number `text` holds (canonical form), or null when it holds no finite number.
    void NumberText(std::string_view text);
    /// The document written so far, with a trailing newline once the top value is closed.
    const std::string& text() const { return out_; }

    /// `s` as a quoted, escaped JSON string.
    static std::string Quote(std::string_view s);
    /// Shortest text that reads back to `v`; "null" when not finite.
    static std::string FloatText(float v);
    static std::string DoubleText(double v);

  private:
    struct Level {
        bool isObject = false;
        bool empty = true;
    };
    void BeforeValue();
    void Close(char c);
    void Newline();
    std::string out_;
    std::vector<Level> stack_;
    bool afterKey_ = false;
};

}  // namespace eng
