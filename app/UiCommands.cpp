#include "app/UiCommands.h"

#include <glm/vec4.hpp>

#include "app/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c != '\r') {
            escaped += c;
        }
    }
    return escaped;
}

// The centre of an active UI element on an enabled canvas, on the screen.
std::optional<glm::vec2> CentreOf(const engine::GameObject* object) {
    if (object == nullptr || !object->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = object->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    engine::LayoutGroup::RefreshAll();
    const glm::vec2 centre = rect->GetLocalRect().Center();
    return glm::vec2(rect->GetScreenMatrix() * glm::vec4(centre, 0.0f, 1.0f));
}

} // namespace

void RegisterUiCommands(HeadlessDriver& driver) {
    using Arguments = HeadlessDriver::Arguments;
    driver.Register("click", [&driver](const Arguments& a, std::ostream& out) -> std::optional<std::string> {
        if (a.rest.empty()) {
            return "click wants an object name";
        }
        const engine::GameObject* object =
            driver.GetSession().GetApplication().GetSceneManager().FindByName(a.rest);
        const std::optional<glm::vec2> centre = CentreOf(object);
        if (!centre) {
            return "no active UI object " + a.rest;
        }
        driver.RunFrame([&](engine::Input& input) { input.FeedPointerDown(*centre); });
        driver.RunFrame([&](engine::Input& input) { input.FeedPointerUp(*centre); });
        out << "ok\n";
        return std::nullopt;
    });
    driver.Register("text", [&driver](const Arguments& a, std::ostream& out) -> std::optional<std::string> {
        if (a.rest.empty()) {
            return "text wants a label name";
        }
        const engine::GameObject* object =
            driver.GetSession().GetApplication().GetSceneManager().FindByName(a.rest, true);
        const auto* label = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        if (label == nullptr) {
            return "no label " + a.rest;
        }
        out << Escaped(label->GetText()) << '\n';
        return std::nullopt;
    });
    driver.Register("screenshot", [&driver](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        if (a.rest.empty()) {
            return "screenshot wants a file name";
        }
        auto* render = driver.GetSession().GetApplication().GetSystem<engine::RenderSystem>();
        if (render == nullptr) {
            return "no renderer in this session";
        }
        std::string error;
        if (!render->Screenshot(a.rest, error)) {
            return "screenshot failed: " + error;
        }
        return std::nullopt;
    });
}

} // namespace app
