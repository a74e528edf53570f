#pragma once
// One named, typed property of a saved scene object, held as text.

#include <memory>
#include <string>
#include <vector>

#include "game/storage/ValueKind.h"

namespace game {

/// Items of a string-list property; shared with whoever handed the list over.
using StringList = std::vector<std::string>;
using StringListPtr = std::shared_ptr<StringList>;

/// One property: its name, its value in text form, its kind and, for a string list, its items.
class StorageObject {
  public:
    /// A property of kind `valueType` holding `value`; `list` is null for every kind but a list.
    StorageObject(std::string name, std::string value, ValueKind valueType, StringListPtr list = nullptr);

    /// The key, unique within its container; fixed once created so the container's index stays true.
    const std::string& Name() const { return name_; }
    /// The value's text form; empty for a string list. Valid while this object lives and is unchanged.
    const std::string& Value() const { return value_; }
    /// Replaces the value's text form.
    void SetValue(std::string value) { value_ = std::move(value); }
    /// The kind that was added (or read back from a known tag); None for an unknown tag.
    ValueKind ValueType() const { return valueType_; }
    /// Replaces the kind.
    void SetValueType(ValueKind kind) { valueType_ = kind; }
    /// The shared items of a string list; null for every other kind.
    const StringListPtr& GetStringList() const { return list_; }
    /// Replaces the shared items (null to make it a non-list property).
    void SetStringList(StringListPtr list) { list_ = std::move(list); }

  private:
    std::string name_;
    std::string value_;
    ValueKind valueType_;
    StringListPtr list_;
};

}  // namespace game
