#pragma once

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace solvarin {

/// A library opened when a feature first needs it rather than before the first frame, and never closed, since the
/// libraries loaded this way keep state for the whole process.
class SharedLibrary {
public:
    /// Throws when `soname` cannot be loaded.
    explicit SharedLibrary(const char* soname) : _name(soname), _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
        if (!_handle) {
            throw std::runtime_error(fmt::format("{} does not load: {}", soname, dlerror()));
        }
    }

    /// Points `entry` at the function `name` of the library or of one it depends on; throws when there is none.
    template <typename Function>
    void Find(Function& entry, const char* name) const {
        entry = reinterpret_cast<Function>(dlsym(_handle, name));
        if (!entry) {
            throw std::runtime_error(fmt::format("{} lacks {}", _name, name));
        }
    }

private:
    std::string _name;
    void* _handle;
};

} // namespace solvarin
