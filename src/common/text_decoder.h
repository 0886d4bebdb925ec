#pragma once
// A text file's bytes, in any number of pieces, turned into UTF-8 as they come: UTF-8 with or without its
// byte-order mark, and UTF-16 in either byte order starting with its mark (what Notepad's "Unicode" and
// PowerShell's '>' write). Fixed memory, no allocation; nothing else of the text is looked at.
#include <cstdint>

namespace vestora {

class TextDecoder {
  public:
    // The most UTF-8 bytes one byte in can give: a replacement letter and a letter after it.
    static constexpr int kMostOut = 8;
    struct Out {
        unsigned char bytes[kMostOut];
        int size = 0;
    };
    // The UTF-8 bytes one more byte of the file gives (often none, while a letter is incomplete).
    Out next(unsigned char byte);
    // What is still held at the end of the file: a start too short to be a mark, a lone UTF-16 half.
    Out finish();

  private:
    enum class Encoding { Utf8, Utf16LE, Utf16BE };
    void startByte(unsigned char c, Out& out);
    void utf16Byte(unsigned char c, Out& out);
    bool atFileStart_ = true;
    unsigned char start_[3]{}; // the first bytes, until they are known to be a byte-order mark or text
    int startLength_ = 0;
    Encoding encoding_ = Encoding::Utf8;
    int unitBytes_ = 0; // bytes of the UTF-16 code unit being read
    std::uint16_t unit_ = 0;
    std::uint16_t highSurrogate_ = 0; // waiting for its low half
};

} // namespace vestora
