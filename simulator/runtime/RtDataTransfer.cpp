/*
 * Builds the list of data transfers from one section of the image and steps them in table order.
 */
#include "RtDataTransfer.h"

#include "RtRuntime.h"

namespace {
constexpr int kTransferSection = 6;
}

void CRtDataTransfer::Load()
{
    m_Transfers.clear();
    const CRtImage& image = m_Runtime.Image();
    const uint32_t section = image.SectionOffset(kTransferSection);
    if (!section)
        return;
    const uint32_t count = image.U32(section);
    if (count >= kMaxTransfers)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        // A count and then one 32-bit offset per transfer make up the section, so entry 2 is read
        // at section + 12. A zero offset or null span skips that entry alone.
        const uint32_t offset = image.U32(section + 4 + 4 * i);
        const uint8_t* record = offset ? image.Span(offset, CRtTransfer::kRecordSize) : nullptr;
        if (!record)
            continue;
        m_Transfers.push_back(std::make_unique<CRtTransfer>(m_Runtime, record));
        if (m_Transfers.back()->HasTrigger() && !m_Transfers.back()->TriggerAddress().IsPanel())
            m_Transfers.back()->RegisterTrigger();
    }
}

void CRtDataTransfer::Step()
{
    for (auto& transfer : m_Transfers)
        transfer->Step();
}
