// The stand-in host runs the plug-in's script on a fiber, as the real host does.
#include "host/script_host.h"
#include "world/game.h"

#include <windows.h>

#include <cstdio>

namespace sim {

namespace {

// GCC misreads the header's inline TEB access as an out-of-bounds read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
void* currentFiber() {
    return GetCurrentFiber();
}
#pragma GCC diagnostic pop

class FiberRunner final : public ScriptRunner {
  public:
    ~FiberRunner() override {
        stop();
        if (fiber_) DeleteFiber(fiber_);
    }

    void start(std::function<void()> body) override {
        body_ = std::move(body);
        game_ = IsThreadAFiber() ? currentFiber() : ConvertThreadToFiber(nullptr);
        fiber_ = CreateFiber(256 * 1024, &FiberRunner::entry, this);
    }

    bool resume() override {
        if (finished_ || !fiber_) return false;
        onScript_ = true;
        SwitchToFiber(fiber_);
        onScript_ = false;
        return !finished_;
    }

    void yield() override {
        SwitchToFiber(game_);
        if (stopping_) throw host::ScriptStop{};
    }

    void stop() override {
        if (!fiber_ || finished_) return;
        stopping_ = true;
        if (!started_) {
            finished_ = true;
            return;
        }
        resume();
    }

    // As the host's reload does: the fiber and its stack are freed where the script waits; nothing unwinds.
    void abandon() override {
        if (fiber_ && !onScript_) DeleteFiber(fiber_);
        fiber_ = nullptr;
        finished_ = true;
    }

    bool onScriptSide() const override { return onScript_; }
    bool finished() const override { return finished_; }

  private:
    static void CALLBACK entry(void* self) {
        auto* runner = static_cast<FiberRunner*>(self);
        runner->started_ = true;
        if (!runner->stopping_) {
            try {
                runner->body_();
            } catch (const host::ScriptStop&) {
            } catch (...) {
                std::fprintf(stderr, "runner: an exception left the script function\n");
            }
        }
        runner->finished_ = true;
        for (;;) SwitchToFiber(runner->game_);
    }

    std::function<void()> body_;
    void* fiber_ = nullptr;
    void* game_ = nullptr;
    bool started_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    bool onScript_ = false;
};

} // namespace

std::unique_ptr<ScriptRunner> makeScriptRunner() {
    return std::make_unique<FiberRunner>();
}

} // namespace sim
