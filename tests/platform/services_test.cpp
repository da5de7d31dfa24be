#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/desktop/file_storage.h"
#include "platform/services/store.h"
#include "tests/support/play.h"
#include "tests/support/scratch.h"

namespace mossgate {
namespace {

TEST(FileStorage, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldText) {
    const Scratch scratch;
    FileStorage storage(scratch / "not yet there");
    ASSERT_TRUE(storage.write("store", "old"));

    // Past this size the system kills the writer, or fails the write if the signal is ignored.
    const auto writePastTheLimit = [&](sighandler_t onSignal) {
        const rlimit none{0, 0};
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_CORE, &none);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
        std::_Exit(storage.write("store", std::string(1000, 'x')) ? 0 : 3);
    };
    EXPECT_EXIT(writePastTheLimit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EXIT(writePastTheLimit(SIG_IGN), testing::ExitedWithCode(3), "");
    EXPECT_EQ(storage.read("store"), "old");
}

TEST(FileStorage, StoresThatCannotBeReadAreSetAsideOneByOne) {
    const Scratch scratch;
    FileStorage storage(scratch.folder());
    const std::vector<std::string> damaged{"{\"cut\": 1", "[4]", std::string(2'000'000, ' ')};
    for (const std::string& text : damaged) {
        scratch.write("store.json", text);
        Store store(storage, "store");
        store.set("level", 4);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(Store(storage, "store").get("level"), 4);
    }
    for (int i = 0; i < std::ssize(damaged); ++i) {
        EXPECT_TRUE(scratch.read(numbered("store.json.damaged-", i + 1)) == damaged[i]) << i;
    }
}

TEST(Links, OnlyWebLinksAreOpened) {
    HeadlessDevice device(1);
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", " https://example.org",
                            "https://example.org/a b", "https://example.org/\n", "https://example.org/?a=$(b)"}) {
        device.openLink(url);
    }
    EXPECT_THAT(device.calls, testing::ElementsAre("openLink https://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace mossgate
