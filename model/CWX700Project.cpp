/*
 * Builds, edits and stores the root object of a design. The frame methods keep one list whose
 * pointers the project owns, while port swaps and address revalidation walk the parts that hold
 * addresses: system parameters, events, transfers and the elements of each frame. Serialize
 * publishes the project in g_SerializingProject for its duration, then hands over to Store or
 * Load. Those two must name the same records in the same order, with version tests in Load for
 * records that older files lack. g_CurrentProject decides whether a port swap also updates the
 * user interface.
 */
#include "CWX700Project.h"

#include "AppWindows.h"
#include "CArchive.h"
#include "OldProjectImport.h"
#include "PathUtils.h"
#include "PortPlcDefines.h"
#include "StringTable.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

IMPLEMENT_SERIAL(CWX700Project, CObject, 1)

CWX700Project* g_CurrentProject = nullptr;
CWX700Project* g_SerializingProject = nullptr;
std::function<void()> CWX700Project::s_CommitPendingEdits;

namespace {

// Written into each file as the lowest reader version that may open it. Load compares the stored
// number with kFileVersion, so raising this value shuts out programs with a lower file version.
constexpr DWORD kOldestReaderVersion = 5;
constexpr DWORD kFirstVersionWithLabels = 2;
constexpr DWORD kFirstVersionWithOldestReader = 3;
constexpr DWORD kFirstVersionWithPictures = 4;
constexpr DWORD kFirstVersionWithTransfers = 5;

// Publishes the project as the one being serialised for the length of its body.
class CSerializingScope
{
public:
    // The previous pointer is saved before the new one is published, and the destructor puts it
    // back even when serialising throws. Nested scopes therefore unwind to the outer project.
    explicit CSerializingScope(CWX700Project* a_Project) : m_pPrevious(g_SerializingProject)
    {
        g_SerializingProject = a_Project;
    }
    CSerializingScope(const CSerializingScope&) = delete;
    CSerializingScope& operator=(const CSerializingScope&) = delete;
    ~CSerializingScope() { g_SerializingProject = m_pPrevious; }

private:
    CWX700Project* m_pPrevious;
};

} // namespace

CNewerProjectException::CNewerProjectException()
    : CArchiveException(CArchiveException::generic, ResString(IDS_PROJECT_FROM_NEWER_VERSION))
{
}

CWX700Project::CWX700Project()
{
    // Serial ports are numbered by their array index, 0 to 2, and the CAN port takes the next
    // number, 3.
    for (int i = 0; i < kSerialPortCount; ++i)
        m_PortCom[i].m_PortNumber = static_cast<quint32>(i);
    m_PortCan.m_PortNumber = 3;
}

CWX700Project::~CWX700Project()
{
    // Both globals are plain pointers, so a project clears those that refer to it; otherwise they
    // would dangle after deletion.
    if (g_CurrentProject == this)
        g_CurrentProject = nullptr;
    if (g_SerializingProject == this)
        g_SerializingProject = nullptr;
}

void CWX700Project::SetFilePaths(const QString& a_Path)
{
    m_Path = AbsoluteFilePath(a_Path);
    // Without a slash the index is -1, so mid(0) below still takes the whole string as the file
    // name. For "/work/pump.v2.prj" the name becomes "pump.v2" and the image path
    // "/work/pump.v2.bin~", since just the last extension is cut.
    const qsizetype slash = m_Path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? m_Path.left(slash) : QString();
    const QString fileName = m_Path.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    m_Name = dot >= 0 ? fileName.left(dot) : QString();
    m_ImagePath = folder + QLatin1Char('/') + m_Name + QStringLiteral(".bin~");
}

CHMIFrame* CWX700Project::FindFrame(quint16 a_ID) const
{
    for (CHMIFrame* frame : m_FrameList) {
        if (frame->GetID() == a_ID)
            return frame;
    }
    return nullptr;
}

