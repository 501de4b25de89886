/*
 * Applies the current language's look to a label and then its text. Awake does this at creation,
 * OnEnable can repeat it at later showings, and UpdateText can be called directly after a language
 * change. Without a label or a localisation instance nothing is touched.
 */
#include "game/Misc/Localisation/SetLocalisedText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"

namespace game {
namespace {

// An empty font or a zero means "leave the label as it is"; UpdateText tests each field before
// applying it.
struct LanguageLook {
    std::string font;
    float size = 0.0f;
    float offsetX = 0.0f;
    float lineSpacing = 0.0f;
};

// A language's font in the weight the label was given, so titles stay bold in every language.
std::string InWeightOf(const std::string& font, const std::string& current) {
    constexpr std::string_view Bold = ":bold";
    const bool currentIsBold = current.find(Bold) != std::string::npos;
    const bool hasStyle = font.find(':') != std::string::npos;
    return currentIsBold && !hasStyle ? font + std::string(Bold) : font;
}

// Chinese, Japanese and Korean text is normally written without spaces between words, so word
// wrapping is turned off for those codes.
bool WrapsWords(const std::string& language) {
    return language != "ja-JP" && language != "zh-CN" && language != "zh-TW" && language != "ko-KR";
}

} // namespace

void SetLocalisedText::Awake() {
    UpdateText();
}

// The first showing comes right after creation, which has just filled the label.
void SetLocalisedText::OnEnable() {
    if (updateOnEnable && _shownBefore) {
        UpdateText();
    }
    _shownBefore = true;
}

void SetLocalisedText::UpdateText() {
    engine::Text* label = GetGameObject().GetComponent<engine::Text>();
    const LocalisationManager* texts = LocalisationManager::instance;
    if (label == nullptr || texts == nullptr) {
        return;
    }
    const std::string& language = AppManager::language;
    LanguageLook look;
    // Languages other than these two keep an empty look, so only the text and perhaps the wrapping
    // change for them.
    if (language == "en-US") {
        look = {enFont.empty() ? texts->defaultFontUS : enFont, enSize, enOffsetX, enLineSpacing};
    } else if (language == "ja-JP") {
        look = {jpFont.empty() ? texts->defaultFontJP : jpFont, jpSize, jpOffsetX, jpLineSpacing};
    }
    if (!look.font.empty()) {
        label->SetFont(InWeightOf(look.font, label->GetFont()));
    }
    if (look.size > 0.0f) {
        const int size = static_cast<int>(std::lround(look.size));
        // Automatic sizing goes off first, with both bounds at the same size, so that it cannot
        // override the fixed size.
        label->SetAutoSize(false, size, size);
        label->SetFontSize(size);
    }
    if (look.offsetX != 0.0f) {
        engine::Transform& transform = GetTransform();
        glm::vec3 position = transform.GetLocalPosition();
        // Remembered once, before the first shift: a label at 10 with offset 4 goes to 14 and
        // stays there on later updates, instead of moving on to 18.
        if (!_originalX) {
            _originalX = position.x;
        }
        position.x = *_originalX + look.offsetX;
        transform.SetLocalPosition(position);
    }
    if (look.lineSpacing != 0.0f) {
        label->SetLineSpacing(look.lineSpacing);
    }
    label->SetText(texts->GetText(ID));
    if (doWrappingCheck) {
        label->SetWrap(WrapsWords(language));
    }
}

} // namespace game
