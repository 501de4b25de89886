#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Where a line may break inside a run of text without spaces. Japanese and Chinese have no
// spaces, so a line may break between any two of their characters, except that no line starts
// with closing punctuation, a small kana or the prolonged mark, and none ends with an opening
// bracket. Latin words stay whole, and nothing breaks beside a no-break space.
class LineBreakRules {
public:
    static bool MayBreakBetween(char32_t before, char32_t after);
    // The pieces of a run of text without spaces that no line break may split, in order.
    static std::vector<std::string_view> UnbreakablePieces(std::string_view run);
    // Whether a paragraph puts spaces between its Japanese phrases, as texts for young readers
    // do: its lines then break at those spaces, as between words.
    static bool SpacesSeparatePhrases(std::string_view paragraph);
    // Whether a paragraph's lines may break between its characters: it holds Japanese or
    // Chinese and does not space its phrases.
    static bool BreaksBetweenCharacters(std::string_view paragraph);
};

} // namespace engine
