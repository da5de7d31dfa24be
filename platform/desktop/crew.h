#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace mossgate {

// A few threads that sleep until there is decoding or drawing to share. The game itself runs on one thread.
class Crew {
public:
    Crew();

    // Calls work(0) to work(count - 1), begun in that order, on this thread and the crew's. Passes on what they throw.
    void share(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    void takeTurns(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable_any finished_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::size_t begun_ = 0;
    std::size_t done_ = 0;
    std::exception_ptr failure_;
    std::vector<std::jthread> threads_;  // last, so that they stop before the rest goes
};

}  // namespace mossgate
