#include "engine/platform/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine {

bool OpenWithDesktop(const std::string& url, const std::string& program) {
    // posix_spawn rather than a bare fork: other threads (the task pool) may hold locks that a
    // forked copy of the whole process would inherit.
    std::string arg0 = program, arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Debug::LogError("Could not start " + program + " to open an address: " + std::strerror(rc));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
