#pragma once

namespace engine {

class ScreenLoader;

// Teaches the loader the engine's own interface components: "canvas", "image", "label",
// "button", "toggle", "toggleGroup", "horizontalLayout", "verticalLayout", "gridLayout",
// "pager", "scrollView", "dropdown", "mask", "textSizeGroup" and "animator".
void RegisterUiComponentReaders(ScreenLoader& loader);

} // namespace engine
