// The fuzz input read as a stream of small decisions, front to back, and the writer that
// makes seed inputs in the same form. A used-up input reads as zeros and empty texts, so
// every byte string decodes to something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro::fuzz {

class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    int integer() {  // four bytes, little end first
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return static_cast<int>(value);
    }
    std::string text() {  // a length byte, then as many bytes as are left of that length
        const std::size_t length = byte();
        const std::size_t taken = length < size_ - pos_ ? length : size_ - pos_;
        std::string s(reinterpret_cast<const char*>(data_ + pos_), empty() ? 0 : taken);
        pos_ += s.size();
        return s;
    }
    std::string rest() {  // every byte not yet read
        std::string s(reinterpret_cast<const char*>(data_ + pos_), empty() ? 0 : size_ - pos_);
        pos_ = size_;
        return s;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

class ByteWriter {
  public:
    ByteWriter& byte(int b) {
        bytes_ += static_cast<char>(static_cast<std::uint8_t>(b));
        return *this;
    }
    ByteWriter& integer(int value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) byte(static_cast<int>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    ByteWriter& text(std::string_view s) {  // at most 255 bytes
        byte(static_cast<int>(s.size()));
        bytes_ += s.substr(0, 255);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

}  // namespace tessaro::fuzz
