#pragma once

namespace engine {

class Application;

// Adds the UI event system and the renderer (drawing the world, then the canvases) to the
// frame loop. Headless nothing is drawn until a screenshot is asked for.
void InstallPresentation(Application& app);

} // namespace engine
