#pragma once

#include <filesystem>

#include "platform/services/services.h"

namespace mossgate {

// Keeps each text as NAME.json in one folder.
class FileStorage : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

private:
    std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".json"); }

    std::filesystem::path folder_;
};

}  // namespace mossgate
