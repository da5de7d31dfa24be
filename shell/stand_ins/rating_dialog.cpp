/*
 * Fills a dialog from the content with three answers and remembers two of them in the store.
 * create has to run before show, since it sets the labels and click handlers, while show only sets
 * the texts and reveals the dialog. Of the setup, only the labels are used.
 */
#include "shell/stand_ins/rating_dialog.h"

namespace mossgate {
namespace {

constexpr const char* ratedVersionKey = "ratedVersion";
constexpr const char* declinedKey = "declined";

}  // namespace

RatingDialog::RatingDialog(Clip dialog, Services services, std::string ratingLink, int version)
    : dialog_(std::move(dialog)),
      application_(services.application),
      store_(services.storage, "MossgateRating"),
      ratingLink_(std::move(ratingLink)),
      version_(version) {}

void RatingDialog::create(const Setup& setup) {
    addButton("rate_btn", setup.rateLabel, [this] {
        remember(ratedVersionKey, version_);  // first, since the link may take the player out of the game
        application_.openLink(ratingLink_);
    });
    // Stores nothing, so the next request shows the dialog again.
    addButton("later_btn", setup.laterLabel, [] {});
    addButton("never_btn", setup.neverLabel, [this] { remember(declinedKey, 1); });
}

bool RatingDialog::currentVersionRated() const {
    // With nothing stored this is false. A stored 1 no longer matches once the version is 2, so
    // the player can be asked again.
    return store_.get(ratedVersionKey) == version_;
}

void RatingDialog::show(const std::string& title, const std::string& message) {
    // A refusal is checked here and not in currentVersionRated, so callers may still ask for the
    // dialog and get none.
    if (store_.get(declinedKey) == 1) return;
    dialog_["title_txt"].setText(title);
    dialog_["message_txt"].setText(message);
    dialog_.show();
}

void RatingDialog::addButton(std::string_view name, const std::string& label, Handler answer) const {
    const Clip button = dialog_[name];
    button["label_txt"].setText(label);
    button.onClick([this, answer = std::move(answer)] {
        dialog_.hide();
        answer();
    });
}

void RatingDialog::remember(const std::string& key, int value) {
    store_.update([&] { store_.set(key, value); });
}

}  // namespace mossgate
