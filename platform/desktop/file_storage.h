#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/services.h"

namespace mossgate {

// Keeps each text as NAME.json in one folder, or in the file that NAME.json links to. Tells its lines on the standard
// error, or to `tell` where one is given.
class FileStorage : public Storage {
public:
    using Tell = std::function<void(const std::string& line)>;

    explicit FileStorage(std::filesystem::path folder, Tell tell = {});
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;
    ~FileStorage() override;

    Found read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool setAside(const std::string& name, const std::string& why) override;
    // Locks the folder meanwhile, through one descriptor for the whole life of this, so that a lock that failed to
    // let go cannot hold up this copy itself. A write that succeeds takes away the temporary files of killed writes.
    bool update(const std::string& name, const Change& change) override;

private:
    // A link is followed, so that the file it points to is the one kept up to date.
    std::filesystem::path fileOf(const std::string& name) const;
    // Every line goes through here, so that whatever names it holds, it stays one line.
    void tell(const std::string& line) const;

    std::filesystem::path folder_;
    Tell tell_;
    int lock_ = -1;  // the folder, opened at the first update
};

}  // namespace mossgate
