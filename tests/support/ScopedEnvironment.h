#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// Sets (or, with nullptr, removes) an environment variable for the scope's length and puts the
// old value back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Set(value);
    }
    ~ScopedEnvironment() { Set(_old ? _old->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const char* value) {
        if (value != nullptr) {
            setenv(_name.c_str(), value, 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    std::optional<std::string> _old;
};

} // namespace testing_support
