#pragma once

namespace game {

// One piece of the match-three board as the rules see it: its colour and its kind, which is the
// picture it shows (a regular piece, a line piece, a bomb or the star).
struct Match3Tile {
    enum class Kind { Regular, Horizontal, Vertical, Bomb, Star };

    int pieceColor = 0; // −1 for the star, which has no colour
    Kind kind = Kind::Regular;
    // Out of play, a piece still holds its cell (and its colour, for the lines being scanned)
    // until the cascade empties the cell.
    bool isInPlay = true;
    // Its special effect has fired, or must not fire.
    bool appliedEffect = false;

    bool IsHor() const { return kind == Kind::Horizontal; }
    bool IsVer() const { return kind == Kind::Vertical; }
    bool IsBom() const { return kind == Kind::Bomb; }
    bool IsStar() const { return kind == Kind::Star; }
    // A line piece or a bomb.
    bool IsSpecialPieceButNotStar() const { return pieceColor >= 0 && (IsHor() || IsVer() || IsBom()); }

    bool operator==(const Match3Tile&) const = default;
};

} // namespace game
