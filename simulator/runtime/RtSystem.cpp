#include "RtSystem.h"

#include "RtImage.h"

#include <cstring>

void CRtSystem::Load(const CRtImage& a_Image)
{
    m_Record.fill(0);
    const uint32_t section = a_Image.SectionOffset(0);
    const uint8_t* record = section ? a_Image.Span(section, CRtImage::kSystemRecordSize) : nullptr;
    if (record)
        std::memcpy(m_Record.data(), record, m_Record.size());
}
