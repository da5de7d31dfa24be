#pragma once

#include "platform/stage/clip.h"

namespace mossgate {

// The items that the player holds, five to a page. The list of items is all its state beside the page: the slots, the
// icons and the arrows are laid out from it, so the taken slots are always one run from the first.
class Inventory {
public:
    static constexpr int pageSize = 5;
    static constexpr Glow iconGlow{.colour = 0xFFFFFF, .blur = 5, .strength = 4, .quality = 4};

    struct Values {
        std::string_view container;
        std::string_view icon;  // and the item's number
        int items = 0;
        int slots = 30;
        std::string_view nextCover;
        std::string_view prevCover;
        int lastPage = 3;
        // The next arrow lights up on the last page too, when there are more items, though it turns nothing.
        bool promisesBeyondLastPage = false;
        // The next arrow dims a little further once so many items are held.
        int dimsAt = pageSize;
        bool slotGlows = true;  // as well as the icon
    };

    Inventory(const Clip& room, const Values& values);
    // The arrows' handlers point at it.
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    const std::vector<int>& held() const { return held_; }
    bool holds(int item) const;
    int itemCount() const { return values_.items; }
    Clip icon(int item) const;

    // Into the first free slot. Nothing happens if the item is held already, or no slot is free.
    void add(int item);
    // The later items close up. Nothing happens if the item is not held.
    void remove(int item);

    // The item keeps its slot while its icon is away. Only a held item's icon comes back.
    void hideIcon(int item) const { icon(item).hide(); }
    void showIcon(int item) const {
        if (holds(item)) icon(item).show();
    }

    // Moves the selection's glow to this item.
    void glow(int item) const;
    void clearGlow() const;
    void clearSlotGlow() const;

private:
    struct Arrow {
        Clip button;
        Clip cover;

        bool enabled() const { return !cover.visible(); }
        void set(bool enabled, double disabledAlpha) const;
    };

    void movenext_inv() { turnPage(+1); }
    void moveprev_inv() { turnPage(-1); }
    void turnPage(int by);
    void layOut() const;
    bool hasNextPage() const;
    void move_inv();

    Values values_;
    Clip container_;
    std::vector<Clip> slots_;
    std::vector<Point> places_;  // of the slots, as the content has them
    Arrow next_;
    Arrow prev_;
    std::vector<int> held_;
    int page_ = 0;
};

}  // namespace mossgate
