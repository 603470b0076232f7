// OffscreenRenderer: the process's 1280 × 720 offscreen context and a renderer on it, for drawn benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/sdl/GlContext.h"
#include "backends/sdl/render/GlRenderer.h"
#include "engine/World.h"

namespace prowl {

/// Installs a renderer on the shared offscreen context into `world` and returns the context;
/// null, with the benchmark skipped and the reason given, where none can be made.
inline GlContext* InstallOffscreenRenderer(benchmark::State& state, World& world, const RendererSettings& settings = {}) {
    std::string error;
    static std::unique_ptr<GlContext> context = CreateOffscreenContext(1280, 720, error);
    if (!context) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return nullptr;
    }
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(world, *context, settings, error);
    if (!renderer || !renderer->PrecompileShaders(error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    world.InstallService(std::move(renderer));
    return context.get();
}

}  // namespace prowl
