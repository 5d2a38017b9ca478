#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

/// The square cells of a render target, each marked or not: what is hidden so far, or where a busy frame
/// must be drawn again.
class Cells {
public:
    /// Where OpenGL is drawn by the CPU, some frames of play drawn in boxes of half this size cost twice what
    /// drawing them whole did; at this size they cost less.
    static constexpr int kSize = 64;

    /// `target` is in pixels.
    explicit Cells(SDL_Point target, bool marked = false);

    SDL_Point target() const { return target_; }
    int across() const { return across_; }
    int down() const { return down_; }
    int marked() const { return marked_; }
    bool isEmpty() const { return marked_ == 0; }
    bool isFull() const { return marked_ == across_ * down_; }

    bool isMarked(int column, int row) const { return cells_[index(column, row)]; }
    void mark(int column, int row);
    /// Every cell that the pixels touch.
    void mark(const SDL_Rect& pixels);
    /// Whether any of the pixels lie in a marked cell.
    bool touches(const SDL_Rect& pixels) const;
    /// Whether all of them do.
    bool covers(const SDL_Rect& pixels) const;

    /// Marks the cells that join boxes, the two closest first, until the marked cells make at most `most`
    /// boxes.
    void gather(std::size_t most);

    /// The same cells, with the marks turned over.
    Cells complement() const;

    /// In pixels, as far as it lies on the target.
    SDL_Rect boxOf(int column, int row) const;
    /// The marked cells as boxes, in as few as rows of cells allow.
    std::vector<SDL_Rect> boxes() const;

private:
    int index(int column, int row) const { return row * across_ + column; }
    /// The cells that the pixels touch, as columns and rows.
    SDL_Rect spanOf(const SDL_Rect& pixels) const;

    SDL_Point target_;
    int across_;
    int down_;
    int marked_ = 0;
    std::vector<bool> cells_;
    /// Around all the marked cells, as columns and rows.
    SDL_Rect span_{};
};

}  // namespace platform
