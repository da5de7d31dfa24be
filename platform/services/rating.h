#pragma once

#include <array>
#include <string>

namespace mossgate {

// Asks the player to rate the game, and remembers the answer.
class RatingPrompt {
public:
    struct Setup {
        std::string applicationId;  // empty for the running application
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string laterLabel;
        std::string neverLabel;
        std::array<int, 3> thresholds{};  // for a prompt that picks its own moments to ask; their meaning is its own
    };

    virtual ~RatingPrompt() = default;

    virtual void create(const Setup& setup) = 0;  // once in a run, before the other calls
    virtual void applicationLaunched() = 0;
    virtual bool currentVersionRated() const = 0;
    virtual void show(const std::string& title, const std::string& message) = 0;
};

}  // namespace mossgate
