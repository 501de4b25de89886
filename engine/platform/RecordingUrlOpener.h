#pragma once

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Keeps the addresses it was asked to open and opens none: headless and in tests.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }
    const std::vector<std::string>& GetOpened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

} // namespace engine