int CWX700Project::AddFrame(CHMIFrame* a_Frame)
{
    // One pass looks for the number, checks that the list is in strictly
    // ascending order and finds where the frame goes. A list in that order
    // takes the frame at its place, which is what sorting would give.
    const quint16 id = a_Frame->GetID();
    bool ascending = true;
    qsizetype position = 0;
    qsizetype index = 0;
    // Starts below the lowest frame number, so a first frame numbered 0 still counts as ascending.
    int previous = -1;
    for (const CHMIFrame* frame : m_FrameList) {
        const quint16 listed = frame->GetID();
        if (listed == id)
            return 0;
        // Equal neighbours also clear the flag, because the order must be strict for the direct
        // insertion.
        ascending = ascending && listed > previous;
        // Ends just behind the last smaller number: with 1, 3, 7 listed, frame 5 gets position 2.
        // The value is used only if the whole list proved ascending.
        if (listed < id)
            position = index + 1;
        previous = listed;
        ++index;
    }
    if (ascending) {
        m_FrameList.InsertAt(position, a_Frame);
    } else {
        m_FrameList.AddTail(a_Frame);
        SortFrames();
    }
    return 1;
}

int CWX700Project::RemoveFrame(CHMIFrame* a_Frame)
{
    return m_FrameList.Delete(a_Frame) ? 1 : 0;
}

CHMIFrame* CWX700Project::GetPrevFrame(const CHMIFrame* a_Frame) const
{
    const qsizetype index = m_FrameList.Find(a_Frame);
    // Testing for more than 0 covers both the first frame, which has no predecessor, and a frame
    // that is not listed.
    return index > 0 ? m_FrameList.GetAt(index - 1) : nullptr;
}

CHMIFrame* CWX700Project::GetNextFrame(const CHMIFrame* a_Frame) const
{
    const qsizetype index = m_FrameList.Find(a_Frame);
    return index >= 0 && index + 1 < m_FrameList.GetCount() ? m_FrameList.GetAt(index + 1) : nullptr;
}

void CWX700Project::SortFrames()
{
    // Ascending numbers; of two equal numbers the later one comes first, so
    // the list is reversed before the stable sort.
    std::vector<CHMIFrame*> frames(m_FrameList.begin(), m_FrameList.end());
    // Frames 5a, 3, 5b become 5b, 3, 5a here, and the stable sort then yields 3, 5b, 5a.
    std::reverse(frames.begin(), frames.end());
    std::stable_sort(frames.begin(), frames.end(),
                     [](const CHMIFrame* a, const CHMIFrame* b) { return a->GetID() < b->GetID(); });
    // The same pointers are added again right after, so this relies on RemoveAll unlinking the
    // frames without deleting them.
    m_FrameList.RemoveAll();
    for (CHMIFrame* frame : frames)
        m_FrameList.AddTail(frame);
}

quint16 CWX700Project::NextFreeFrameNumber() const
{
    // Numbers are 16 bits wide: past 65535 the count wraps to 0.
    constexpr quint32 kNumberCount = 0x10000;
    // The extra slot at index 65536 stays false, so the search below finds a free entry even when
    // the numbers from its start to 65535 are taken. The cast then turns 65536 into 0.
    std::vector<bool> taken(kNumberCount + 1);
    for (const CHMIFrame* frame : m_FrameList)
        taken[frame->GetID()] = true;
    const quint32 start = g_OldProjectImported ? 65535 : 1;
    const auto free = std::find(taken.begin() + start, taken.end(), false);
    return static_cast<quint16>(free - taken.begin());
}

CPortCom* CWX700Project::GetPortCom(int a_Port)
{
    return a_Port >= 0 && a_Port < kSerialPortCount ? &m_PortCom[a_Port] : nullptr;
}

