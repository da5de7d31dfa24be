#pragma once

#include <set>

#include "rooms/core/covers.h"
#include "rooms/core/inventory.h"
#include "rooms/core/script.h"
#include "shell/room_contract.h"

namespace mossgate {

// A class of the content, and the steps that run whenever a clip of it is created. A family such as DialLock is a step.
struct ClassRow {
    std::string name;
    Steps steps;
};
using Classes = std::vector<ClassRow>;

// One table of several that are written apart.
template <class Row>
std::vector<Row> joined(std::initializer_list<std::vector<Row>> tables) {
    std::vector<Row> rows;
    for (const std::vector<Row>& table : tables) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

// What all five rooms have: flags, an inventory, covers, scenes, a start and an end.
class Room : public RoomObject {
public:
    struct Values {
        int level = 0;
        Inventory::Values inventory;
        Covers::Names covers;
        std::string_view spot;  // a pick-up spot's name, before its item's number
        FlagFamily taken;       // by item
        std::string_view sign;  // the level-complete sign
        // By item: what else follows its pick-up.
        std::map<int, Steps> afterPickUp{};
    };

    Room(RoomHost& host, Clip clip, Values values);
    // Its clips' handlers point at it.
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    Clip clip() const override { return clip_; }
    std::vector<int> held() const override { return inventory_.held(); }
    std::vector<std::string> flagNames() const override;

    RoomHost& host() const { return host_; }
    const Values& values() const { return values_; }
    Inventory& inventory() { return inventory_; }
    Covers& covers() { return covers_; }
    Cue cue() { return {*this, clip_}; }

    // ---- Setting up

    void define(const Classes& classes);
    const std::set<std::string>& classNames() const { return classNames_; }
    // Adds a script that runs at each entry of the scene.
    void onScene(std::string_view label, Steps steps);

    // ---- Playing

    bool has(Flag flag) const { return flags_.count(flag) > 0; }
    void set(Flag flag) { flags_.insert(flag); }
    int countSet(FlagFamily family, int first, int last) const;

    // Always enters the scene anew, with new clips. Once the room is ending, a late jump is dropped.
    void goTo(std::string_view scene);

    // The room start, at each entry of the first main view. The level's timer starts the first time.
    void startGame();
    // The exit has been taken: the room stays on this scene from now on.
    void beginEnding() { ending_ = true; }
    // The level-end sequence. It runs once.
    void finendd();

    // How many pieces of a counter item have been used.
    int& piecesSpent(int item) { return piecesSpent_[item]; }

private:
    // The level-complete sign slides in, then out, and then the screen changes.
    void tweeningFunc();
    void finalTweeingFn33();
    void finish2ndLevel();
    bool isLastLevel() const { return values_.level == levelCount; }

    RoomHost& host_;
    Clip clip_;
    Values values_;
    Inventory inventory_;
    Covers covers_;
    std::set<std::string> classNames_;
    std::set<Flag> flags_;
    std::map<int, int> piecesSpent_;
    bool gamestart_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace mossgate
