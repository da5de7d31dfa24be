/*
 * Runs a room in which a selected item is used on targets. Pressing an icon selects the item and
 * may open its panel; pressing an armed target looks the pair up in the rules, and then the
 * selection ends. dummy_ carries the item from the one press to the other.
 */
#include "rooms/storage/storage_room.h"

#include <utility>

namespace mossgate {

StorageRoom::StorageRoom(RoomHost& host, Clip clip, Values values)
    : Room(host, std::move(clip), std::move(values.room)),
      navigation_(*this, std::move(values.navigation)),
      panels_(*this, std::move(values.examining), [this](int item) { afterClose(item); }),
      targetName_(values.target),
      rules_(std::move(values.rules)),
      atStart_(values.atStart),
      panelsKeepSelection_(values.panelsKeepSelection) {
    define(values.classes);
    for (int item = 1; item <= inventory().itemCount(); ++item) {
        inventory().icon(item).onPress([this, item] { selectfun(item); });
    }
    const Step start = [this](const Cue& cue) {
        startGame();
        // Emptied before it runs, so later entries of the main view call startGame() but find no
        // first-start steps.
        std::exchange(atStart_, {}).run(cue);
    };
    onScene(mainView, {later(values.startDelay, {start})});
}

void StorageRoom::armTarget(const Clip& holder, int target) {
    holder[numbered(targetName_, target)].onPress([this, target] { hitobject(target); });
}

void StorageRoom::selectfun(int item) {
    inventory().glow(item);
    dummy_ = item;
    // An item whose panel has just opened cannot also be used on a target, unless the room keeps
    // the selection.
    if (panels_.open(item) && !panelsKeepSelection_) dummy_.reset();
}

void StorageRoom::hitobject(int target) {
    if (!dummy_) return;
    // Copied, since an effect may drop the selection while the loop runs.
    const int item = *dummy_;
    // The loop goes on after a match: a rule that keeps its item lets later rules for the same
    // pair fire, and they see the flags just set.
    for (const UseRule& rule : rules_) {
        // A delayed discard may have taken the item since it was selected.
        if (rule.item != item || rule.target != target || !inventory().holds(item)) continue;
        if ((rule.sets && has(*rule.sets)) || !rule.gate.holds(cue())) continue;
        if (!rule.keepsItem) inventory().remove(item);
        if (rule.sets) set(*rule.sets);
        rule.effect.run(cue());
    }
    // A press that matches no rule ends the selection too.
    stobjfixed();
}

void StorageRoom::stobjfixed() {
    inventory().clearGlow();
    dummy_.reset();
}

void StorageRoom::afterClose(int item) {
    // This also drops another item selected while the panel was open.
    if (!panelsKeepSelection_) return stobjfixed();
    inventory().icon(item).setGlow({});
    inventory().clearSlotGlow();
}

Step useTargets(std::vector<int> targets, std::string inside) {
    return [=](const Cue& cue) {
        for (const int target : targets) cue.roomAs<StorageRoom>().armTarget(cue[inside], target);
    };
}

}  // namespace mossgate
