/*
 * Turns JSON screen files into trees of interface objects, and applies edited files to trees that
 * are already open. A file is read, its includes are expanded and its placeholders filled, and the
 * finished document is cached together with its faults. Building walks that document and creates
 * an object per node, while a reload walks it beside the existing objects and matches them by
 * name. Both walks pass each node through ApplyNode, which sets the rectangle and runs the
 * registered readers, and both resolve the collected links at the end. A reader has to be
 * registered before a build meets its key, or the key is reported as unknown.
 */
#include "engine/ui/ScreenLoader.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenInstance.h"
#include "engine/ui/ScreenReport.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// Keys a node may hold without a registered reader. "include" and "params" are not among them
// because ExpandIncludes drops both from the node it expands, so "params" on a node without
// "include" ends up reported as unknown.
constexpr const char* ReservedKeys[] = {"name", "tag", "active", "rect", "children"};

bool IsReserved(std::string_view key) {
    for (const char* reserved : ReservedKeys) {
        if (key == reserved) {
            return true;
        }
    }
    return false;
}

std::string ChildPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

// The node's name, or nothing (reported) when the node is not an object with a name.
std::optional<std::string> NodeName(const nlohmann::json& node, ScreenReport& report,
                                    const std::string& path) {
    if (!node.is_object()) {
        report.Add(path, "an object is wanted here");
        return std::nullopt;
    }
    const auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) {
        report.Add(path, "an object without a \"name\"");
        return std::nullopt;
    }
    return name->get<std::string>();
}

// Null means there is nothing to walk: silently when the key is absent, with a fault when it is
// not a list. The pointer refers into the node and lives no longer than it does.
const nlohmann::json* Children(const nlohmann::json& node, ScreenReport& report, const std::string& path) {
    const auto children = node.find("children");
    if (children == node.end()) {
        return nullptr;
    }
    if (!children->is_array()) {
        report.Add(path, "\"children\": wants a list of objects");
        return nullptr;
    }
    return &*children;
}

// A text that is exactly "{param}" becomes the param's value, of whatever type; a param inside a
// longer text is written into it.
void Substitute(nlohmann::json& value, const std::map<std::string, nlohmann::json>& params) {
    if (value.is_string()) {
        if (value.get_ref<const std::string&>().find('{') == std::string::npos) {
            return; // no placeholder in it
        }
        std::string text = value.get<std::string>();
        // Params are tried in key order on the text as changed so far, so a value written in by
        // one can hold the placeholder of a later one: with a = "{b}" and b = "x", "{a}!" becomes
        // "{b}!" and then "x!".
        for (const auto& [key, param] : params) {
            const std::string placeholder = "{" + key + "}";
            if (text == placeholder) {
                value = param;
                return;
            }
            // A param that is not a string goes in as its JSON text, so 3 gives "3" and true gives
            // "true".
            const std::string replacement = param.is_string() ? param.get<std::string>() : param.dump();
            // The search goes on behind the inserted text; otherwise a value that contains its own
            // placeholder would be replaced for ever.
            for (std::size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + replacement.size())) {
                text.replace(at, placeholder.size(), replacement);
            }
        }
        value = text;
    } else if (value.is_structured()) {
        // Iterating over an object yields its values, so placeholders in keys are left alone.
        for (nlohmann::json& item : value) {
            Substitute(item, params);
        }
    }
}

// Compares ranges directly because std::isalpha depends on the locale and is undefined for
// negative char values, which the bytes of UTF-8 text can be.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

// The name of the first "{param}" in a text: a letter, then letters and digits, in braces.
std::optional<std::string> FirstPlaceholder(const std::string& text) {
    // A brace that opens no valid name is skipped and the search resumes just behind it: "{0} of
    // {total}" passes over "{0}" and gives "total".
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        if (end >= text.size() || !IsAsciiLetter(text[end])) {
            continue;
        }
        while (end < text.size() && IsAsciiLetterOrDigit(text[end])) {
            ++end;
        }
        if (end < text.size() && text[end] == '}') {
            return text.substr(open + 1, end - open - 1);
        }
    }
    return std::nullopt;
}

