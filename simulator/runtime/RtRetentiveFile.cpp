/*
 * Keeps the retentive words in a file beside the image and opens that file afresh for each
 * transfer. Attach has to succeed first: it derives the name, creates a missing file and checks
 * size and access. Until then Read and Write return 0.
 */
#include "RtRetentiveFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

std::string CRtRetentiveFile::NameForImage(const std::string& a_ImagePath)
{
    if (a_ImagePath.empty())
        return {};
    std::filesystem::path path(a_ImagePath);
    path.replace_extension(".rcp");
    return path.string();
}

bool CRtRetentiveFile::Attach(const std::string& a_ImagePath, std::string* a_Problem)
{
    m_Name = NameForImage(a_ImagePath);
    // Cleared before the checks, so a failed second attach does not leave the earlier success
    // standing.
    m_Usable = false;
    auto fail = [&](const std::string& a_Why) {
        if (a_Problem)
            *a_Problem = a_Why;
        return false;
    };
    if (m_Name.empty())
        return fail("no image path");
    std::error_code error;
    if (!std::filesystem::exists(m_Name, error)) {
        // The stream closes at the end of this block, so the zeros are written out before the size
        // is queried below.
        std::ofstream create(m_Name, std::ios::binary);
        const std::vector<char> zeros(kFileSize, 0);
        if (!create.write(zeros.data(), std::streamsize(zeros.size())))
            return fail("cannot be created");
    }
    const auto size = std::filesystem::file_size(m_Name, error);
    if (error)
        return fail("cannot be read");
    if (size < kFileSize)
        return fail("is shorter than " + std::to_string(kFileSize) + " bytes");
    std::fstream check(m_Name, std::ios::binary | std::ios::in | std::ios::out);
    if (!check)
        return fail("cannot be opened for reading and writing");
    m_Usable = true;
    return true;
}

uint32_t CRtRetentiveFile::Read(uint8_t* a_Destination, uint32_t a_Word, uint32_t a_Bytes) const
{
    if (!m_Usable || a_Word >= kWordCount)
        return 0;
    // Cuts the transfer at the end of the area: at word 1020 a request for 16 bytes becomes 2048 -
    // 2040 = 8.
    const uint32_t n = std::min(a_Bytes, kFileSize - 2 * a_Word);
    std::ifstream file(m_Name, std::ios::binary);
    if (!file.seekg(std::streamoff(2 * a_Word)) || !file.read(reinterpret_cast<char*>(a_Destination), n))
        return 0;
    return n;
}

uint32_t CRtRetentiveFile::Write(const uint8_t* a_Source, uint32_t a_Word, uint32_t a_Bytes) const
{
    if (!m_Usable || a_Word >= kWordCount)
        return 0;
    const uint32_t n = std::min(a_Bytes, kFileSize - 2 * a_Word);
    // Opening for input as well as output keeps the existing contents; output alone would empty
    // the file.
    std::fstream file(m_Name, std::ios::binary | std::ios::in | std::ios::out);
    if (!file.seekp(std::streamoff(2 * a_Word)) || !file.write(reinterpret_cast<const char*>(a_Source), n))
        return 0;
    return n;
}
