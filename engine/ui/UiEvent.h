#pragma once

#include <functional>
#include <vector>

namespace engine {

// Listeners called in the order they were added, like the editor's button and toggle events.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    bool HasListeners() const { return !_listeners.empty(); }
    // A listener may add or remove listeners; this call reaches the ones present when it began.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace engine
