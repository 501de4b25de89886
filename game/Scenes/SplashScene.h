/*
 * Declares the builder that fills a SceneManager with the splash scene.
 */
#pragma once

namespace engine {
class SceneManager;
}

namespace game {

void BuildSplashScene(engine::SceneManager& scenes);

} // namespace game
