#pragma once
// The named, typed properties of one saved scene object, and their XML form in save files.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine_api/Math.h"
#include "game/storage/StorageError.h"
#include "game/storage/StorageObject.h"
#include "game/storage/ValueKind.h"

namespace pugi {
class xml_node;
}

namespace game {

/// Property bag of one scene object. Values are turned into text when added and parsed when read.
/// A failed add or get changes nothing and is remembered (the first failure) for the caller to check.
class StorageContainer {
  public:
    /// An empty container with no scene-object name and no failure.
    StorageContainer() = default;
    /// Move-only: a container owns its properties, whose pointers stay valid across moves.
    StorageContainer(const StorageContainer&) = delete;
    StorageContainer& operator=(const StorageContainer&) = delete;
    StorageContainer(StorageContainer&&) noexcept = default;
    StorageContainer& operator=(StorageContainer&&) noexcept = default;

    /// Inserts a property with these fields; null (and DuplicateKey recorded) if `name` is present.
    /// The object stays valid as long as the container.
    StorageObject* Add(const std::string& name, std::string value, ValueKind valueType);
    /// Inserts a string list sharing `list` (an empty new list if null); null on a duplicate name.
    StorageObject* Add(const std::string& name, StringListPtr list);

    /// Stores "True" or "False"; a duplicate name is refused (see Add).
    void AddBool(const std::string& name, bool value);
    /// Stores decimal digits; a duplicate name is refused (see Add).
    void AddInt16(const std::string& name, std::int16_t value);
    /// Stores decimal digits; a duplicate name is refused (see Add).
    void AddInt32(const std::string& name, std::int32_t value);
    /// Stores the 7-significant-digit text of `value`; a duplicate name is refused (see Add).
    void AddFloat(const std::string& name, float value);
    /// Stores `value` unchanged; a duplicate name is refused (see Add).
    void AddString(const std::string& name, std::string value);
    /// Stores "x,y"; a duplicate name is refused (see Add).
    void AddVector2(const std::string& name, eng::Vector2 value);
    /// Stores "x,y,z"; a duplicate name is refused (see Add).
    void AddVector3(const std::string& name, eng::Vector3 value);
    /// Stores "x,y,z,w"; a duplicate name is refused (see Add).
    void AddQuaternion(const std::string& name, eng::Quaternion value);
    /// Stores a string list sharing `list` (no copy); a duplicate name is refused (see Add).
    void AddStringList(const std::string& name, StringListPtr list);

    /// Whether a property named `name` exists.
    bool ContainsKey(const std::string& name) const;
    /// The property named `name`, or null; valid as long as the container.
    const StorageObject* Find(const std::string& name) const;
    /// Number of properties.
    std::size_t Count() const { return objects_.size(); }

    // Typed gets parse whatever text is stored under the name, whatever kind was added. An absent
    // name gives the listed default without error; text that does not parse gives the same default
    // and records Parse (or Overflow for an integer out of range).

    /// Stored "True"/"False" in any letter case; false when absent or unparsable.
    bool GetBool(const std::string& name) const;
    /// Stored decimal integer; -32768 when absent or unparsable.
    std::int16_t GetInt16(const std::string& name) const;
    /// Stored decimal integer; -2147483648 when absent or unparsable.
    std::int32_t GetInt32(const std::string& name) const;
    /// Stored number; the lowest finite float (-3.4028235E+38) when absent or unparsable.
    float GetFloat(const std::string& name) const;
    /// Stored text as is; empty when absent.
    std::string GetString(const std::string& name) const;
    /// First two stored numbers as (x, y, 0); (0, 0, 0) when absent or unparsable.
    eng::Vector3 GetVector2(const std::string& name) const;
    /// First three stored numbers; (0, 0, 0) when absent or unparsable.
    eng::Vector3 GetVector3(const std::string& name) const;
    /// First four stored numbers as (x, y, z, w); the identity when absent or unparsable.
    eng::Quaternion GetQuaternion(const std::string& name) const;
    /// The stored list object itself; a new empty list when absent or not a list.
    StringListPtr GetStringList(const std::string& name) const;

    /// The properties as "prop" elements in insertion order, escaped, with no whitespace and no
    /// enclosing element; the empty string for an empty container.
    std::string ToXml() const;
    /// Adds a property for every child element of `gameObjNode` that has "name" and "value"; the
    /// first element of a name wins, malformed elements are skipped. A null node adds nothing.
    void FromXml(const pugi::xml_node& gameObjNode);

    /// Name of the scene object this container describes; not part of the XML form.
    const std::string& NameSceneObject() const { return nameSceneObject_; }
    /// Sets the scene object's name.
    void SetNameSceneObject(std::string name) { nameSceneObject_ = std::move(name); }

    /// The first failure of an add or get on this container; None if there was none.
    StorageError Error() const { return error_; }
    /// Text describing the first failure (names the property); empty if there was none.
    const std::string& ErrorMessage() const { return errorMessage_; }

  private:
    StorageObject* Insert(std::unique_ptr<StorageObject> object);
    const std::string* Text(const std::string& name) const;
    void Fail(StorageError error, const std::string& name, const std::string& detail) const;
    // Parses `count` comma-separated numbers of the property `name` into `out`; false on failure.
    bool ParseFloats(const std::string& name, const std::string& text, float* out, int count,
                     const char* kind) const;

    std::vector<std::unique_ptr<StorageObject>> objects_;  // insertion order
    std::unordered_map<std::string, std::size_t> index_;   // name -> position in objects_
    std::string nameSceneObject_;
    mutable StorageError error_ = StorageError::None;
    mutable std::string errorMessage_;
};

}  // namespace game
