#pragma once
#include <string>

namespace engine {

/// Starts `program` (looked up on PATH) with `url` as its one argument, so no shell ever reads
/// the address, and returns without waiting; the child is reaped in the background. The window
/// host hands it the addresses Application::OpenURL has checked. False, with an error line,
/// when the program cannot be started.
bool OpenWithDesktop(const std::string& url, const std::string& program = "xdg-open");

}  // namespace engine
