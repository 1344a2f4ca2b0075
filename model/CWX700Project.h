#pragma once

#include "CArchiveException.h"
#include "CDataTransList.h"
#include "CEventDefine.h"
#include "CHMIFrame.h"
#include "CLangDefine.h"
#include "CObject.h"
#include "COwnedObList.h"
#include "CPortCan.h"
#include "CPortCom.h"
#include "CSingleColorBitmapLib.h"
#include "CSysParam.h"
#include "CTrendChannelSet.h"
#include "CXmlPersist.h"

#include <QString>

#include <functional>

using CFrameList = CTypedObList<CHMIFrame>;

// Raised while a project file is read when the file needs a newer program
// (its oldest-reader version is above ours); the message is the text to show.
class CNewerProjectException : public CArchiveException
{
public:
    CNewerProjectException();
};

// The root of one design: frames, ports, languages, system parameters,
// events, data transfers and the picture library, with the paths of its
// project file and download image. Owns everything it holds.
class CWX700Project : public CObject, public CXmlPersist
{
    DECLARE_SERIAL(CWX700Project)

public:
    static constexpr DWORD kFileVersion = 5;
    static constexpr int kSerialPortCount = 3;

    CWX700Project();
    CWX700Project(const CWX700Project&) = delete;
    CWX700Project& operator=(const CWX700Project&) = delete;
    ~CWX700Project() override;

    // Path of the project file; the folder, the name (without the last
    // extension) and the image path "<folder>/<name>.bin~" follow from it.
    void SetFilePaths(const QString& a_Path);
    QString GetName() const { return m_Name; }
    QString GetPath() const { return m_Path; }
    QString GetImagePath() const { return m_ImagePath; }

    CHMIFrame* FindFrame(quint16 a_ID) const;
    // 0 (nothing added, the caller keeps the frame) when a frame of that
    // number is listed; else the project takes the frame, sorts: 1.
    int AddFrame(CHMIFrame* a_Frame);
    // 0 when the frame is not listed; else unlinks and deletes it: 1.
    int RemoveFrame(CHMIFrame* a_Frame);
    CHMIFrame* GetPrevFrame(const CHMIFrame* a_Frame) const;
    CHMIFrame* GetNextFrame(const CHMIFrame* a_Frame) const;
    void SortFrames();
    quint16 NextFreeFrameNumber() const;
    CFrameList& GetFrameList() { return m_FrameList; }
    const CFrameList& GetFrameList() const { return m_FrameList; }

    // Serial port 0..2, or none.
    CPortCom* GetPortCom(int a_Port);
    CPortCan* GetPortCan() { return &m_PortCan; }

    // Exchanges two serial ports everywhere in the project; ports outside
    // 0..2 raise std::invalid_argument ("Only can switch COM0~2").
    void SwapPorts(int a_PortA, int a_PortB);
    void RevalidateAddresses();

    void Serialize(CArchive& ar) override;

    // Run before a project is written, so that an edit still held by a
    // control is stored first. The designer binds it; empty elsewhere.
    static std::function<void()> s_CommitPendingEdits;

    QString m_Name;
    QString m_Path;
    QString m_ImagePath;
    quint32 m_ModelId = 0;
    CPortCom m_PortCom[kSerialPortCount];
    CPortCan m_PortCan;
    CLangDefine m_LangDefine;
    CFrameList m_FrameList;
    CTrendChannelSet m_TrendChannels;
    CSysParam m_SysParam;
    CEventDefine m_EventDefine;
    CDataTransList m_DataTransList;
    quint32 m_ShowElementLabels = 1;
    CSingleColorBitmapLib m_BitmapLib;

private:
    void Store(CArchive& ar);
    void Load(CArchive& ar);
};

// The project the document holds; cleared when that project goes.
extern CWX700Project* g_CurrentProject;
// The project whose file body is being written or read, for the records
// (pictures) that reach its picture library; none otherwise.
extern CWX700Project* g_SerializingProject;
