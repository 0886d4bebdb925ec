// The Linux host runs the plug-in's script on its own thread and hands control back and forth, so exactly
// one of game and script runs at a time.
#include "host/script_host.h"
#include "world/game.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace sim {

namespace {

class ThreadRunner final : public ScriptRunner {
  public:
    ~ThreadRunner() override { stop(); }

    void start(std::function<void()> body) override {
        thread_ = std::thread([this, body = std::move(body)] {
            {
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [this] { return scriptTurn_; });
            }
            if (!stopping_) {
                try {
                    body();
                } catch (const host::ScriptStop&) {
                    // The host ended the script.
                } catch (const std::exception& e) {
                    escaped_ = std::string("std::exception: ") + e.what();
                } catch (...) {
                    escaped_ = "an exception of unknown type";
                }
            }
            std::lock_guard lock(mutex_);
            finished_ = true;
            scriptTurn_ = false;
            cv_.notify_all();
        });
        scriptId_ = thread_.get_id();
    }

    bool resume() override {
        std::unique_lock lock(mutex_);
        if (finished_ || abandoned_) return false;
        scriptTurn_ = true;
        cv_.notify_all();
        cv_.wait(lock, [this] { return !scriptTurn_; });
        return !finished_;
    }

    void yield() override {
        std::unique_lock lock(mutex_);
        scriptTurn_ = false;
        cv_.notify_all();
        cv_.wait(lock, [this] { return scriptTurn_; });
        if (stopping_) throw host::ScriptStop{};
    }

    // The thread waits on; only the end of the game (stop) unwinds it.
    void abandon() override {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
    }

    void stop() override {
        if (!thread_.joinable()) return;
        {
            std::unique_lock lock(mutex_);
            stopping_ = true;
            if (!finished_) {
                scriptTurn_ = true;
                cv_.notify_all();
                cv_.wait(lock, [this] { return finished_; });
            }
        }
        thread_.join();
    }

    bool onScriptSide() const override { return std::this_thread::get_id() == scriptId_; }
    bool finished() const override {
        std::lock_guard lock(mutex_);
        return finished_;
    }
    std::string escapedException() const override {
        std::lock_guard lock(mutex_);
        return escaped_;
    }

  private:
    std::thread thread_;
    std::thread::id scriptId_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool scriptTurn_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    bool abandoned_ = false;
    std::string escaped_; // set before finished_, under the lock's hand-off
};

} // namespace

std::unique_ptr<ScriptRunner> makeScriptRunner() {
    return std::make_unique<ThreadRunner>();
}

} // namespace sim
