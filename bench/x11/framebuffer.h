#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The X server's screen as Xvfb keeps it in its -fbdir file: an XWD file (a header, a colour map, then the
// pixels), mapped into this process. Reading it costs the server nothing; what is read is what the server
// holds at that moment. Only the 32-bit true-colour layout of a 24-bit screen is taken.
class Framebuffer {
public:
    explicit Framebuffer(const std::string& file);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // 0xRRGGBB; the place must lie on the screen.
    std::uint32_t pixel(int x, int y) const { return row(y)[x] & 0xFFFFFFu; }
    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(pixels_ + static_cast<std::size_t>(y) * bytesPerLine_);
    }

private:
    void* mapping_ = nullptr;
    std::size_t size_ = 0;
    const unsigned char* pixels_ = nullptr;
    std::size_t bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
};
