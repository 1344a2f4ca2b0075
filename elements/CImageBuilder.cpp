#include "CImageBuilder.h"

#include "ByteBuffer.h"
#include "CGraphElement.h"
#include "CTrendGE.h"
#include "MessageSink.h"
#include "CWX700Project.h"
#include "CompileCaches.h"
#include "ImageLayout.h"
#include "ImageSections.h"

namespace {

constexpr int kSerialPortCount = CWX700Project::kSerialPortCount;
// The panel samples no channel at all when section 4 counts this many.
constexpr quint32 kChannelLimit = 256;

quint32 ImageEnd(const CByteArray& a_Image)
{
    return quint32(a_Image.GetSize());
}

} // namespace

void CImageBuilder::Build(CWX700Project& a_Project, CByteArray& a_Image)
{
    m_pProject = &a_Project;
    m_pImage = &a_Image;
    ResetCompileCaches();
    a_Image.RemoveAll();
    // The panel finds frames by binary search over their numbers.
    a_Project.SortFrames();
    CollectTrendChannels();

    AppendHeader();
    for (quint32 i = 0; i < kSectionCount; ++i)
        WriteSection(i);
    FinishHeader();
    m_pProject = nullptr;
    m_pImage = nullptr;
}

void CImageBuilder::AppendHeader()
{
    AppendBytes(*m_pImage, QByteArrayView(kImageMagic, sizeof kImageMagic));
    AppendU8(*m_pImage, kImageReservedByte);
    AppendU32LE(*m_pImage, kImageVersion);
    AppendU32LE(*m_pImage, 0);  // total size, filled in at the end
    AppendU32LE(*m_pImage, 0);  // sum, likewise
    AppendU32LE(*m_pImage, kSectionTableOffset);
    AppendZeros(*m_pImage, 4 * kSectionCount);
}

// The table entry of a section is its start, or 0 when it wrote nothing (the
// alignment padding before it stays either way).
void CImageBuilder::WriteSection(quint32 a_Index)
{
    AlignImageTo4(*m_pImage);
    const quint32 start = ImageEnd(*m_pImage);
    CompileSection(a_Index);
    if (ImageEnd(*m_pImage) > start)
        PatchU32LE(*m_pImage, kSectionTableOffset + 4 * a_Index, start);
}

void CImageBuilder::CompileSection(quint32 a_Index)
{
    switch (a_Index) {
    case kSectionSystem: m_pProject->m_SysParam.Compile(*m_pImage); break;
    case kSectionPorts: CompilePorts(); break;
    case kSectionFrames: CompileFrames(); break;
    case kSectionTrendChannels: CompileTrendChannels(m_pProject->m_TrendChannels, *m_pImage); break;
    case kSectionEvents: CompileEvents(m_pProject->m_EventDefine, *m_pProject, *m_pImage); break;
    case kSectionDataTransfers: CompileDataTransfers(m_pProject->m_DataTransList, *m_pImage); break;
    default: break;  // section 2 holds nothing
    }
}

// u32 count of used ports, one offset slot each, then the records of the
// serial ports in port order (the CAN port writes no record).
void CImageBuilder::CompilePorts()
{
    quint32 used = m_pProject->m_PortCan.m_Used ? 1 : 0;
    for (int i = 0; i < kSerialPortCount; ++i)
        used += m_pProject->m_PortCom[i].m_Used ? 1 : 0;
    AppendU32LE(*m_pImage, used);
    quint32 slot = ImageEnd(*m_pImage);
    AppendZeros(*m_pImage, 4 * qsizetype(used));

    auto compilePort = [&](const auto& a_Port) {
        const quint32 start = ImageEnd(*m_pImage);
        a_Port.Compile(*m_pImage);
        if (ImageEnd(*m_pImage) > start) {
            PatchU32LE(*m_pImage, slot, start);
            slot += 4;
        }
    };
    for (int i = 0; i < kSerialPortCount; ++i)
        compilePort(m_pProject->m_PortCom[i]);
    compilePort(m_pProject->m_PortCan);
}

// u32 count of frames, one offset slot each, then the frame records in frame
// number order.
void CImageBuilder::CompileFrames()
{
    const CFrameList& frames = m_pProject->GetFrameList();
    AppendU32LE(*m_pImage, quint32(frames.GetCount()));
    quint32 slot = ImageEnd(*m_pImage);
    AppendZeros(*m_pImage, 4 * frames.GetCount());
    for (CHMIFrame* frame : frames) {
        PatchU32LE(*m_pImage, slot, ImageEnd(*m_pImage));
        slot += 4;
        frame->CompileFrame(*m_pImage, *this);
    }
}

// The channel set is complete before any trend compiles, so every trend
// record names its channel by its index in the final, sorted set (section 4).
void CImageBuilder::CollectTrendChannels()
{
    CTrendGE::CollectChannels(*m_pProject, m_pProject->m_TrendChannels);
    const quint32 count = m_pProject->m_TrendChannels.GetCount();
    if (count >= kChannelLimit)
        ShowMessage(QStringLiteral("[CImageBuilder::Build]The trends use %1 sampling channels; the panel samples "
                                   "at most %2, so it samples none and no trend will show a curve")
                        .arg(count)
                        .arg(kChannelLimit - 1));
}

void CImageBuilder::CompileElement(CByteArray& a_Image, CGraphElement& a_Element)
{
    if (auto* trend = dynamic_cast<CTrendGE*>(&a_Element))
        trend->CompileWithChannels(a_Image, m_pProject->m_TrendChannels);
    else
        a_Element.Compile(a_Image);
}

void CImageBuilder::FinishHeader()
{
    PatchU32LE(*m_pImage, kImageSizeField, ImageEnd(*m_pImage));
    quint32 sum = 0;
    const BYTE* bytes = m_pImage->GetData();
    for (qsizetype i = kSectionTableOffset; i < m_pImage->GetSize(); ++i)
        sum += bytes[i];
    PatchU32LE(*m_pImage, kImageSumField, sum);
}
