#pragma once

namespace engine {

// What the game tells the rating prompt service: whether to ask now, and how to ask.
class RatingController {
public:
    virtual ~RatingController() = default;
    virtual bool CanShowRateMyApp() = 0;
    virtual void ShowPrompt() = 0;
};

} // namespace engine
