#pragma once
#include <string>
#include <typeinfo>

namespace rv {

// The unqualified class name of T ("GamePlayController"), for objects that
// are named after their class.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace rv
