#include "app/UiCommands.h"

#include "app/HeadlessDriver.h"
#include "app/ObjectFinder.h"
#include "app/ScreenBounds.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using Arguments = HeadlessDriver::Arguments;
using Answer = std::optional<std::string>;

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

ObjectFinder Finder(HeadlessDriver& driver) {
    return ObjectFinder(driver.GetSession().GetApplication().GetSceneManager());
}

Answer Click(HeadlessDriver& driver, const Arguments& a, std::ostream& out) {
    if (a.rest.empty()) {
        return "click wants an object name";
    }
    const ObjectFinder::Match match = Finder(driver).FindActive(a.rest);
    if (!match.error.empty()) {
        return match.error;
    }
    const std::optional<engine::Rect> rect =
        match.object != nullptr ? ScreenBounds::OfUiObject(*match.object) : std::nullopt;
    if (!rect) {
        return "no active UI object " + a.rest;
    }
    const glm::vec2 centre = rect->Center();
    driver.RunFrame([&](engine::Input& input) { input.FeedPointerDown(centre); });
    driver.RunFrame([&](engine::Input& input) { input.FeedPointerUp(centre); });
    out << "ok\n";
    return std::nullopt;
}

Answer ReadText(HeadlessDriver& driver, const Arguments& a, std::ostream& out) {
    if (a.rest.empty()) {
        return "text wants a label name";
    }
    const ObjectFinder::Match match = Finder(driver).FindActiveFirst(a.rest);
    if (!match.error.empty()) {
        return match.error;
    }
    const auto* label = match.object != nullptr ? match.object->GetComponent<engine::Text>() : nullptr;
    if (label == nullptr) {
        return "no label " + a.rest;
    }
    out << Escaped(label->GetText()) << '\n';
    return std::nullopt;
}

Answer Screenshot(HeadlessDriver& driver, const Arguments& a) {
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
}

} // namespace

void RegisterUiCommands(HeadlessDriver& driver) {
    driver.Register("click",
                    [&driver](const Arguments& a, std::ostream& out) { return Click(driver, a, out); });
    driver.Register("text",
                    [&driver](const Arguments& a, std::ostream& out) { return ReadText(driver, a, out); });
    driver.Register("screenshot",
                    [&driver](const Arguments& a, std::ostream&) { return Screenshot(driver, a); });
}

} // namespace app
