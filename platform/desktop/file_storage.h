#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/services/services.h"

namespace mossgate {

// Keeps each text as NAME.json in one folder, or in the file that NAME.json links to. Tells its lines on the standard
// error, or to `tell` where one is given.
class FileStorage : public Storage {
public:
    using Tell = std::function<void(const std::string& line)>;

    // Waits up to `lockWait` for another copy of the game that is saving.
    explicit FileStorage(std::filesystem::path folder, Tell tell = {},
                         std::chrono::milliseconds lockWait = std::chrono::seconds(1));

    Found read(const std::string& name) override;
    // The new file keeps the old one's mode, so that a store made private stays so.
    bool write(const std::string& name, const std::string& text) override;
    bool setAside(const std::string& name, const std::string& why) override;
    // Locks the folder of the file that is written meanwhile. Where another copy holds it past the wait, the text is
    // read without the lock and nothing is written; where it cannot be locked at all, the update goes on without. A
    // write that succeeds takes away the temporary files of killed writes.
    bool update(const std::string& name, const Change& change) override;

private:
    // A link is followed, so that the file it points to is the one kept up to date.
    std::filesystem::path fileOf(const std::string& name) const;
    // Every line goes through here, so that whatever names it holds, it stays one line.
    void tell(const std::string& line) const;

    std::filesystem::path folder_;
    Tell tell_;
    std::chrono::milliseconds lockWait_;
};

}  // namespace mossgate
