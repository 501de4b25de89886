/*
 * Records a frame's fills and triangle batches, and compares two recordings to find the rectangles
 * that need drawing again. The vertices and indices of all batches lie in two shared arrays, and
 * each command remembers its own ranges there. A command copies the clip in force when it is
 * added, so the clip has to be set first. The comparison skips what matches at both ends of the
 * lists, gathers the bounds of the rest from both frames and merges them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>

#include "engine/render/Picture.h"

namespace engine {
namespace {

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

// Strict comparisons mean that rectangles which only share an edge, such as x 0 to 10 and 10 to
// 20, do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Merges overlapping areas (drawing one twice gains nothing), then the pairs whose union wastes
// the least until no more than `maxAreas` are left.
void Merge(std::vector<Rect>& areas, std::size_t maxAreas) {
    // A union may reach areas that were already checked, so the search starts over after each
    // merge. It ends because each merge removes one rectangle.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
                if (Overlap(areas[i], areas[j])) {
                    areas[i] = areas[i].Union(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    // A union needs two rectangles, so a limit of 0 is treated as 1.
    while (areas.size() > std::max<std::size_t>(maxAreas, 1)) {
        std::size_t best = 0;
        std::size_t other = 1;
        float leastWaste = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // Waste is the part of the union that neither area covers: two 10 by 10 squares at
                // x = 0 and x = 20 have a union of 300, so 100 is wasted. The first loop left no
                // overlaps, so nothing is subtracted twice.
                const float waste = Area(areas[i].Union(areas[j])) - Area(areas[i]) - Area(areas[j]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = i;
                    other = j;
                }
            }
        }
        areas[best] = areas[best].Union(areas[other]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
        // The new union may overlap a third area. Passing the current size as the limit makes this
        // call run only the overlap pass.
        Merge(areas, areas.size());
    }
}

} // namespace

void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    // The clip goes too, so the next recording starts unclipped.
    _clip.reset();
}

void DrawList::AddFill(const Rect& area, const Color& color) {
    std::optional<Rect> bounds = _clip ? area.Intersect(*_clip) : area;
    // An invisible fill is still recorded, but without bounds it never adds a changed area.
    if (Area(*bounds) <= 0.0f) {
        bounds.reset();
    }
    _commands.push_back({Kind::Fill, _clip, color, area, nullptr, 0, 0, 0, 0, 0, 0, bounds});
}

void DrawList::AddTriangles(const Picture* picture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    // The command is built before the arrays grow, since their current sizes are its starting
    // positions: with 4 vertices and 6 indices stored, it begins at 4 and 6. Id and version are
    // copied because the picture pointer may no longer be valid when a later frame compares them.
    Command command{Kind::Triangles,
                    _clip,
                    Color::White(),
                    Rect{},
                    picture,
                    picture != nullptr ? picture->Id() : 0,
                    picture != nullptr ? picture->Version() : 0,
                    _vertices.size(),
                    vertices.size(),
                    _indices.size(),
                    indices.size(),
                    Bounds(vertices)};
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _commands.push_back(command);
}

std::optional<Rect> DrawList::Bounds(std::span<const Vertex> vertices) const {
    if (vertices.empty()) {
        return std::nullopt;
    }
    // Starting from a real vertex rather than from zero keeps the origin out of the bounds.
    glm::vec2 low = vertices.front().position;
    glm::vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    Rect bounds = Rect::FromMinMax(low, high);
    if (_clip) {
        bounds = bounds.Intersect(*_clip);
    }
    return Area(bounds) > 0.0f ? std::optional<Rect>(bounds) : std::nullopt;
}

std::span<const Vertex> DrawList::VerticesOf(const Command& command) const {
    // The span points into this list's own array, so adding triangles or clearing the list
    // invalidates it.
    return std::span<const Vertex>(_vertices).subspan(command.firstVertex, command.vertexCount);
}

std::span<const int> DrawList::IndicesOf(const Command& command) const {
    return std::span<const int>(_indices).subspan(command.firstIndex, command.indexCount);
}

// Array positions are not compared, because an unchanged batch may start elsewhere once an earlier
// one grows or goes. Only the content counts.
bool DrawList::SameAs(const Command& mine, const DrawList& other, const Command& theirs) const {
    if (mine.kind != theirs.kind || mine.clip != theirs.clip) {
        return false;
    }
    if (mine.kind == Kind::Fill) {
        return mine.area == theirs.area && mine.color == theirs.color;
    }
    const std::span<const Vertex> myVertices = VerticesOf(mine);
    const std::span<const Vertex> theirVertices = other.VerticesOf(theirs);
    const std::span<const int> myIndices = IndicesOf(mine);
    const std::span<const int> theirIndices = other.IndicesOf(theirs);
    return mine.pictureId == theirs.pictureId && mine.pictureVersion == theirs.pictureVersion &&
           std::equal(myVertices.begin(), myVertices.end(), theirVertices.begin(), theirVertices.end(),
                      SameVertex) &&
           std::equal(myIndices.begin(), myIndices.end(), theirIndices.begin(), theirIndices.end());
}

// Commands are matched from both ends, so that something appearing or going between the
// others marks only itself; what is left in the middle is compared one to one when both
// frames have as many there, or else counts as changed.
std::vector<Rect> DrawList::ChangedAreas(const DrawList& before, std::size_t maxAreas) const {
    const std::vector<Command>& now = _commands;
    const std::vector<Command>& then = before._commands;
    std::size_t first = 0;
    while (first < now.size() && first < then.size() && SameAs(now[first], before, then[first])) {
        ++first;
    }
    std::size_t last = 0; // matched from the end
    // Subtracting `first` keeps a command from being matched from both ends. With A, A now and
    // only A before, the front takes one pair and the end takes none, which leaves one A as new.
    while (last < now.size() - first && last < then.size() - first &&
           SameAs(now[now.size() - 1 - last], before, then[then.size() - 1 - last])) {
        ++last;
    }
    std::vector<Rect> areas;
    const auto add = [&areas](const Command& command) {
        if (command.bounds) {
            areas.push_back(*command.bounds);
        }
    };
    const std::size_t nowMiddle = now.size() - first - last;
    const std::size_t thenMiddle = then.size() - first - last;
    // If A, B, C becomes A, X, B, C, then first is 1 and last is 2, so the middle holds only X.
    for (std::size_t i = 0; i < std::max(nowMiddle, thenMiddle); ++i) {
        const bool inNow = i < nowMiddle;
        const bool inThen = i < thenMiddle;
        // Only equal counts give a dependable pairing; otherwise the whole middle is taken as
        // changed.
        if (inNow && inThen && nowMiddle == thenMiddle && SameAs(now[first + i], before, then[first + i])) {
            continue;
        }
        // Something that moved needs both places: the new one to show it and the old one to remove
        // it.
        if (inNow) {
            add(now[first + i]);
        }
        if (inThen) {
            add(then[first + i]);
        }
    }
    Merge(areas, maxAreas);
    return areas;
}

} // namespace engine
