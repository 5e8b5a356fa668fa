#pragma once

#include <string_view>
#include <typeinfo>

namespace engine {

struct RecordClass;

/// The registered class with this current or retired "$type" name, or null.
const RecordClass* FindRecordClass(std::string_view name);

/// The "$type" name of a class. Empty if it has no SavedType.
std::string_view RecordClassName(const std::type_info& type);

}  // namespace engine