// A "{param}" that no param filled, anywhere in the value.
std::optional<std::string> UnfilledParam(const nlohmann::json& value) {
    if (value.is_string()) {
        return FirstPlaceholder(value.get_ref<const std::string&>());
    }
    // Goes depth first and stops at the first hit, so one missing param is named at a time.
    if (value.is_structured()) {
        for (const nlohmann::json& item : value) {
            if (auto unfilled = UnfilledParam(item)) {
                return unfilled;
            }
        }
    }
    return std::nullopt;
}

} // namespace

ScreenLoader::ScreenLoader(Application& app)
    : _app(app) {}

// Keys are not checked for duplicates: registering one twice keeps both readers, and both run on
// each node that has the key.
void ScreenLoader::RegisterComponent(std::string key, ComponentReader reader) {
    _readers.push_back({std::move(key), std::move(reader)});
}

void ScreenLoader::SetColour(std::string name, Color colour) {
    _colours[std::move(name)] = colour;
}

std::filesystem::path ScreenLoader::PathOf(const std::string& file) {
    return Application::AssetPath(std::filesystem::path("screens") / file);
}

// While an include is read, the report is still that of the outer file, so the fault line opens
// with the outer file's name.
std::optional<nlohmann::json> ScreenLoader::ReadFile(const std::string& file, ScreenReport& report) const {
    std::string fault;
    std::optional<nlohmann::json> document = JsonFile::Read(PathOf(file), fault);
    if (!document) {
        report.Add("", fault);
    }
    return document;
}

std::optional<nlohmann::json> ScreenLoader::ReadDocument(const std::string& file,
                                                         ScreenReport& report) const {
    std::optional<nlohmann::json> document = ReadFile(file, report);
    if (!document) {
        return std::nullopt;
    }
    const std::optional<std::string> name = NodeName(*document, report, "");
    if (!name || !ExpandIncludes(*document, report, *name, 0)) {
        return std::nullopt;
    }
    // Checked only once the whole document is expanded, because a placeholder left over by an
    // inner include may still be filled by the params of the outer one. The fault does not reject
    // the document; the placeholder stays in its text.
    if (const auto unfilled = UnfilledParam(*document)) {
        report.Add("", "no param \"" + *unfilled + "\" given to an included file");
    }
    return document;
}

// Puts each included file in the place of the node that names it: the node's own keys win.
bool ScreenLoader::ExpandIncludes(nlohmann::json& node, ScreenReport& report, const std::string& path,
                                  int depth) const {
    // False tells the caller to discard the node. A failing child does not make its parent fail,
    // but a failing include on the node itself does.
    if (!node.is_object()) {
        return false;
    }
    if (const auto include = node.find("include"); include != node.end()) {
        if (!include->is_string()) {
            report.Add(path, "\"include\": wants a file name");
            return false;
        }
        // Depth counts files within files, not levels of the tree. With a limit of 8, includes at
        // depths 0 to 7 are read and a ninth nested one is reported, which ends a file that
        // includes itself.
        if (depth >= MaxIncludeDepth) {
            report.Add(path, "\"include\": files include each other too deeply");
            return false;
        }
        // The included file's own includes are expanded before this node's params are filled in. A
        // nested node named "{name}Label" therefore passes that text down first, and the outer
        // "{name}" fills it afterwards. It also means that a nested include's file name is used
        // before any outer param could reach it.
        std::optional<nlohmann::json> included = ReadFile(include->get<std::string>(), report);
        if (!included || !NodeName(*included, report, path) ||
            !ExpandIncludes(*included, report, path, depth + 1)) {
            return false;
        }
        // "{name}" is set first so that an explicit "name" in "params" can override it.
        std::map<std::string, nlohmann::json> params{{"name", node.value("name", "")}};
        if (const auto given = node.find("params"); given != node.end()) {
            if (!given->is_object()) {
                report.Add(path, "\"params\": wants an object");
                return false;
            }
            for (const auto& [key, value] : given->items()) {
                params[key] = value;
            }
        }
        // Has to come before the merge: the params are meant for the file's texts, and the keys
        // that this node adds below are not searched for them.
        Substitute(*included, params);
        // Keys are replaced whole, not merged field by field: a node whose "rect" holds just
        // "size" loses the file's anchor and position. Only two lists of children are joined.
        for (const auto& [key, value] : node.items()) {
            if (key == "children" && included->contains("children") && value.is_array()) {
                // The node's own children come after the included file's.
                for (const nlohmann::json& child : value) {
                    (*included)["children"].push_back(child);
                }
            } else if (key != "include" && key != "params") {
                (*included)[key] = value;
            }
        }
        // Destroys the old node's contents, so the iterators taken from it above must not be used
        // past this point. The children walked below are those of the merged node.
        node = std::move(*included);
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (nlohmann::json& child : *children) {
            // A child without a name is reported when the tree is built.
            const bool named = child.is_object() && child.contains("name") && child["name"].is_string();
            // Children keep the same depth, since they sit in the same file as this node.
            if (named &&
                !ExpandIncludes(child, report, ChildPath(path, child["name"].get<std::string>()), depth)) {
                // Null keeps the child's place in the list and spares its siblings; BuildNode
                // later reports it as not being an object and goes on.
                child = nullptr;
            }
        }
    }
    return true;
}

