#pragma once

namespace engine {

// How much a log line matters: the terminal shows warnings and errors, the file every line.
enum class LogLevel { Debug, Warning, Error };

} // namespace engine
