#pragma once

#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/render/RenderSystem.h"

namespace bench_support {

// Draws the session's current frame off screen, as a screenshot does, once per iteration. The
// first frame loads the pictures and is not measured.
inline void DrawOffscreen(benchmark::State& state, app::GameSession& session) {
    auto* render = session.GetApplication().GetSystem<engine::RenderSystem>();
    std::string error;
    engine::Renderer* offscreen = render->GetOffscreen(error);
    if (offscreen == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    render->DrawFrame(*offscreen);
    for (auto _ : state) {
        render->DrawFrame(*offscreen);
    }
}

} // namespace bench_support