ScreenFields::Context ScreenLoader::MakeContext(ScreenReport& report, std::vector<ScreenFields::Link>& links,
                                                bool reload) const {
    return ScreenFields::Context{report, _colours, links, reload};
}

// A failed read is cached as well, with no document, so a missing or broken file is not tried
// again until ReloadOpenScreens empties the cache. The returned pointer refers into the map, where
// later insertions do not move it, but that same clearing ends its life.
const nlohmann::json* ScreenLoader::CachedDocument(const std::string& file, ScreenReport& report) {
    auto found = _documents.find(file);
    if (found == _documents.end()) {
        ScreenReport reading(file);
        // Braced initialisers are evaluated from left to right, so the document is read before the
        // faults it caused are copied.
        Cached cached{ReadDocument(file, reading), reading.GetFaults()};
        found = _documents.emplace(file, std::move(cached)).first;
    }
    report.AddWritten(found->second.faults);
    return found->second.document ? &*found->second.document : nullptr;
}

// Logs the faults in either case, also when the document could not be used and the result is null.
GameObject* ScreenLoader::Build(SceneManager& scenes, const std::string& file, Transform* parent) {
    ScreenReport report(file);
    GameObject* root = Build(scenes, file, parent, report);
    report.WriteTo(_app.GetLog());
    return root;
}

GameObject* ScreenLoader::Build(SceneManager& scenes, const std::string& file, Transform* parent,
                                ScreenReport& report) {
    const nlohmann::json* document = CachedDocument(file, report);
    if (document == nullptr) {
        return nullptr;
    }
    std::vector<ScreenFields::Link> links;
    ScreenFields::Context context = MakeContext(report, links, false);
    GameObject& root = BuildNode(scenes, *document, parent, context, document->at("name").get<std::string>());
    root.AddComponent<ScreenInstance>().file = file;
    // A link may name an object that comes later in the file than the one asking, so the lookup
    // waits until the whole tree stands.
    MakeLinks(root, context);
    return &root;
}

// Expects a node whose name has been checked, since at() throws without one: ReadDocument does so
// for the root, and NodeName for each child below. The object gets its own settings before its
// children are created.
GameObject& ScreenLoader::BuildNode(SceneManager& scenes, const nlohmann::json& node, Transform* parent,
                                    ScreenFields::Context& context, const std::string& path) {
    RectTransform& rect = UiFactory::CreateUiObject(scenes, node.at("name").get<std::string>(), parent);
    GameObject& object = rect.GetGameObject();
    ApplyNode(object, node, context, path);
    if (const nlohmann::json* children = Children(node, context.report, path)) {
        for (const nlohmann::json& child : *children) {
            if (const std::optional<std::string> name = NodeName(child, context.report, path)) {
                BuildNode(scenes, child, &object.GetTransform(), context, ChildPath(path, *name));
            }
        }
    }
    return object;
}

