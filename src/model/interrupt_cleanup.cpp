#include "model/interrupt_cleanup.h"

#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace kav {

// A slot goes Free -> Filling (its owner copies the path) -> Held -> Free again when dropped.
// removeAll() swaps every slot to Closed: a Held slot's path is then the handler's alone to
// read, since its owner can neither drop it nor refill it; a slot caught Filling is one whose
// file has not been made yet, and its owner learns from add() or holds() that it must not be.

int RemovalRegistry::add(const char* path) noexcept {
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX || closing()) {
        return -1;
    }
    for (std::size_t index = 0; index < capacity; ++index) {
        Slot& slot = m_slots[index];
        int expected = Free;
        if (!slot.state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) {
            continue;
        }
        std::memcpy(slot.path, path, length + 1);
        expected = Filling;
        if (!slot.state.compare_exchange_strong(expected, Held, std::memory_order_release)) {
            return -1; // closed while filling
        }
        return static_cast<int>(index);
    }
    return -1;
}

bool RemovalRegistry::holds(int slot) const noexcept {
    return slot >= 0 && static_cast<std::size_t>(slot) < capacity &&
           m_slots[static_cast<std::size_t>(slot)].state.load(std::memory_order_acquire) == Held;
}

void RemovalRegistry::drop(int slot) noexcept {
    if (slot < 0 || static_cast<std::size_t>(slot) >= capacity) {
        return;
    }
    int expected = Held;
    m_slots[static_cast<std::size_t>(slot)].state.compare_exchange_strong(
        expected, Free, std::memory_order_release);
}

void RemovalRegistry::removeAll() noexcept {
    m_closing.store(true, std::memory_order_release);
    for (Slot& slot : m_slots) {
        if (slot.state.exchange(Closed, std::memory_order_acq_rel) == Held) {
            ::unlink(slot.path);
        }
    }
}

std::vector<std::string> RemovalRegistry::paths() const {
    std::vector<std::string> held;
    for (const Slot& slot : m_slots) {
        if (slot.state.load(std::memory_order_acquire) == Held) {
            held.emplace_back(slot.path);
        }
    }
    return held;
}

namespace {
// Made before the program starts and never destroyed (nothing to destroy): a handler may run
// at any moment, even while the program ends.
constinit RemovalRegistry registry;
} // namespace

RemovalRegistry& interruptRegistry() {
    return registry;
}

InterruptRemoval& InterruptRemoval::operator=(InterruptRemoval&& other) noexcept {
    if (this != &other) {
        release();
        m_slot = other.m_slot;
        other.m_slot = -1;
    }
    return *this;
}

void InterruptRemoval::release() noexcept {
    if (m_slot >= 0) {
        interruptRegistry().drop(m_slot);
        m_slot = -1;
    }
}

namespace {

std::atomic<InterruptEnding> chosenEnding{InterruptEnding::ExitInterrupted};
std::atomic<bool> lastChangeMade{false};
std::atomic<void (*)(bool)> lastChangeWatcher{nullptr};

extern "C" void removeFilesAndEnd(int signalNumber) {
    registry.removeAll();
    if (chosenEnding.load() == InterruptEnding::ExitInterrupted) {
        ::_exit(lastChangeMade.load() ? 0 : interruptedExitStatus);
    }
    // The signal is blocked while its handler runs: raised again with the default action, it
    // ends the program as soon as the handler returns.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void handle(int signalNumber) {
    struct sigaction previous {};
    if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = removeFilesAndEnd;
    sigemptyset(&action.sa_mask);
    // While one interrupt removes the files, the other waits for it.
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

int makeLastChange(const std::function<int()>& change) {
    void (*watcher)(bool) = lastChangeWatcher.load();
    if (watcher != nullptr) {
        watcher(false);
    }
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
    const int error = change();
    if (error == 0) {
        lastChangeMade.store(true);
    }
    if (watcher != nullptr) {
        watcher(error == 0);
    }
    // An interrupt that came meanwhile is handled here, and knows whether the change was made.
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return error;
}

void watchLastChange(void (*watcher)(bool made)) noexcept {
    lastChangeWatcher.store(watcher);
}

void installInterruptCleanup(InterruptEnding ending) {
    chosenEnding.store(ending);
    handle(SIGINT);
    handle(SIGTERM);
}

} // namespace kav
