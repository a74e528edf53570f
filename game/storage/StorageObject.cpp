/*
 * Builds a property by moving its by-value arguments into the fields, without a second copy.
 */
#include "game/storage/StorageObject.h"

#include <utility>

namespace game {

StorageObject::StorageObject(std::string name, std::string value, ValueKind valueType, StringListPtr list)
    : name_(std::move(name)), value_(std::move(value)), valueType_(valueType), list_(std::move(list)) {}

}  // namespace game
