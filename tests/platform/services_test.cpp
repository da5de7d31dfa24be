/*
 * Checks how the game's stores survive trouble: writes cut short, damaged or unreadable files,
 * saves from several processes at once and locks that are held or refused. The tests run against
 * real folders and real child processes, which hand their results back through exit codes, pipes
 * and the files they leave behind. A replacement for the system's flock lets a test make folder
 * locks fail, while a stopped child process plays a rival that holds them. The last two tests
 * cover the escaping of names in told lines and which links are opened.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/desktop/file_storage.h"
#include "platform/services/store.h"
#include "tests/support/play.h"
#include "tests/support/scratch.h"

// Where set, a lock on a folder fails with this error, as on a file system that is failing.
int folderLocksFail = 0;

// Defined in the test program itself, this takes the place of the C library's function for the
// code linked into it. With folderLocksFail at 0 it passes the call on unchanged.
extern "C" int flock(int descriptor, int operation) noexcept {
    struct stat status {};
    // Only descriptors of folders are refused. A lock on an ordinary file still reaches the
    // system, so a case can break folder locks and keep the locks on half-written files working.
    if (folderLocksFail != 0 && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = folderLocksFail;
        return -1;
    }
    // The raw system call is needed, since calling flock by name here would call this function
    // again without end. syscall reports failure as flock does, with -1 and errno.
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

namespace mossgate {
namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
pid_t goneCopy() {
    // The child is waited for before its number is returned. Until then it would remain as a
    // zombie, and a check whether the process exists would still find it.
    const pid_t child = fork();
    // _Exit skips the exit handlers and buffered output that the child inherited from the test
    // runner, which would otherwise run or print twice.
    if (child == 0) std::_Exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(FileStorage, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldText) {
    const Scratch scratch;
    // The folder does not exist at this point, so the first write has to create it as well as the
    // file.
    FileStorage storage(scratch / "not yet there");
    ASSERT_TRUE(storage.write("store", "old"));

    // Past this size the system kills the writer, or fails the write if the signal is ignored.
    const auto writePastTheLimit = [&](sighandler_t onSignal) {
        // EXPECT_EXIT runs this in a child, so neither the limits nor the signal handling reach
        // the test itself. A core size of 0 keeps the killed child from leaving a core file.
        const rlimit none{0, 0};
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_CORE, &none);
        // With 1000 bytes to write and a limit of 100, the failure comes when part of the new text
        // may already be on disk. That is the moment at which writing straight over the old file
        // would have lost it.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
        // Code 3 stands for a write that returned false, so it can't be mistaken for a success,
        // which exits with 0.
        std::_Exit(storage.write("store", std::string(1000, 'x')) ? 0 : 3);
    };
    EXPECT_EXIT(writePastTheLimit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EXIT(writePastTheLimit(SIG_IGN), testing::ExitedWithCode(3), "");
    EXPECT_EQ(storage.read("store").text, "old");
}

TEST(FileStorage, StoresThatCannotBeReadAreSetAsideOneByOne) {
    const Scratch scratch;
    FileStorage storage(scratch.folder(), [](const std::string&) {});
    // Three kinds of damage: an object that is cut off, valid JSON that is not an object, and a
    // long text with nothing but blanks in it.
    const std::vector<std::string> damaged{"{\"cut\": 1", "[4]", std::string(2'000'000, ' ')};
    for (const std::string& text : damaged) {
        // This replaces the good store that the round before saved, so each round meets exactly
        // one new damaged text, and round i, counted from 0, must leave damaged-(i + 1).
        scratch.write("store.json", text);
        Store store(storage, "store");
        EXPECT_TRUE(store.update([&] { store.set("level", 4); }));
        // A second Store has none of the first one's memory, so the 4 has to come from what was
        // saved.
        EXPECT_EQ(Store(storage, "store").get("level"), 4);
    }
    for (int i = 0; i < std::ssize(damaged); ++i) {
        // Comparing inside EXPECT_TRUE makes a failure print the index, where EXPECT_EQ would
        // print both texts, up to two million blanks.
        EXPECT_TRUE(scratch.read(numbered("store.json.damaged-", i + 1)) == damaged[i]) << i;
    }
}

// What is in the folder and those within: each file's text, or where a link points.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // Links have to be tested first: is_regular_file follows a link, so one that points at a
        // file would otherwise be listed with that file's text. Folders get no entry, so an empty
        // one goes unseen.
        if (entry.is_symlink()) {
            files[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            files[name] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        }
    }
    return files;
}

// What a run of the game did to its store: whether each save was written, and what it told on the standard error.
struct Told {
    std::vector<bool> saved;
    std::string lines;
};

// Plays `saves` in a child process as an ordinary user, since the system lets root read and rename whatever it likes.
Told asPlayer(const Scratch& scratch, const std::function<std::vector<bool>()>& saves) {
    int lines[2];
    if (pipe(lines) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        // From here on whatever the child writes to its standard error lands in the pipe, which
        // the parent gathers into Told::lines.
        dup2(lines[1], STDERR_FILENO);
        constexpr uid_t nobody = 65534;
        // The files are handed over while the process is still root, and the group is changed
        // before the user, because after setuid it would have the right to do neither. A test run
        // by an ordinary user skips this and plays as that user.
        if (geteuid() == 0) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.folder())) {
                // lchown changes a link itself; chown would follow it to its target. The iterator
                // doesn't yield the folder it starts from, so that one is handed over separately.
                lchown(entry.path().c_str(), nobody, nobody);
            }
            lchown(scratch.folder().c_str(), nobody, nobody);
            if (setgid(nobody) != 0 || setuid(nobody) != 0) std::_Exit(100);
        }
        int bits = 0;
        // The results are packed into the exit code, the first save in the highest place: {false,
        // true} gives 0 and then 0 << 1 | 1 = 1, and {true, false} gives 2. Two saves stay within
        // 0 to 3, well below the 100 that reports a failed change of user.
        for (const bool saved : saves()) bits = bits << 1 | saved;
        std::_Exit(bits);
    }
    // The parent has to close its own writing end, or the read below would never see the end of
    // the pipe and would wait for good.
    close(lines[1]);
    Told told;
    char buffer[4096];
    // The pipe is emptied before the child is waited for. The other way round, a child that filled
    // the pipe would block in its write and never exit.
    for (ssize_t got; (got = ::read(lines[0], buffer, sizeof buffer)) > 0;) told.lines.append(buffer, got);
    close(lines[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 100) << told.lines;
    // Unpacks two results, first save first: code 1 has bit 1 clear and bit 0 set, which gives
    // {false, true}. `saves` must therefore return exactly two.
    for (int bit = 1; bit >= 0; --bit) told.saved.push_back((WEXITSTATUS(status) >> bit & 1) != 0);
    return told;
}

// Each case starts with a store, its folder and whatever else the case puts there, and saves twice.
TEST(FileStorage, LosesNothingAndTellsWhyInOneLine) {
    // Both names have the form of a half-written file and differ in whose number they carry:
    // `killed` has that of a process that is gone, `living` that of the test, which runs all
    // through the case.
    const std::string killed = numbered("Mossgate.json.new-", goneCopy());
    const std::string living = numbered("Mossgate.json.new-", getpid());
    const std::string fresh = "{\n  \"selectCnt\": 4\n}\n";
    const struct Case {
        std::string name;
        std::map<std::string, std::string> before;  // a text, or "-> " and where the link points
        fs::perms folder = fs::perms::owner_all;
        fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
        std::vector<bool> saved;
        std::map<std::string, std::string> after;
        std::map<std::string, fs::perms> modes;  // of files after
        std::vector<std::string> told;           // each in one line, naming the file and the reason
    } cases[] = {
        {.name = "a damaged store whose folder is read-only is left, and nothing is saved even once it is writable",
         .before = {{"Mossgate.json", "{\"cut"}},
         .folder = fs::perms::owner_read | fs::perms::owner_exec,
         .saved = {false, false},
         .after = {{"Mossgate.json", "{\"cut"}},
         .told = {"/Mossgate.json is damaged (it is not a JSON object) and cannot be set aside (Permission denied): "
                  "it is left as it is, and nothing is saved until the game starts again"}},
        {.name = "a value of the wrong type sets the store aside whole",
         .before = {{"Mossgate.json", R"({"selectCnt":"5","gameScore1":50000})"}},
         .saved = {true, true},
         .after = {{"Mossgate.json", fresh}, {"Mossgate.json.damaged-1", R"({"selectCnt":"5","gameScore1":50000})"}},
         .told = {"/Mossgate.json is damaged (the value of \"selectCnt\" is not a number): it is set aside as "
                  "Mossgate.json.damaged-1"}},
        {.name = "so does a score in a list",
         .before = {{"Mossgate.json", R"({"gameScore1":[50000]})"}},
         .saved = {true, true},
         .after = {{"Mossgate.json", fresh}, {"Mossgate.json.damaged-1", R"({"gameScore1":[50000]})"}},
         .told = {"/Mossgate.json is damaged (the value of \"gameScore1\" is not a number): it is set aside as "
                  "Mossgate.json.damaged-1"}},
        {.name = "a key that would break the line is told escaped",
         .before = {{"Mossgate.json", "{\"selectCnt\":3,\"bad\\nkey\\u001b[31m\":\"x\"}"}},
         .saved = {true, true},
         .after = {{"Mossgate.json", fresh},
                   {"Mossgate.json.damaged-1", "{\"selectCnt\":3,\"bad\\nkey\\u001b[31m\":\"x\"}"}},
         .told = {"/Mossgate.json is damaged (the value of \"bad\\nkey\\x1b[31m\" is not a number): it is set aside as "
                  "Mossgate.json.damaged-1"}},
        {.name = "what killed saves left behind goes at the next save, only that store's, and not a living copy's",
         .before = {{killed, "{"}, {"Mossgate.json.new-x", ""}, {living, "{"}, {"MossgateRating.json.new-9", ""}},
         .saved = {true, true},
         .after = {{"Mossgate.json", fresh}, {living, "{"}, {"MossgateRating.json.new-9", ""}}},
        {.name = "a private store stays private",
         .before = {{"Mossgate.json", R"({"selectCnt":3})"}},
         .file = fs::perms::owner_read | fs::perms::owner_write,
         .saved = {true, true},
         .after = {{"Mossgate.json", fresh}},
         .modes = {{"Mossgate.json", fs::perms::owner_read | fs::perms::owner_write}}},
        {.name = "a store reached through a link is saved where the link points",
         .before = {{"Mossgate.json", "-> kept/progress.json"}, {"kept/progress.json", R"({"gameScore2":8333})"}},
         .saved = {true, true},
         .after = {{"Mossgate.json", "-> kept/progress.json"},
                   {"kept/progress.json", "{\n  \"gameScore2\": 8333,\n  \"selectCnt\": 4\n}\n"}},
         .modes = {{"kept/progress.json", fs::perms::owner_read | fs::perms::owner_write}}},
        {.name = "a store that may not be read is left, and nothing is saved",
         .before = {{"Mossgate.json", R"({"selectCnt":5})"}},
         .file = fs::perms::owner_write,
         .saved = {false, false},
         .after = {{"Mossgate.json", R"({"selectCnt":5})"}},
         .told = {"/Mossgate.json cannot be read (Permission denied): it is left as it is, and nothing is saved until "
                  "the game starts again"}},
        {.name = "a save that fails says so, and the next tries again",
         .folder = fs::perms::owner_read | fs::perms::owner_exec,
         .saved = {false, true},
         .after = {{"Mossgate.json", fresh}},
         .told = {"/Mossgate.json could not be written (Permission denied): the game goes on from memory"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scratch scratch;
        const fs::path folder = scratch / "save";
        // Made for every case, because neither an output stream nor a link creates a missing
        // folder. It is removed again below where the case puts nothing in it.
        fs::create_directories(folder / "kept");
        for (const auto& [name, text] : c.before) {
            if (text.starts_with("-> ")) {
                fs::create_symlink(text.substr(3), folder / name);
            } else {
                std::ofstream(folder / name) << text;
                fs::permissions(folder / name, c.file);
            }
        }
        if (!c.before.contains("kept/progress.json")) fs::remove(folder / "kept");
        // The folder's mode comes last, since an ordinary user could not put the files above into
        // a folder that is already read-only.
        fs::permissions(folder, c.folder);

        const Told told = asPlayer(scratch, [&] {
            FileStorage storage(folder);
            // The store is made inside the child, so its first reading is already subject to the
            // player's permissions.
            Store store(storage, "Mossgate");
            const bool first = store.update([&] { store.set("selectCnt", 4); });
            // Opening the folder between the saves shows whether a store recovers once the cause
            // is gone: a failed write does, giving {false, true}, while a damaged store that could
            // not be set aside stays unsaved, giving {false, false}. Both saves set the same
            // value, so the expected text doesn't depend on which of them wrote it.
            fs::permissions(folder, fs::perms::owner_all);
            return std::vector{first, store.update([&] { store.set("selectCnt", 4); })};
        });
        EXPECT_EQ(told.saved, c.saved);
        for (const auto& [name, mode] : c.modes) {
            EXPECT_EQ(fs::status(folder / name).permissions(), mode) << name;
        }
        // Makes write-only files readable for filesIn, so it must come after the modes have been
        // compared. Files that were set aside or removed are no longer under their old name, and
        // the error code takes up that failure in place of an exception. Links are skipped because
        // permissions would act on their targets.
        for (const auto& [name, text] : c.before) {
            std::error_code gone;
            if (!text.starts_with("-> ")) fs::permissions(folder / name, fs::perms::owner_read, gone);
        }
        EXPECT_EQ(filesIn(folder), c.after);

        std::vector<std::string> lines;
        // Each turn adds an empty string before it tries to read into it, so the read that fails
        // at the end leaves one too many: "a\nb\n" gives "a", "b" and "", and the last is dropped
        // below. With nothing told, the list comes out empty.
        for (std::istringstream stream(told.lines); std::getline(stream, lines.emplace_back());) {
        }
        lines.pop_back();
        // A wrong count has to end the test here, because the loop below uses the same index for
        // both lists.
        ASSERT_EQ(lines.size(), c.told.size()) << told.lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], "mossgate: " + (folder.string() + c.told[i]));
        }
    }
}

// Copies of the game that save at once each keep what they saved: each counts its own saves here.
TEST(FileStorage, CopiesThatSaveAtOnceLoseNothing) {
    const Scratch scratch;
    constexpr int copies = 4;
    constexpr int saves = 25;
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            // Storage and store are made after the fork, so a child shares no store in memory with
            // the others and can learn of their counts only through the file.
            FileStorage storage(scratch.folder());
            Store store(storage, "counts");
            const std::string key = numbered("copy", copy);
            // Each child raises a key that no other child touches, from nothing to 25. A save that
            // wrote back an outdated view of the file could drop or lower another child's key, and
            // its final count would show it.
            for (int save = 0; save < saves; ++save)
                store.update([&] { store.set(key, store.get(key).value_or(0) + 1); });
            std::_Exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    // Made only after every child has been waited for, so it reads what the last save left.
    FileStorage storage(scratch.folder());
    const Store store(storage, "counts");
    for (int copy = 0; copy < copies; ++copy) EXPECT_EQ(store.get(numbered("copy", copy)), saves) << copy;
}

// Another copy of the game in a process of its own, stopped in the middle of a save: it holds the lock of a folder,
// if one is given, until released or for three seconds at most, and the locks of some files until it goes.
class StoppedCopy {
public:
    // Test and child take turns by single bytes over two pipes. The child answers when it has its
    // locks, waits for an order, lets the folder go, answers again and waits for a last order. The
    // constructor returns after the first answer, so the locks are held by the time the test goes
    // on.
    StoppedCopy(const std::optional<fs::path>& folder, const std::vector<fs::path>& files) {
        if (pipe(answers_) != 0 || pipe(orders_) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            std::vector<int> held;
            for (const fs::path& path : files) held.push_back(open(path.c_str(), O_RDONLY));
            // The folder is opened last, which is what lets held.back() below stand for it.
            if (folder) held.push_back(open(folder->c_str(), O_RDONLY | O_DIRECTORY));
            for (const int descriptor : held) flock(descriptor, LOCK_EX);
            answer();
            char ignored;
            // Without an order poll gives up after 3000 ms and the folder is let go all the same,
            // so code that waits for the lock with no limit of its own is delayed but not stuck.
            pollfd order{.fd = orders_[0], .events = POLLIN};
            const bool released = poll(&order, 1, 3000) == 1 && ::read(orders_[0], &ignored, 1) == 1;
            // This is the one descriptor for that opening of the folder, so closing it drops the
            // lock. The files' descriptors stay open, and their locks last until the process
            // exits.
            if (folder) close(held.back());
            answer();
            std::_Exit(released && ::read(orders_[0], &ignored, 1) == 1 ? 0 : 1);
        }
        heard();
    }
    // The object owns a child and four pipe ends; a copy would wait for the same child and close
    // the same descriptors a second time.
    StoppedCopy(const StoppedCopy&) = delete;
    StoppedCopy& operator=(const StoppedCopy&) = delete;
    ~StoppedCopy() {
        // The child expects two orders: release() gives the first and this the second. So
        // release() has to be called before the object goes, or the child would take this one for
        // the release and keep waiting, and so would the waitpid below.
        order();
        waitpid(pid_, nullptr, 0);
        for (const int end : {answers_[0], answers_[1], orders_[0], orders_[1]}) close(end);
    }

    pid_t pid() const { return pid_; }
    void release() {
        order();
        heard();
    }

private:
    void order() const {
        if (::write(orders_[1], "", 1) != 1) throw std::runtime_error("the copy is gone");
    }
    // Runs in the child, so a failure ends that process. An exception would climb into the child's
    // copy of the test runner and carry on with the tests there.
    void answer() const {
        if (::write(answers_[1], "", 1) != 1) std::_Exit(1);
    }
    void heard() const {
        char ignored;
        if (::read(answers_[0], &ignored, 1) != 1) throw std::runtime_error("the copy is gone");
    }

    pid_t pid_;
    int answers_[2];
    int orders_[2];
};

// A copy starts and saves twice while another is stopped in its save, or while locks fail; the other is released
// before the second save, which makes up for the first.
TEST(FileStorage, GoesOnWithoutASaveThatWaitsTooLong) {
    const struct Case {
        std::string name;
        std::string text;
        bool linked = false;  // the copy's store is a link to one in a folder of its own
        bool stopped = true;  // another copy is stopped in its save, on the lock of the folder that is written
        int lockFails = 0;    // the error of every lock on a folder
        std::vector<bool> saved;
        std::string after;
        std::vector<std::string> told;  // each after the file's path
    } cases[] = {
        {.name = "another copy that is saving holds up neither the start nor a level's end",
         .text = R"({"selectCnt":4})",
         .saved = {false, true},
         .after = "{gameScore1:50000,selectCnt:4,timeCount1:100}",
         .told = {" is locked by another copy of the game: it is read without the lock",
                  " is locked by another copy of the game: this save is skipped, and the next one tries again"}},
        {.name = "a damaged store is set aside only once the lock is had",
         .text = "{\"cut",
         .saved = {false, true},
         .after = "{gameScore1:50000,timeCount1:100}",
         .told = {" is locked by another copy of the game: it is read without the lock",
                  " is locked by another copy of the game: this save is skipped, and the next one tries again",
                  " is damaged (it is not a JSON object): it is set aside as Mossgate.json.damaged-1"}},
        {.name = "a store that is a link is locked where it is written",
         .text = R"({"selectCnt":4})",
         .linked = true,
         .saved = {false, true},
         .after = "{gameScore1:50000,selectCnt:4,timeCount1:100}",
         .told = {" is locked by another copy of the game: it is read without the lock",
                  " is locked by another copy of the game: this save is skipped, and the next one tries again"}},
        {.name = "a lock that fails is told, and the store is read and saved without",
         .text = R"({"selectCnt":4})",
         .stopped = false,
         .lockFails = EIO,
         .saved = {true, true},
         .after = "{gameScore1:50000,selectCnt:4,timeCount1:100}",
         .told = std::vector<std::string>(
             3, " cannot be locked (Input/output error): it is read and saved without the lock")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scratch scratch;
        const fs::path copy = scratch / "copy";
        const fs::path kept = c.linked ? scratch / "kept" : copy;
        fs::create_directories(copy);
        fs::create_directories(kept);
        // The path keeps its ".." on purpose: the told lines are compared as text, and for a
        // linked store they name the target as the link spells it, joined to the link's folder.
        const fs::path file = c.linked ? copy / "../kept/Mossgate.json" : copy / "Mossgate.json";
        if (c.linked) fs::create_symlink("../kept/Mossgate.json", copy / "Mossgate.json");
        std::ofstream(file) << c.text;
        // What two copies were writing: one is still at it, the other in another system's processes.
        const fs::path unknown = kept / numbered("Mossgate.json.new-", goneCopy());
        const fs::path killed = kept / numbered("Mossgate.json.new-", goneCopy());
        std::ofstream(unknown) << "{";
        std::ofstream(killed) << "{";
        // Locks `unknown`, which must exist by now to be opened. `killed` carries a dead process's
        // number too, so the lock is all that tells the two apart. The copy is started even where
        // no folder is to be locked, for the sake of this file.
        StoppedCopy other(c.stopped ? std::optional(kept) : std::nullopt, {unknown});
        // This one can be written only now that the copy's number is known. Nobody locks it, so
        // the living process in its name is what must protect it.
        const fs::path writing = kept / numbered("Mossgate.json.new-", other.pid());
        std::ofstream(writing) << "{";

        std::vector<std::string> told;
        // The 20ms is far below the three seconds for which the other copy can hold the folder, so
        // the first save is given up long before that lock could lapse.
        FileStorage storage(
            copy, [&](const std::string& line) { told.push_back(line); }, 20ms);
        folderLocksFail = c.lockFails;
        Store store(storage, "Mossgate");
        // A damaged text offers no value, even though it has not been set aside yet; the other
        // cases must read 4 even without the lock.
        EXPECT_EQ(store.get("selectCnt"),
                  c.text.find("selectCnt") != std::string::npos ? std::optional(4.0) : std::nullopt);
        std::vector<bool> saved{store.update([&] { store.set("gameScore1", 50000); })};
        EXPECT_TRUE(fs::exists(file)) << "nothing is set aside without the lock";
        other.release();
        // Sets only timeCount1, yet the expected text holds gameScore1 as well: a skipped save
        // keeps its change in memory, and the next one writes both.
        saved.push_back(store.update([&] { store.set("timeCount1", 100); }));
        folderLocksFail = 0;

        EXPECT_EQ(saved, c.saved);
        std::string after = Scratch::readFile(file);
        // Drops blanks and quotes, so `{"selectCnt": 4}` compares as {selectCnt:4}. The parameter
        // is unsigned because isspace is undefined for negative characters.
        std::erase_if(after, [](unsigned char ch) { return std::isspace(ch) || ch == '"'; });
        EXPECT_EQ(after, c.after);
        // Of the three half-written files, one is kept for its lock and one for its living
        // process; the third has neither and must be gone.
        EXPECT_TRUE(fs::exists(unknown));
        EXPECT_TRUE(fs::exists(writing));
        EXPECT_FALSE(fs::exists(killed));
        ASSERT_EQ(told.size(), c.told.size()) << testing::PrintToString(told);
        for (std::size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], file.string() + c.told[i]);
    }
}

TEST(Storage, ToldNamesComeOutAsOneLineOfPlainText) {
    // The backslash is doubled so that the result stays unambiguous: a line break comes out as \n,
    // while a name that really holds a backslash and an n comes out as \\n. The case with a null
    // gives its length, since a string made from the bare literal would stop after the "a".
    const std::pair<std::string, std::string> cases[] = {
        {"Mossgate.json", "Mossgate.json"},
        {"bad\nkey\x1b[31m\r\t\x7f", "bad\\nkey\\x1b[31m\\r\\t\\x7f"},
        {"a\\n", "a\\\\n"},
        {"moss \xc3\xa9t\xc3\xa9 \xf0\x9f\x8c\xb1", "moss \xc3\xa9t\xc3\xa9 \xf0\x9f\x8c\xb1"},
        {"\xc2\x9b[31m", "\\xc2\\x9b[31m"},  // a control character of the second set
        {"\xff\xc0\xaf\xed\xa0\x80\xe2\x82", "\\xff\\xc0\\xaf\\xed\\xa0\\x80\\xe2\\x82"},  // not UTF-8
        {std::string("a\0b", 3), "a\\x00b"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(oneLine(text), line) << testing::PrintToString(text);
}

TEST(Links, OnlyWebLinksAreOpened) {
    HeadlessDevice device(1);
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", " https://example.org",
                            "https://example.org/a b", "https://example.org/\n", "https://example.org/?a=$(b)"}) {
        device.openLink(url);
    }
    // The match is exact, so the seven refused addresses may leave no call of any kind. The one
    // that passes arrives unchanged, with its shell characters neither escaped nor removed.
    EXPECT_THAT(device.calls, testing::ElementsAre("openLink https://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace mossgate
