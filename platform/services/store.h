#pragma once

#include <map>

#include "platform/services/services.h"

namespace mossgate {

// A named set of numbers on the device. One that makes no sense is set aside and starts empty. One that cannot be
// read, or set aside, is left as it is: it starts empty and nothing is written over it in this run. One that cannot be
// written lives on in memory, and what it would have added goes with the next write, if the store still lacks it.
class Store {
public:
    Store(Storage& storage, std::string name);

    std::optional<double> get(const std::string& key) const;
    void set(const std::string& key, double value) { values_[key] = value; }

    // Reads the store afresh, since another copy of the game may have written it meanwhile, makes the change on that
    // and writes it back, with no other copy in between. Where it cannot be read, the change is made on what was known
    // and nothing is written. True if it was written.
    bool update(const std::function<void()>& change);

private:
    // Takes what the storage found in place of what was known. False if it must be left as it is.
    bool take(const Storage::Found& found);

    Storage& storage_;
    std::string name_;
    std::map<std::string, double> values_;
    std::map<std::string, double> unwritten_;  // what the last update would have written, had it been written
    bool leftAlone_ = false;
};

}  // namespace mossgate
