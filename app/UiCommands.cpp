/*
 * Lets a driver script press, read and measure what is on the screen. Each handler resolves its
 * argument against the session's current scenes, then acts through the driver's own frames, so
 * input reaches the game by the same route as any other frame's. Results go to the output stream
 * as whole lines, while a failure comes back as the returned text and an empty optional means
 * success. Name lookups can fail in two ways, with an error from the finder or with a null object,
 * and the handlers test the error first.
 */
#include "app/UiCommands.h"

#include <algorithm>
#include <cmath>

#include "app/HeadlessDriver.h"
#include "app/ObjectFinder.h"
#include "app/ScreenBounds.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using Arguments = HeadlessDriver::Arguments;
using Answer = std::optional<std::string>;

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        // Keeps a label on one output line: a line feed becomes a backslash and an n, and a
        // carriage return is dropped, so a Windows line ending also gives a single mark.
        if (c == '\n') {
            escaped += "\\n";
        } else if (c != '\r') {
            escaped += c;
        }
    }
    return escaped;
}

// "x y w h" in whole screen units, the corners rounded so that x + w is the right edge.
std::string Format(const engine::Rect& rect) {
    // Both edges are rounded first and the size is their difference. With x 0.4 and width 10.4 the
    // edges are 0 and 11, so the width prints as 11, where rounding it alone would give 10 and
    // miss the right edge.
    const long left = std::lround(rect.x);
    const long bottom = std::lround(rect.y);
    return std::to_string(left) + ' ' + std::to_string(bottom) + ' ' +
           std::to_string(std::lround(rect.Max().x) - left) + ' ' +
           std::to_string(std::lround(rect.Max().y) - bottom);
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
    // A missing object and one that is not shown on a canvas both end as an empty rectangle, so
    // they share one message.
    const std::optional<engine::Rect> rect =
        match.object != nullptr ? ScreenBounds::OfUiObject(*match.object) : std::nullopt;
    if (!rect) {
        return "no active UI object " + a.rest;
    }
    // Taken once, before any frame runs, so press and release land on the same point even if the
    // element moves in between.
    const glm::vec2 centre = rect->Center();
    // Press and release go into separate frames, so the game runs one whole frame with the pointer
    // down. The "ok" below means that both were fed, not that a button reacted.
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

Answer PrintRect(HeadlessDriver& driver, const Arguments& a, std::ostream& out) {
    if (a.rest.empty()) {
        return "rect wants an object name";
    }
    const ObjectFinder::Match match = Finder(driver).FindActive(a.rest);
    if (!match.error.empty()) {
        return match.error;
    }
    if (match.object == nullptr) {
        return "no active object " + a.rest;
    }
    std::optional<engine::Rect> rect = ScreenBounds::OfUiObject(*match.object);
    // The canvas is tried first. A world object has no canvas rectangle and falls through to the
    // camera, and so does a UI object whose canvas is disabled.
    if (!rect) {
        rect = ScreenBounds::OfWorldObject(driver.GetSession().GetApplication(), *match.object);
    }
    if (!rect) {
        return a.rest + " is neither on a shown canvas nor seen by the main camera";
    }
    out << Format(*rect) << '\n';
    return std::nullopt;
}

// A button's name, or its full path when other active objects share the name, so that every line
// is something `click` takes.
std::string ClickableName(const ObjectFinder& finder, const engine::GameObject& button) {
    // The button counts itself among the matches, so exactly one match means the name is unique.
    // Two active objects with the same name give 2, and a button among them is listed by its path.
    return finder.FindAll(button.GetName(), false).size() == 1 ? button.GetName()
                                                               : ObjectFinder::PathOf(button);
}

Answer ListButtons(HeadlessDriver& driver, std::ostream& out) {
    const ObjectFinder finder = Finder(driver);
    std::vector<std::string> names;
    for (const engine::Button* button : engine::EventSystem::ReachableButtons()) {
        names.push_back(ClickableName(finder, button->GetGameObject()));
    }
    // Sorted so that the listing does not depend on the order in which the event system returns
    // the buttons.
    std::ranges::sort(names);
    for (const std::string& name : names) {
        out << name << '\n';
    }
    return std::nullopt;
}

// The back key, fed for one frame as the window feeds Esc.
Answer PressBack(HeadlessDriver& driver) {
    driver.RunFrame([](engine::Input& input) { input.FeedBackButton(); });
    return std::nullopt;
}

Answer Screenshot(HeadlessDriver& driver, const Arguments& a) {
    if (a.rest.empty()) {
        return "screenshot wants a file name";
    }
    // No frame is run here: the picture is asked of the render system as the session stands, so a
    // script that wants later changes in it must run frames first.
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
    driver.Register("rect",
                    [&driver](const Arguments& a, std::ostream& out) { return PrintRect(driver, a, out); });
    // This command and "back" ignore their arguments, so extra words after them are not an error.
    driver.Register("buttons",
                    [&driver](const Arguments&, std::ostream& out) { return ListButtons(driver, out); });
    driver.Register("back", [&driver](const Arguments&, std::ostream&) { return PressBack(driver); });
    driver.Register("screenshot",
                    [&driver](const Arguments& a, std::ostream&) { return Screenshot(driver, a); });
}

} // namespace app
