#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Delayed and repeating calls, each owned by a component and known by a name.
class Invoker {
public:
    void Invoke(Component& owner, std::string_view name, double due, double period,
                std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    bool IsInvoking(const Component& owner) const;

    // Runs every call due at `now`, each at most once, in order of due time.
    void RunDue(double now);
    std::size_t PendingCount() const { return _calls.size(); }

private:
    struct Call {
        std::uint64_t id;
        const Component* owner;
        std::string name;
        double due;
        double period; // 0 or less: a single call
        std::function<void()> call;
        bool cancelled;
    };

    std::vector<Call> _calls;
    std::uint64_t _nextId = 1;
    double _earliestDue = std::numeric_limits<double>::infinity();
};

} // namespace engine
