#include "graphics/png_file.h"

#include <algorithm>
#include <array>

namespace kav {

namespace {

/// Writes bits into bytes from the least significant bit on, as deflate does.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : m_out(out) {}

    void bits(std::uint32_t value, int count) {
        for (int index = 0; index < count; ++index) {
            bit((value >> index) & 1u);
        }
    }
    /// A Huffman code, sent from its most significant bit.
    void code(std::uint32_t value, int length) {
        for (int index = length - 1; index >= 0; --index) {
            bit((value >> index) & 1u);
        }
    }
    void flush() {
        if (m_count > 0) {
            m_out += static_cast<char>(m_byte);
            m_byte = 0;
            m_count = 0;
        }
    }

private:
    void bit(std::uint32_t value) {
        m_byte |= static_cast<std::uint8_t>(value << m_count);
        if (++m_count == 8) {
            flush();
        }
    }

    std::string& m_out;
    std::uint8_t m_byte = 0;
    int m_count = 0;
};

/// The fixed Huffman code of a literal or length symbol (0..287).
void writeSymbol(BitWriter& writer, int symbol) {
    if (symbol < 144) {
        writer.code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        writer.code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        writer.code(symbol - 256, 7);
    } else {
        writer.code(0xC0 + symbol - 280, 8);
    }
}

constexpr std::array<int, 29> lengthBases = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> lengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

/// A copy of `length` bytes (3..258) from three bytes back: the pixel before.
void writePixelRepeat(BitWriter& writer, int length) {
    int index = static_cast<int>(std::upper_bound(lengthBases.begin(), lengthBases.end(), length) -
                                 lengthBases.begin() - 1);
    writeSymbol(writer, 257 + index);
    writer.bits(static_cast<std::uint32_t>(length - lengthBases[index]), lengthExtraBits[index]);
    writer.code(2, 5); // distance code 2: a distance of 3
}

std::uint32_t adler32(std::string_view bytes) {
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (unsigned char byte : bytes) {
        low = (low + byte) % 65521u;
        high = (high + low) % 65521u;
    }
    return (high << 16) | low;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFFu);
    }
}

void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed += data;
    out += typed;
    appendBigEndian(out, crc32(typed));
}

} // namespace

std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit) {
                value = (value & 1u) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            }
            entries[index] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string zlibStream(std::string_view bytes) {
    std::string out = "\x78\x01";
    BitWriter writer(out);
    writer.bits(1, 1); // the last block
    writer.bits(1, 2); // fixed Huffman codes
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::size_t length = 0;
        if (position >= 3) {
            while (length < 258 && position + length < bytes.size() &&
                   bytes[position + length] == bytes[position + length - 3]) {
                ++length;
            }
        }
        if (length >= 3) {
            writePixelRepeat(writer, static_cast<int>(length));
            position += length;
        } else {
            writeSymbol(writer, static_cast<unsigned char>(bytes[position]));
            ++position;
        }
    }
    writeSymbol(writer, 256); // end of block
    writer.flush();
    appendBigEndian(out, adler32(bytes));
    return out;
}

std::string pngBytes(const RasterImage& image) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no interlace
    appendChunk(out, "IHDR", header);

    std::string scanlines;
    std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 3;
    scanlines.reserve((rowBytes + 1) * image.height());
    const auto& pixels = image.bytes();
    for (int row = 0; row < image.height(); ++row) {
        scanlines += '\0'; // no filter
        scanlines.append(reinterpret_cast<const char*>(pixels.data()) + row * rowBytes, rowBytes);
    }
    appendChunk(out, "IDAT", zlibStream(scanlines));
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace kav
