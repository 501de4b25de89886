/*
 * Translates the fields of a screen description into UI components, with one reader per component
 * type. RegisterUiComponentReaders ties the readers to their type names; a reader then gets or
 * adds its component and copies over the fields that have a value, leaving the other members as
 * they were. References to other objects go through link callbacks that receive the target object.
 * The same readers serve a reload, where state that may have changed at run time, and lists that
 * would grow, are left alone.
 */
#include "engine/ui/UiComponentReaders.h"

#include "engine/anim/Animator.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SwipePager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Shared by labels and layout groups, so both accept the same nine words. An empty result means
// the caller keeps its present alignment.
std::optional<Alignment> ReadAlignment(ScreenFields& fields, std::string_view key) {
    return fields.Choice<Alignment>(key, {{"upperLeft", Alignment::UpperLeft},
                                          {"upperCenter", Alignment::UpperCenter},
                                          {"upperRight", Alignment::UpperRight},
                                          {"middleLeft", Alignment::MiddleLeft},
                                          {"middleCenter", Alignment::MiddleCenter},
                                          {"middleRight", Alignment::MiddleRight},
                                          {"lowerLeft", Alignment::LowerLeft},
                                          {"lowerCenter", Alignment::LowerCenter},
                                          {"lowerRight", Alignment::LowerRight}});
}

// The fields that images and labels have in common. Without raycastTarget the component's own
// default stands, which for Text is false.
void ReadGraphic(Graphic& graphic, ScreenFields& fields) {
    if (const auto colour = fields.Colour("color")) {
        graphic.color = *colour;
    }
    if (const auto raycastTarget = fields.Bool("raycastTarget")) {
        graphic.raycastTarget = *raycastTarget;
    }
}

void ReadSelectable(Selectable& selectable, ScreenFields& fields) {
    if (const auto interactable = fields.Bool("interactable")) {
        // Goes through the setter so that a reload also clears a press and updates the tint. On a
        // component that has no target graphic yet only the flag is stored, and Selectable::Awake
        // applies the tint.
        selectable.SetInteractable(*interactable);
    }
}

void ReadCanvas(GameObject& object, ScreenFields& fields) {
    Canvas& canvas = ScreenLoader::GetOrAdd<Canvas>(object);
    // The canvas rectangle is set to the fixed reference size on every read, so sizes and
    // positions below it are in reference units and not in screen pixels.
    ScreenLoader::GetOrAdd<RectTransform>(object).Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                                        {0.0f, 0.0f},
                                                        {Canvas::ReferenceWidth, Canvas::ReferenceHeight});
    if (const auto order = fields.Int("sortingOrder")) {
        canvas.sortingOrder = *order;
    }
}

// Fills an image from its sprite, drawing type and fill settings. The fill fields are read
// whatever the type is, so their order in the description and the chosen type do not matter here.
void ReadImage(GameObject& object, ScreenFields& fields) {
    Image& image = ScreenLoader::GetOrAdd<Image>(object);
    ReadGraphic(image, fields);
    if (const auto sprite = fields.String("sprite")) {
        image.sprite = *sprite;
    }
    if (const auto type = fields.Choice<Image::Type>("type", {{"simple", Image::Type::Simple},
                                                              {"sliced", Image::Type::Sliced},
                                                              {"filled", Image::Type::Filled}})) {
        image.type = *type;
    }
    if (const auto border = fields.Vec4("border")) {
        image.sliceBorder = *border;
    }
    if (const auto preserveAspect = fields.Bool("preserveAspect")) {
        image.preserveAspect = *preserveAspect;
    }
    if (const auto method = fields.Choice<FillMethod>("fillMethod", {{"horizontal", FillMethod::Horizontal},
                                                                     {"vertical", FillMethod::Vertical},
                                                                     {"radial360", FillMethod::Radial360}})) {
        image.fillMethod = *method;
    }
    if (const auto origin = fields.Int("fillOrigin")) {
        image.fillOrigin = *origin;
    }
    if (const auto clockwise = fields.Bool("fillClockwise")) {
        image.fillClockwise = *clockwise;
    }
    if (const auto amount = fields.Float("fillAmount")) {
        // The amount goes through its setter, unlike the plain members above.
        image.SetFillAmount(*amount);
    }
}

