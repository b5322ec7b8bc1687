// The replacement of the C++ run-time's throw entry (see ThrowTrace.h). Kept apart from
// <cxxabi.h>, whose declaration of the same function differs in attributes.
#include <dlfcn.h>

#include <cstdlib>
#include <typeinfo>

namespace ostrell::reporting {
void RememberThrow(const void* object, const void* thrower) noexcept;
}

namespace {
using ThrowFunction = void (*)(void*, std::type_info*, void (*)(void*));
}

extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type, void (*destructor)(void*))
{
    static const ThrowFunction realThrow = reinterpret_cast<ThrowFunction>(dlsym(RTLD_NEXT, "__cxa_throw"));
    ostrell::reporting::RememberThrow(object, __builtin_return_address(0));
    realThrow(object, type, destructor);
    std::abort();  // the real throw never returns
}