// Everything but the children: the tag, the rectangle, the components, and (when first built)
// whether it is active.
void ScreenLoader::ApplyNode(GameObject& object, const nlohmann::json& node, ScreenFields::Context& context,
                             const std::string& path) {
    ScreenFields fields(node, context, path);
    if (const auto tag = fields.String("tag")) {
        object.SetTag(*tag);
    }
    const std::optional<bool> active = fields.Bool("active");
    // On a reload the file's value is not applied, so a panel opened or closed during play stays
    // that way.
    if (active && !context.reload) {
        object.SetActive(*active);
    }
    fields.String("name");
    // The rectangle is set before the components, so readers see the layout the file asks for.
    ApplyRect(object, node, context, path);
    ApplyComponents(object, node, context, path);
    // A component's keys are read through fields of their own in ApplyComponents, so the node's
    // keys are compared here with the reserved names and the registered readers.
    for (const auto& [key, value] : node.items()) {
        const bool known =
            IsReserved(key) || std::any_of(_readers.begin(), _readers.end(),
                                           [&](const Reader& reader) { return reader.key == key; });
        if (!known) {
            context.report.Add(path, "unknown key \"" + key + "\"");
        }
    }
}

void ScreenLoader::ApplyRect(GameObject& object, const nlohmann::json& node, ScreenFields::Context& context,
                             const std::string& path) {
    const auto found = node.find("rect");
    if (found == node.end()) {
        return;
    }
    const std::string rectPath = path + " rect";
    if (!found->is_object()) {
        context.report.Add(path, "\"rect\": wants an object");
        return;
    }
    ScreenFields fields(*found, context, rectPath);
    RectTransform& rect = GetOrAdd<RectTransform>(object);
    // With "stretch" given, the anchor, pivot, position and size keys are not read at all.
    if (const auto margins = fields.Vec4("stretch")) {
        rect.Stretch(margins->x, margins->y, margins->z, margins->w);
    } else {
        // "anchor" is the shared fallback for both anchor corners and the pivot: (0, 1) alone sets
        // all three to (0, 1), and adding "pivot" changes just the pivot. Without any of them
        // everything is centred. Defaults apply on a reload too, so deleting "size" from the file
        // gives 100 by 100, not the previous size.
        const std::optional<glm::vec2> anchor = fields.Point("anchor");
        const glm::vec2 anchorMin = fields.Point("anchorMin").value_or(anchor.value_or(glm::vec2(0.5f)));
        const glm::vec2 anchorMax = fields.Point("anchorMax").value_or(anchor.value_or(glm::vec2(0.5f)));
        const glm::vec2 pivot = fields.Point("pivot").value_or(anchor.value_or(glm::vec2(0.5f)));
        const glm::vec2 position = fields.Vec2("position").value_or(glm::vec2(0.0f));
        const glm::vec2 size = fields.Vec2("size").value_or(glm::vec2(100.0f));
        rect.Place(anchorMin, anchorMax, pivot, position, size);
    }
    fields.ReportUnread();
}

void ScreenLoader::ApplyComponents(GameObject& object, const nlohmann::json& node,
                                   ScreenFields::Context& context, const std::string& path) {
    for (const Reader& reader : _readers) {
        const auto found = node.find(reader.key);
        if (found == node.end()) {
            continue;
        }
        if (!found->is_object()) {
            context.report.Add(path, "\"" + reader.key + "\": wants an object");
            continue;
        }
        ScreenFields fields(*found, context, path + " " + reader.key);
        // Runs at build and again at each reload on the same object, so a reader has to cope with
        // a component that is already there; GetOrAdd serves that purpose.
        reader.read(object, fields);
        fields.ReportUnread();
    }
}

// Targets are searched for from this tree's root only, so a link cannot reach into another screen.
// A missing target is reported under the object that asked for it, and the other links are still
// made.
void ScreenLoader::MakeLinks(GameObject& root, ScreenFields::Context& context) {
    for (ScreenFields::Link& link : context.links) {
        if (GameObject* target = FindInScreen(root, link.target)) {
            link.use(*target);
        } else {
            context.report.Add(link.from, "no object \"" + link.target + "\" in the screen");
        }
    }
    context.links.clear();
}

