#pragma once

#include "platform/services/rating.h"
#include "platform/services/store.h"
#include "platform/stage/clip.h"

namespace mossgate {

// The game's own rating prompt. A rating holds for one version and a refusal for all; both are kept in a store of their
// own, so that they and the saved game cannot harm each other.
class RatingDialog final : public RatingPrompt {
public:
    RatingDialog(Clip dialog, Services services, std::string ratingLink, int version);

    void create(const Setup& setup) override;
    // It never interrupts a game to ask by itself, so it has no use for launches or thresholds.
    void applicationLaunched() override {}
    bool currentVersionRated() const override;
    void show(const std::string& title, const std::string& message) override;

private:
    void addButton(std::string_view name, const std::string& label, Handler answer) const;
    void remember(const std::string& key, int value);

    Clip dialog_;
    Application& application_;
    Store store_;
    std::string ratingLink_;
    int version_;
};

}  // namespace mossgate