void CWX700Project::SwapPorts(int a_PortA, int a_PortB)
{
    if (a_PortA == a_PortB)
        return;
    // Both ports are checked before anything changes, so the exception leaves the project as it
    // was.
    if (!GetPortCom(a_PortA) || !GetPortCom(a_PortB))
        throw std::invalid_argument("Only can switch COM0~2");

    // Addresses name their port by number, so each holder of addresses must be visited as well as
    // the port settings. A new kind of holder belongs both here and in RevalidateAddresses.
    m_SysParam.m_ControlAddr.SwapPort(a_PortA, a_PortB);
    m_EventDefine.SwapPorts(a_PortA, a_PortB);
    m_DataTransList.SwapPorts(a_PortA, a_PortB);
    for (CHMIFrame* frame : m_FrameList) {
        for (CGraphElement* element : frame->GetElementList())
            element->SwapPorts(a_PortA, a_PortB);
    }
    m_PortCom[a_PortA].SwapSettings(m_PortCom[a_PortB]);

    // The steps below act on the active document and its view, so a project that is not the
    // current one stops here. The definitions are loaded after the settings have been exchanged,
    // because they are taken from the ports.
    if (this != g_CurrentProject)
        return;
    LoadPortPlcDefines(m_PortCom[0], m_PortCom[1], m_PortCom[2], m_PortCan);
    SetActiveDocModified(true);
    SendToCurrentView(UM_REBUILD_TREE);
    SendToCurrentView(UM_REFRESH_PROPS);
}

void CWX700Project::RevalidateAddresses()
{
    m_SysParam.m_ControlAddr.RevalidatePort();
    m_EventDefine.RevalidateAddresses();
    m_DataTransList.RevalidateAddresses();
    for (CHMIFrame* frame : m_FrameList) {
        for (CGraphElement* element : frame->GetElementList())
            element->RevalidateAddresses();
    }
    SendToCurrentView(UM_REFRESH_PROPS);
}

void CWX700Project::Serialize(CArchive& ar)
{
    CSerializingScope scope(this);
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CWX700Project::Store(CArchive& ar)
{
    ar << kFileVersion << kOldestReaderVersion << m_ModelId;
    // Calling an empty std::function throws, so the hook is tested first; it has to run before the
    // records that follow are written.
    if (s_CommitPendingEdits)
        s_CommitPendingEdits();
    ar << m_ShowElementLabels;
    // Writing the frames counts the pictures in use; the library then drops
    // the rest.
    m_BitmapLib.ResetRefCounts();
    for (CPortCom& port : m_PortCom)
        port.Serialize(ar);
    m_PortCan.Serialize(ar);
    m_LangDefine.Serialize(ar);
    // The frames must be written after the reset above and before the picture library, which
    // relies on the counts they produce.
    m_FrameList.Serialize(ar);
    m_SysParam.Serialize(ar);
    m_EventDefine.Serialize(ar);
    m_BitmapLib.Serialize(ar);
    m_DataTransList.Serialize(ar);
}

void CWX700Project::Load(CArchive& ar)
{
    DWORD version = 0;
    ar >> version;
    if (version >= kFirstVersionWithOldestReader) {
        DWORD oldestReader = 0;
        ar >> oldestReader;
        // A higher file version alone is no obstacle: a version 6 file whose oldest reader is 5
        // still loads here, while one that demands 6 is refused.
        if (oldestReader > kFileVersion)
            throw CNewerProjectException();
    }
    ar >> m_ModelId;
    // Files of version 1 carry no label flag, so the default is set explicitly rather than left at
    // the object's earlier value.
    m_ShowElementLabels = 1;
    if (version >= kFirstVersionWithLabels)
        ar >> m_ShowElementLabels;
    for (CPortCom& port : m_PortCom)
        port.Serialize(ar);
    m_PortCan.Serialize(ar);
    m_LangDefine.Serialize(ar);
    m_FrameList.Serialize(ar);
    m_SysParam.Serialize(ar);
    m_EventDefine.Serialize(ar);
    if (version >= kFirstVersionWithPictures)
        m_BitmapLib.Serialize(ar);
    if (version >= kFirstVersionWithTransfers)
        m_DataTransList.Serialize(ar);
}
