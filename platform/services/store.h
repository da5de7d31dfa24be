#pragma once

#include <map>

#include "platform/services/services.h"

namespace mossgate {

// A named set of numbers on the device. One that cannot be read starts empty, and one that cannot be written lives on
// in memory.
class Store {
public:
    Store(Storage& storage, std::string name);

    std::optional<double> get(const std::string& key) const;
    void set(const std::string& key, double value) { values_[key] = value; }
    bool flush();

private:
    Storage& storage_;
    std::string name_;
    std::map<std::string, double> values_;
};

}  // namespace mossgate
