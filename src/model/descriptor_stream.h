#pragma once
// An output stream over an open file descriptor that remembers why a write failed (the errno
// of the first failed write), so a full disk is reported as such.

#include <array>
#include <ostream>
#include <streambuf>

namespace kav {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    /// The errno of the first failed write; 0 while every write went through.
    int error() const { return m_error; }

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    bool drain();

    int m_descriptor;
    int m_error = 0;
    std::array<char, 1 << 16> m_buffer{};
};

} // namespace kav
