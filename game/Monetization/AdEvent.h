#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// An event of the ad manager. Each subscriber is a component: subscribing again replaces its
// handler, so no handler runs twice for one advertisement, and a subscriber that is gone is
// never called. A subscription remembers how many shows had been asked for when it was made.
template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(engine::Component& subscriber, Handler handler, int showsAskedFor) {
        Remove(subscriber);
        _subscriptions.push_back(
            {engine::Handle<engine::Component>(&subscriber), std::move(handler), showsAskedFor});
    }
    void Remove(const engine::Component& subscriber) {
        std::erase_if(_subscriptions,
                      [&](const Subscription& s) { return s.subscriber.Get() == &subscriber; });
    }
    // Reaches the subscribers present when it began; a handler may subscribe or unsubscribe.
    void Raise(Args... args) {
        std::erase_if(_subscriptions, [](const Subscription& s) { return !s.subscriber; });
        const std::vector<Subscription> present = _subscriptions;
        for (const Subscription& subscription : present) {
            if (subscription.subscriber) {
                subscription.handler(args...);
            }
        }
    }
    // Forgets the subscriptions made before that many shows had been asked for.
    void ForgetSubscribedBefore(int showsAskedFor) {
        std::erase_if(_subscriptions, [&](const Subscription& s) { return s.showsAskedFor < showsAskedFor; });
    }

private:
    struct Subscription {
        engine::Handle<engine::Component> subscriber;
        Handler handler;
        int showsAskedFor = 0;
    };

    std::vector<Subscription> _subscriptions;
};

} // namespace game
