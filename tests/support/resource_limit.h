#pragma once
// A process limit lowered while a test needs it, as a full disk or a program out of
// descriptors would stop a write or an open partway.

#include <sys/resource.h>

namespace kav::testing {

/// Lowers the soft limit of a resource (RLIMIT_FSIZE, RLIMIT_NOFILE, ...) while it lives.
template <typename Resource>
class LoweredLimit {
public:
    LoweredLimit(Resource resource, rlim_t soft) : m_resource(resource) {
        ::getrlimit(m_resource, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        ::setrlimit(m_resource, &lowered);
    }
    ~LoweredLimit() { ::setrlimit(m_resource, &m_saved); }
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

private:
    Resource m_resource;
    rlimit m_saved{};
};

} // namespace kav::testing
