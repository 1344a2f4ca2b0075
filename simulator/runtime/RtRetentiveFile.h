#pragma once

#include <cstdint>
#include <string>

// The retentive registers (RW): 1024 16-bit words, low byte first, in a
// 2048-byte file named after the image with the extension "rcp", in the
// image's folder. A missing file is created zero-filled; an existing one is
// never truncated, and one that is too short or unreadable is not used.
class CRtRetentiveFile {
public:
    static constexpr uint32_t kWordCount = 1024;
    static constexpr uint32_t kFileSize = 2 * kWordCount;

    static std::string NameForImage(const std::string& a_ImagePath);

    // Sets the file from the image path and checks it; false with a reason
    // when the file cannot be used.
    bool Attach(const std::string& a_ImagePath, std::string* a_Problem);
    bool IsUsable() const { return m_Usable; }
    const std::string& Name() const { return m_Name; }

    // Bytes read or written at word a_Word; 0 without a usable file. The
    // access is cut at the end of the retentive area.
    uint32_t Read(uint8_t* a_Destination, uint32_t a_Word, uint32_t a_Bytes) const;
    uint32_t Write(const uint8_t* a_Source, uint32_t a_Word, uint32_t a_Bytes) const;

private:
    std::string m_Name;
    bool m_Usable = false;
};
