/*
 * Keeps the held items in the order they came, one to a slot, and shows them by the page. add()
 * and remove() change the list and leave the rest to move_inv(), while the arrows go through
 * turnPage(); both paths use layOut(), which moves slots and icons together.
 */
#include "rooms/core/inventory.h"

namespace mossgate {
namespace {

constexpr Point parkingPlace{0.45, -428.6};

constexpr Glow slotGlow{.colour = 0xFFFFFF, .blur = 7, .strength = 5, .quality = 5};

// The two alphas of a disabled arrow.
constexpr double dim = 0.5;
constexpr double lessDim = 0.58;

}  // namespace

void Inventory::Arrow::set(bool enable, double disabledAlpha) const {
    button.setAlpha(enable ? 1 : disabledAlpha);
    cover.setVisible(!enable);
}

Inventory::Inventory(const Clip& room, const Values& values)
    : values_(values),
      container_(room[values.container]),
      next_{room["next_inv"], room[values.nextCover]},
      prev_{room["prev_inv"], room[values.prevCover]} {
    for (int slot = 1; slot <= values.slots; ++slot) {
        slots_.push_back(container_[numbered("pos", slot)]);
        // The places are read here, before layOut() first moves a slot.
        places_.push_back(slots_.back().position());
    }
    next_.set(false, lessDim);
    prev_.set(false, lessDim);
    // The handlers keep a pointer to this object, so it must stay where it is as long as the
    // arrows can be pressed.
    next_.button.onPress([this] { movenext_inv(); });
    prev_.button.onPress([this] { moveprev_inv(); });
}

bool Inventory::holds(int item) const {
    return std::count(held_.begin(), held_.end(), item) > 0;
}

Clip Inventory::icon(int item) const {
    return container_[numbered(values_.icon, item)];
}

void Inventory::add(int item) {
    // An item already held, or one too many, is ignored. So each held item has a slot of the same
    // index, which glow() relies on.
    if (holds(item) || held_.size() == slots_.size()) return;
    held_.push_back(item);
    move_inv();
}

void Inventory::remove(int item) {
    if (std::erase(held_, item) == 0) return;
    // layOut() no longer reaches the icon of an item that has left the list, so it is hidden here.
    // Later items move up by one slot.
    hideIcon(item);
    move_inv();
}

void Inventory::glow(int item) const {
    clearGlow();
    icon(item).setGlow(iconGlow);
    const auto place = std::find(held_.begin(), held_.end(), item);
    if (values_.slotGlows && place != held_.end()) slots_[place - held_.begin()].setGlow(slotGlow);
}

void Inventory::clearGlow() const {
    for (const Clip& slotOrIcon : container_.children()) slotOrIcon.setGlow({});
}

void Inventory::clearSlotGlow() const {
    for (const Clip& slot : slots_) slot.setGlow({});
}

bool Inventory::hasNextPage() const {
    // If pageSize were 5, six items would give page 0 a next page, and five would not.
    return std::ssize(held_) > pageSize * (page_ + 1) && (page_ < values_.lastPage || values_.promisesBeyondLastPage);
}

// The page never turns by itself, even when it has become empty.
void Inventory::move_inv() {
    layOut();
    const bool dims = page_ == 0 && std::ssize(held_) >= values_.dimsAt;
    // An arrow already in the right state is left alone and keeps its alpha. dims sets it all the
    // same, which takes a disabled arrow from lessDim to dim.
    if (dims || hasNextPage() != next_.enabled()) next_.set(hasNextPage(), dim);
}

void Inventory::turnPage(int by) {
    page_ = std::clamp(page_ + by, 0, values_.lastPage);
    prev_.set(page_ > 0, dim);
    next_.set(hasNextPage(), by > 0 && page_ > 1 ? lessDim : dim);
    layOut();
}

void Inventory::layOut() const {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        // If pageSize were 5, then on page 1 the slot of index 7 would go to places_[2], and that
        // of index 3 would get -2 and be parked.
        const int place = slot - pageSize * page_;
        const Point position = place < 0 ? parkingPlace : places_[place];
        slots_[slot].moveTo(position);
        if (slot < std::ssize(held_)) icon(held_[slot]).moveTo(position);
    }
}

}  // namespace mossgate
