#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace beam {

// A colour laid out 0x00BBGGRR.
using Colour = std::uint32_t;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;

// What an operation reports: kSuccess, or the code of the failure.
using FailureCode = std::int32_t;
constexpr FailureCode kSuccess = 0;
// Codes of the failures that this program's own layers raise; a surface reports codes of its own.
constexpr FailureCode kFloatingPointFault = 6;
constexpr FailureCode kOutOfMemory = 7;

// The flags word of a drawing call: which of its arguments it gives.
enum DrawFlags : std::int32_t {
    kColourGiven = 2,
    kFirstPointGiven = 4,
};

// The run-time error: a failed window operation, or a floating-point fault in the handlers' arithmetic.
// Nothing in the computation catches it; the window reports it and the program ends.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(FailureCode code, std::string object, std::string operation);

    FailureCode code() const noexcept { return code_; }
    // "Form1", or "Combo1" when its text was being read.
    const std::string& object() const noexcept { return object_; }
    const std::string& operation() const noexcept { return operation_; }

private:
    FailureCode code_;
    std::string object_;
    std::string operation_;
};

// The five operations through which the handlers reach the window Form1: four on its drawing surface
// (coordinates and radius in twips, absolute, single precision) and one that reads the text of Combo1.
//
// Callers use the public operations; each makes its call and tests the reported result, and a failure
// raises RuntimeError at the call, naming the object and the operation. A surface implements the
// protected Do* calls, which receive the calling convention whole (flags, the three zeros of a circle).
class WindowOperations {
public:
    virtual ~WindowOperations() = default;

    // Erases everything drawn on the surface; controls, pictures and Line1 stay.
    void Clear();
    // A straight segment from (x1, y1) to (x2, y2).
    void DrawLine(float x1, float y1, float x2, float y2, Colour colour);
    // The one pixel at (x, y) takes the colour.
    void SetPoint(float x, float y, Colour colour);
    // The whole outline, not filled, of the circle of that radius around (x, y).
    void DrawCircle(float x, float y, float radius, Colour colour);
    // The current text of the edit field of Combo1, read afresh at every call, the caller's to keep.
    std::u16string ReadComboText();

protected:
    virtual FailureCode DoClear() = 0;
    virtual FailureCode DoDrawLine(std::int32_t flags, float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual FailureCode DoSetPoint(std::int32_t flags, float x, float y, Colour colour) = 0;
    // start, end and aspect are always 0: the circle is whole and round.
    virtual FailureCode DoDrawCircle(std::int32_t flags, float x, float y, float radius, Colour colour,
                                     std::int32_t start, std::int32_t end, std::int32_t aspect) = 0;
    virtual FailureCode DoReadComboText(std::u16string& text) = 0;

private:
    [[noreturn]] static void Raise(FailureCode code, const char* object, const char* operation);
};

// Every call tests what it reports; the failure path stays out of line.
inline void WindowOperations::Clear() {
    if (const FailureCode code = DoClear(); code != kSuccess) [[unlikely]]
        Raise(code, "Form1", "Clear");
}

inline void WindowOperations::DrawLine(float x1, float y1, float x2, float y2, Colour colour) {
    if (const FailureCode code = DoDrawLine(kFirstPointGiven | kColourGiven, x1, y1, x2, y2, colour); code != kSuccess)
        [[unlikely]]
        Raise(code, "Form1", "DrawLine");
}

inline void WindowOperations::SetPoint(float x, float y, Colour colour) {
    if (const FailureCode code = DoSetPoint(kColourGiven, x, y, colour); code != kSuccess) [[unlikely]]
        Raise(code, "Form1", "SetPoint");
}

inline void WindowOperations::DrawCircle(float x, float y, float radius, Colour colour) {
    if (const FailureCode code = DoDrawCircle(kColourGiven, x, y, radius, colour, 0, 0, 0); code != kSuccess)
        [[unlikely]]
        Raise(code, "Form1", "DrawCircle");
}

inline std::u16string WindowOperations::ReadComboText() {
    std::u16string text;
    if (const FailureCode code = DoReadComboText(text); code != kSuccess) [[unlikely]]
        Raise(code, "Combo1", "ReadComboText");
    return text;
}

}  // namespace beam
