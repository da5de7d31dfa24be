/*
 * Shares numbered turns of work between the caller and a few waiting threads. The counters are
 * guarded by one mutex, which takeTurns lets go while a turn runs, and share returns only when the
 * last turn is done, so the caller's function outlives its use.
 */
#include "platform/desktop/crew.h"

#include <algorithm>
#include <utility>

namespace mossgate {

Crew::Crew() {
    constexpr unsigned mostHands = 4;  // with the caller's
    // Eight cores give three threads beside the caller; one core, or an unknown number, gives
    // none.
    while (threads_.size() + 1 < std::min(std::thread::hardware_concurrency(), mostHands)) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock lock(mutex_);
            while (posted_.wait(lock, stop, [&] { return begun_ < count_; })) takeTurns(lock);
        });
    }
}

void Crew::share(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::unique_lock lock(mutex_);
    work_ = &work;
    count_ = count;
    begun_ = done_ = 0;
    if (count > 1) posted_.notify_all();
    takeTurns(lock);
    finished_.wait(lock, [&] { return done_ == count_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Crew::takeTurns(std::unique_lock<std::mutex>& lock) {
    while (begun_ < count_) {
        const std::size_t turn = begun_++;
        std::exception_ptr failure;
        lock.unlock();
        try {
            (*work_)(turn);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) failure_ = failure;
        if (++done_ == count_) finished_.notify_one();
    }
}

}  // namespace mossgate
