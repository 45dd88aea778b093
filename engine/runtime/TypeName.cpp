/*
 * Demangles a type's name and keeps what follows the last "::", so rv::Scene gives "Scene"; if
 * demangling fails, the raw name is used.
 */
#include "engine/runtime/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rv {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = (status == 0 && raw) ? raw.get() : type.name();
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

}  // namespace rv
