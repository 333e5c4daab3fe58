#pragma once
// Files that go when the program is interrupted. A run's own deck and listing and the
// ".writing" file of a replacement under way are registered from just before they are made
// until they are removed or renamed; SIGINT or SIGTERM then removes every registered file
// before the program ends, so Ctrl-C or a kill leaves nothing behind.
//
// A signal handler may only do async-signal-safe work: no allocation, no locks, no
// std::filesystem. The registry is therefore a fixed array of path buffers, each with an
// atomic state, filled by the threads that make the files (the truss search designs on several
// at once) and read by the handler with unlink() alone.

#include <array>
#include <atomic>
#include <climits>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kav {

/// A fixed set of paths, added and dropped by any thread and removed all at once by a signal
/// handler. Owns its buffers; holds no pointer to the caller's text.
class RemovalRegistry {
public:
    static constexpr std::size_t capacity = 128;

    /// Keeps a copy of path; returns its slot, or -1 when the path is too long, every slot is
    /// taken, or removeAll() has begun (then the file must not be made).
    int add(const char* path) noexcept;
    /// True while the slot still holds its path: false once removeAll() took it.
    bool holds(int slot) const noexcept;
    /// Forgets the path of the slot (after its file was removed or renamed).
    void drop(int slot) noexcept;
    /// True once removeAll() has begun.
    bool closing() const noexcept { return m_closing.load(std::memory_order_acquire); }
    /// unlink()s every path held and closes the registry to new paths. Async-signal-safe.
    void removeAll() noexcept;
    /// The paths held, in slot order (not for a signal handler: it allocates).
    std::vector<std::string> paths() const;

private:
    enum State : int { Free, Filling, Held, Closed };
    struct Slot {
        std::atomic<int> state{Free};
        char path[PATH_MAX]{};
    };
    std::array<Slot, capacity> m_slots{};
    std::atomic<bool> m_closing{false};
};

/// The registry the signal handlers empty.
RemovalRegistry& interruptRegistry();

/// One path of the interrupt registry: registered when made, dropped when it goes. Register
/// a file's name before creating it, so that no moment exists when the file is there but not
/// registered, and release it after the file was removed or renamed.
class InterruptRemoval {
public:
    InterruptRemoval() = default;
    explicit InterruptRemoval(const std::filesystem::path& path)
        : m_slot(interruptRegistry().add(path.c_str())) {}
    ~InterruptRemoval() { release(); }
    InterruptRemoval(InterruptRemoval&& other) noexcept : m_slot(other.m_slot) {
        other.m_slot = -1;
    }
    InterruptRemoval& operator=(InterruptRemoval&& other) noexcept;
    InterruptRemoval(const InterruptRemoval&) = delete;
    InterruptRemoval& operator=(const InterruptRemoval&) = delete;

    /// False when the program is already being ended by an interrupt: the file must not stay.
    bool interrupted() const noexcept {
        return m_slot >= 0 ? !interruptRegistry().holds(m_slot) : interruptRegistry().closing();
    }
    void release() noexcept;

private:
    int m_slot = -1;
};

/// How the program ends once an interrupt removed its files.
enum class InterruptEnding {
    /// _exit(interruptedExitStatus), whichever signal it was, or 0 once the last change was
    /// made (`kav`)
    ExitInterrupted,
    EndBySignal, ///< the signal's own default action: a desktop program killed as usual
};

/// What a shell reports for Ctrl-C: one code for "interrupted", for SIGTERM as well.
inline constexpr int interruptedExitStatus = 130;

/// Makes the last change of a command, the one that completes what it was asked to do (the
/// rename that writes a report database's deletions), with SIGINT and SIGTERM held back in the
/// calling thread. An interrupt that comes while it is made waits for it; once it is made, an
/// interrupt ends `kav` with exit 0, since what the command was asked to do is done, and a
/// script that repeats an interrupted command does not do it twice. An interrupt before it
/// ends the program as interrupted, the change not made. `change` returns 0 or an errno, which
/// is returned.
int makeLastChange(const std::function<int()>& change);

/// Whether a change of a file completes what its command was asked to do.
enum class Change {
    Ordinary,
    Last, ///< made by makeLastChange
};

/// For tests: called just before interrupts are held back for the last change (made false)
/// and just after the change, while they are still held back (made true when it was made).
void watchLastChange(void (*watcher)(bool made)) noexcept;

/// Installs the handlers of SIGINT and SIGTERM that empty the interrupt registry and end the
/// program. A signal the program was started with ignored (nohup, a background job) stays
/// ignored. Call once, from main, before any thread starts.
void installInterruptCleanup(InterruptEnding ending);

} // namespace kav