void ReadLabel(GameObject& object, ScreenFields& fields) {
    Text& label = ScreenLoader::GetOrAdd<Text>(object);
    ReadGraphic(label, fields);
    // The game changes many texts as it runs: a reload keeps them.
    if (const auto text = fields.String("text"); text && !fields.IsReload()) {
        label.SetText(*text);
    }
    if (const auto font = fields.String("font")) {
        // Read before bold, which uses the same setter and therefore has the last word.
        label.SetFont(*font);
    }
    // True replaces any font named above with the bold family; false changes nothing, so it does
    // not turn a bold font back into a regular one.
    if (const auto bold = fields.Bool("bold"); bold && *bold) {
        label.SetFont(FontLibrary::BoldFamily);
    }
    if (const auto size = fields.Int("size")) {
        label.SetFontSize(*size);
    }
    if (const auto autoSize = fields.Vec2("autoSize")) {
        // The pair is the smallest and largest size, cut to whole numbers: 12.8 and 30 give 12 to
        // 30. Leaving the field out does not switch auto-size off on a reload.
        label.SetAutoSize(true, static_cast<int>(autoSize->x), static_cast<int>(autoSize->y));
    }
    if (const auto wrap = fields.Bool("wrap")) {
        label.SetWrap(*wrap);
    }
    if (const auto alignment = ReadAlignment(fields, "align")) {
        label.SetAlignment(*alignment);
    }
    if (const auto spacing = fields.Float("lineSpacing")) {
        label.SetLineSpacing(*spacing);
    }
}

// Sets up a button on top of the fields it shares with the other selectables.
void ReadButton(GameObject& object, ScreenFields& fields) {
    Button& button = ScreenLoader::GetOrAdd<Button>(object);
    ReadSelectable(button, fields);
    if (const auto back = fields.Bool("back")) {
        button.isBackButton = *back;
    }
    // A linked target wins over the object's own graphic, because Selectable::Awake searches only
    // while targetGraphic is null. The callback holds a reference to the button, so the button
    // must still exist when the link is resolved.
    fields.LinkTo("target",
                  [&button](GameObject& target) { button.targetGraphic = target.GetComponent<Graphic>(); });
}

void ReadToggle(GameObject& object, ScreenFields& fields) {
    Toggle& toggle = ScreenLoader::GetOrAdd<Toggle>(object);
    ReadSelectable(toggle, fields);
    // Only the first load sets the value, so a reload keeps what the user has chosen. It is set
    // silently, as a starting state is not a change that listeners should react to.
    if (const auto isOn = fields.Bool("isOn"); isOn && !fields.IsReload()) {
        toggle.SetIsOnWithoutNotify(*isOn);
    }
    fields.LinkTo("on", [&toggle](GameObject& target) { toggle.graphic = &target; });
    fields.LinkTo("off", [&toggle](GameObject& target) { toggle.offGraphic = &target; });
    // Setting the same group again on a reload is harmless to the list: SetGroup unregisters the
    // toggle before registering it, so it appears once, though now at the end. Joining switches no
    // other toggle off, so at most one toggle of a group should start on.
    fields.LinkTo("group", [&toggle](GameObject& target) {
        if (auto* group = target.GetComponent<ToggleGroup>()) {
            toggle.SetGroup(group);
        }
    });
}

// Reads only the group's rule. The members are not listed here; they join through the "group" link
// of their own toggle.
void ReadToggleGroup(GameObject& object, ScreenFields& fields) {
    ToggleGroup& group = ScreenLoader::GetOrAdd<ToggleGroup>(object);
    if (const auto allowSwitchOff = fields.Bool("allowSwitchOff")) {
        group.allowSwitchOff = *allowSwitchOff;
    }
}

