#pragma once
// Routines over several frames, as C++20 coroutines on game time:
//
//     engine::Routine Blink() { co_await engine::Wait(0.5); ...; co_await engine::NextFrame(); }
//
// A routine is started on a host component (Component::StartRoutine), runs at once to its first
// wait, and is resumed by the world's scheduler between Update and LateUpdate. Awaiting another
// Routine runs it as a nested step; the outer one resumes when it ends.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait
{
    enum class Kind
    {
        None,
        Seconds,
        Frame,
        Until
    };
    Kind kind = Kind::None;
    double untilTime = 0.0;
    long long afterFrame = 0;
    std::function<bool()> predicate;
};

class Routine
{
  public:
    struct promise_type
    {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        bool failed = false;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type()
        {
            if (child)
            {
                child.destroy();
            }
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it nested in the awaiting one.
    bool await_ready() const noexcept { return !m_handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // Resumes h (or its innermost nested routine) when its wait is over; true once h has finished.
    static bool Tick(Handle h);

  private:
    void Reset()
    {
        if (m_handle)
        {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle;
};

struct WaitSeconds
{
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil
{
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the first frame at which `seconds` of game time have passed (0: the next frame).
inline WaitSeconds Wait(double seconds)
{
    return WaitSeconds{seconds};
}
inline WaitNextFrame NextFrame()
{
    return {};
}
inline WaitUntil Until(std::function<bool()> predicate)
{
    return WaitUntil{std::move(predicate)};
}

// Identifies a started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle
{
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

} // namespace engine
