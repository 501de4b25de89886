#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace {

class Target final : public engine::Component {
public:
    int value = 1;
};

// Enough targets that the slot table is not all in the first cache line.
constexpr int TargetCount = 1024;

std::vector<std::unique_ptr<Target>> MakeTargets() {
    std::vector<std::unique_ptr<Target>> targets;
    for (int i = 0; i < TargetCount; ++i) {
        targets.push_back(std::make_unique<Target>());
    }
    return targets;
}

// What a handle read is measured against: one field read through a plain pointer, per target.
void BM_HandlePlainPointerRead(benchmark::State& state) {
    const auto targets = MakeTargets();
    std::vector<Target*> links;
    for (const auto& target : targets) {
        links.push_back(target.get());
    }
    for (auto _ : state) {
        int sum = 0;
        for (const Target* link : links) {
            if (link != nullptr) {
                sum += link->value;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * TargetCount);
}
BENCHMARK(BM_HandlePlainPointerRead);

// The same read through a handle, which looks its slot up and checks the generation first.
void BM_HandleGet(benchmark::State& state) {
    const auto targets = MakeTargets();
    std::vector<engine::Handle<Target>> links;
    for (const auto& target : targets) {
        links.push_back(target.get());
    }
    for (auto _ : state) {
        int sum = 0;
        for (const engine::Handle<Target>& link : links) {
            if (const Target* target = link.Get()) {
                sum += target->value;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * TargetCount);
}
BENCHMARK(BM_HandleGet);

} // namespace