// The fields common to the three layout readers. They call it last, after writing their own
// members.
void ReadLayout(LayoutGroup& layout, ScreenFields& fields) {
    if (const auto padding = fields.Vec4("padding")) {
        layout.padding = {padding->x, padding->y, padding->z, padding->w};
    }
    if (const auto alignment = ReadAlignment(fields, "align")) {
        layout.childAlignment = *alignment;
    }
    if (const auto fit = fields.Bool("fitContent")) {
        layout.fitContent = *fit;
    }
    // The members are written directly, so the layout has to be told that its children need
    // arranging again. A reader that wrote spacing or cell size after this call would depend on
    // something else marking it.
    layout.MarkDirty();
}

void ReadHorizontalLayout(GameObject& object, ScreenFields& fields) {
    auto& layout = ScreenLoader::GetOrAdd<HorizontalLayoutGroup>(object);
    if (const auto spacing = fields.Float("spacing")) {
        // A single number, used along the row: 8 becomes {8, 0}.
        layout.spacing = {*spacing, 0.0f};
    }
    ReadLayout(layout, fields);
}

void ReadVerticalLayout(GameObject& object, ScreenFields& fields) {
    auto& layout = ScreenLoader::GetOrAdd<VerticalLayoutGroup>(object);
    if (const auto spacing = fields.Float("spacing")) {
        // Here the number goes to the other axis: 8 becomes {0, 8}.
        layout.spacing = {0.0f, *spacing};
    }
    ReadLayout(layout, fields);
}

// Unlike the row and column readers, this one takes spacing as a pair, one value for each axis.
void ReadGridLayout(GameObject& object, ScreenFields& fields) {
    auto& layout = ScreenLoader::GetOrAdd<GridLayoutGroup>(object);
    if (const auto spacing = fields.Vec2("spacing")) {
        layout.spacing = *spacing;
    }
    if (const auto cellSize = fields.Vec2("cellSize")) {
        layout.cellSize = *cellSize;
    }
    if (const auto columns = fields.Int("columns")) {
        layout.columns = *columns;
    }
    ReadLayout(layout, fields);
}

void ReadPager(GameObject& object, ScreenFields& fields) {
    SwipePager& pager = ScreenLoader::GetOrAdd<SwipePager>(object);
    if (const auto threshold = fields.Float("swipeThreshold")) {
        pager.swipeThreshold = *threshold;
    }
    if (const auto speed = fields.Float("snapSpeed")) {
        pager.snapSpeed = *speed;
    }
    // A target without a RectTransform gives null, which the pager treats as having no pages.
    fields.LinkTo("content",
                  [&pager](GameObject& target) { pager.content = target.GetComponent<RectTransform>(); });
    // The callback appends, so linking again on a reload would turn three toggles into six, and
    // the extra ones would stand for pages 3 to 5.
    if (!fields.IsReload()) {
        fields.LinkEach("pageToggles", [&pager](GameObject& target) {
            // A toggle's place in the list is its page number. A target without a Toggle is
            // skipped and the later ones move up: if the second of three has none, the third
            // stands for page 1.
            if (auto* toggle = target.GetComponent<Toggle>()) {
                pager.pageToggles.push_back(toggle);
            }
        });
    } else {
        // The field is read and its value dropped; the toggles linked at the first load, with the
        // listeners that SwipePager::Start added, stay in use.
        fields.Strings("pageToggles");
    }
}

// Copies the scrolling switches and rates, then links the two rectangles the view works with. A
// reload overwrites these members but does not set a scroll position here.
void ReadScrollView(GameObject& object, ScreenFields& fields) {
    ScrollRect& scroll = ScreenLoader::GetOrAdd<ScrollRect>(object);
    if (const auto horizontal = fields.Bool("horizontal")) {
        scroll.horizontal = *horizontal;
    }
    if (const auto vertical = fields.Bool("vertical")) {
        scroll.vertical = *vertical;
    }
    if (const auto inertia = fields.Bool("inertia")) {
        scroll.inertia = *inertia;
    }
    if (const auto rate = fields.Float("decelerationRate")) {
        scroll.decelerationRate = *rate;
    }
    if (const auto sensitivity = fields.Float("scrollSensitivity")) {
        scroll.scrollSensitivity = *sensitivity;
    }
    // Content and viewport are separate objects found by link; what is stored is their
    // RectTransform, not the object.
    fields.LinkTo("content",
                  [&scroll](GameObject& target) { scroll.content = target.GetComponent<RectTransform>(); });
    fields.LinkTo("viewport",
                  [&scroll](GameObject& target) { scroll.viewport = target.GetComponent<RectTransform>(); });
}