// "Menu/Play/Label" looks for "Menu" at or below the root, then hands "Play/Label" to FindChild.
// There is no second try: if the "Menu" found lacks that child, the result is null even when
// another "Menu" has it.
GameObject* ScreenLoader::FindInScreen(GameObject& root, std::string_view name) {
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    GameObject* found = root.GetName() == first ? &root : root.FindDescendant(first);
    if (found == nullptr || slash == std::string_view::npos) {
        return found;
    }
    return found->FindChild(name.substr(slash + 1));
}

// Looks from the file towards the objects only: each named child in the file needs a matching
// object. Extra objects, such as those added at run time or since deleted from the file, do not
// count as a change.
bool ScreenLoader::SameShape(const GameObject& object, const nlohmann::json& node) const {
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) {
        return true;
    }
    for (const nlohmann::json& child : *children) {
        if (!child.is_object() || !child.contains("name")) {
            continue;
        }
        const GameObject* match = object.FindChild(child["name"].get<std::string>());
        if (match == nullptr || !SameShape(*match, child)) {
            return false;
        }
    }
    return true;
}

void ScreenLoader::ReloadOpenScreens() {
    // Ends the life of each document pointer handed out by CachedDocument, so none may be held
    // across a reload.
    _documents.clear();
    // The screens are gathered before any is changed, so a reader or link that adds objects cannot
    // disturb the walk over the scene's list.
    std::vector<ScreenInstance*> open;
    SceneManager& scenes = _app.GetSceneManager();
    for (const Scene* scene : scenes.LoadedScenes()) {
        for (const auto& object : scene->GetObjects()) {
            if (auto* instance = object->GetComponent<ScreenInstance>();
                instance != nullptr && !object->IsDestroyed()) {
                open.push_back(instance);
            }
        }
    }
    for (ScreenInstance* instance : open) {
        ScreenReport report(instance->file);
        const nlohmann::json* document = CachedDocument(instance->file, report);
        GameObject& root = instance->GetGameObject();
        if (document && !SameShape(root, *document)) {
            _app.GetLog().Write("[screens] " + instance->file +
                                ": its objects changed; the scene loads again");
            // The reload ends here without visiting the remaining screens or writing this report.
            // The file's faults stay in the cache and go into the report of its next build.
            scenes.LoadScene(scenes.GetActiveSceneName());
            return;
        }
        // When the file cannot be read, the open tree stays as it was and only the faults are
        // logged.
        if (document) {
            ReloadTree(root, *document, report);
        }
        report.WriteTo(_app.GetLog());
    }
    _app.GetLog().Write("[screens] reloaded " + std::to_string(open.size()) + " open screens");
}

void ScreenLoader::ReloadTree(GameObject& root, const nlohmann::json& document, ScreenReport& report) {
    std::vector<ScreenFields::Link> links;
    ScreenFields::Context context = MakeContext(report, links, true);
    ReapplyNode(root, document, context, root.GetName());
    MakeLinks(root, context);
}

// Matches children by name, so their order in the file does not matter. A component, tag or
// rectangle whose key was removed from the file is not visited and keeps its last values.
void ScreenLoader::ReapplyNode(GameObject& object, const nlohmann::json& node, ScreenFields::Context& context,
                               const std::string& path) {
    ApplyNode(object, node, context, path);
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) {
        return;
    }
    for (const nlohmann::json& child : *children) {
        if (!child.is_object() || !child.contains("name")) {
            continue;
        }
        const std::string name = child["name"].get<std::string>();
        if (GameObject* match = object.FindChild(name)) {
            ReapplyNode(*match, child, context, ChildPath(path, name));
        }
    }
}

// The key has no effect unless the "dev_mode" setting is on.
void ScreenLoader::BeginFrame() {
    if (_app.GetInput().WasReloadScreensPressed() && _app.GetSettings().GetBool("dev_mode")) {
        ReloadOpenScreens();
    }
}

} // namespace engine
