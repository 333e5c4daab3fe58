/*
 * Buffers output in a 64 KiB put area and writes it to the descriptor when the area fills
 * (overflow) or on flush (sync). Both go through drain, which keeps the errno of the first
 * failure.
 */
#include "model/descriptor_stream.h"

#include <cerrno>
#include <unistd.h>

namespace kav {

DescriptorBuffer::DescriptorBuffer(int descriptor) : m_descriptor(descriptor) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool DescriptorBuffer::drain() {
    const char* next = pbase();
    while (m_error == 0 && next < pptr()) {
        const ssize_t written =
            ::write(m_descriptor, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes would never progress, so it is taken as ENOSPC, a full disk.
        if (written <= 0) {
            m_error = written < 0 ? errno : ENOSPC;
            break;
        }
        next += written;
    }
    // The put area is reset even after a failure, so unwritten bytes are dropped and later drains
    // write nothing.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type character) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int DescriptorBuffer::sync() {
    return drain() ? 0 : -1;
}

} // namespace kav