void ReadDropdown(GameObject& object, ScreenFields& fields) {
    Dropdown& dropdown = ScreenLoader::GetOrAdd<Dropdown>(object);
    ReadSelectable(dropdown, fields);
    if (const auto options = fields.Strings("options")) {
        // The whole list is replaced, so a reload with fewer options leaves no old ones behind.
        dropdown.options = *options;
    }
    if (const auto sprite = fields.String("listSprite")) {
        dropdown.listSprite = *sprite;
    }
    if (const auto sprite = fields.String("itemSprite")) {
        dropdown.itemSprite = *sprite;
    }
    if (const auto height = fields.Float("itemHeight")) {
        dropdown.itemHeight = *height;
    }
    if (const auto size = fields.Int("fontSize")) {
        dropdown.fontSize = *size;
    }
    if (const auto count = fields.Int("maxVisibleItems")) {
        dropdown.maxVisibleItems = *count;
    }
    // The caption is a Text on another object, so it is linked like the button's target; only its
    // component is kept.
    fields.LinkTo("caption",
                  [&dropdown](GameObject& target) { dropdown.captionText = target.GetComponent<Text>(); });
}

void ReadTextSizeGroup(GameObject& object, ScreenFields& fields) {
    TextSizeGroup& group = ScreenLoader::GetOrAdd<TextSizeGroup>(object);
    // Add does not look for duplicates, so linking again would give a label a second member in the
    // group. The field is read and dropped, and the members of the first load stay.
    if (fields.IsReload()) {
        fields.Strings("labels");
        return;
    }
    fields.LinkEach("labels", [&group](GameObject& target) {
        // Targets without a Text are skipped. Add copies the label's size range at this moment, so
        // the label's own size fields have to be read before the link is resolved.
        if (auto* label = target.GetComponent<Text>()) {
            group.Add(*label);
        }
    });
}

// A mask has no fields; having the component on the object is the whole setting.
void ReadMask(GameObject& object, ScreenFields&) {
    ScreenLoader::GetOrAdd<RectMask>(object);
}

void ReadAnimator(GameObject& object, ScreenFields& fields) {
    Animator& animator = ScreenLoader::GetOrAdd<Animator>(object);
    // The controller is loaded only the first time, so a reload does not load it again over an
    // animator already in use.
    if (const auto controller = fields.String("controller"); controller && !fields.IsReload()) {
        animator.LoadController(*controller);
    }
}

} // namespace

// The strings are the type names a screen description uses, so renaming one here breaks the
// screens that contain it. A new component type needs a reader above and a line here.
void RegisterUiComponentReaders(ScreenLoader& loader) {
    loader.RegisterComponent("canvas", ReadCanvas);
    loader.RegisterComponent("image", ReadImage);
    loader.RegisterComponent("label", ReadLabel);
    loader.RegisterComponent("mask", ReadMask);
    loader.RegisterComponent("textSizeGroup", ReadTextSizeGroup);
    loader.RegisterComponent("button", ReadButton);
    loader.RegisterComponent("toggleGroup", ReadToggleGroup);
    loader.RegisterComponent("toggle", ReadToggle);
    loader.RegisterComponent("horizontalLayout", ReadHorizontalLayout);
    loader.RegisterComponent("verticalLayout", ReadVerticalLayout);
    loader.RegisterComponent("gridLayout", ReadGridLayout);
    loader.RegisterComponent("scrollView", ReadScrollView);
    loader.RegisterComponent("pager", ReadPager);
    loader.RegisterComponent("dropdown", ReadDropdown);
    loader.RegisterComponent("animator", ReadAnimator);
}

} // namespace engine
