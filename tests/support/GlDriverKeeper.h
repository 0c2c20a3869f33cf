#pragma once
#include <dlfcn.h>
#include <link.h>

#include <string_view>

#include "engine/core/Behaviour.h"

namespace testing_support {

/// Keeps the GL driver in memory once the window that loaded it has closed. The display unloads
/// its driver, and the blocks the driver's globals held then look unreachable, so the sanitizer
/// build would report the driver's own bookkeeping as our leak. Put one in a world that opens a
/// window.
class GlDriverKeeper : public engine::Behaviour {
  public:
    void Update() override {
        dl_iterate_phdr(
            [](dl_phdr_info* library, size_t, void*) {
                const std::string_view path = library->dlpi_name ? library->dlpi_name : "";
                if (path.ends_with("_dri.so"))
                    dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }
};

}  // namespace testing_support
