#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

struct RecordClass;

/// The registered class with this current or retired "$type" name, or null.
const RecordClass* FindRecordClass(std::string_view name);

/// The "$type" name of a class. Empty if it has no SavedType.
std::string_view RecordClassName(const std::type_info& type);

/// Every "$type" name that can be written, in alphabetical order.
std::vector<std::string_view> RecordClassNames();

}  // namespace engine
