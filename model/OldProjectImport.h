#pragma once

#include <QString>

class CLegacyPlc;
class QDir;

// Set while an old project is being imported: new frame numbers then start
// from 65535.
extern int g_OldProjectImported;

// The catalogue entry of the imported file's PLC; always none, as the
// catalogue is empty.
extern CLegacyPlc* g_CurrentLegacyPlc;

// The name of the old-project file.
inline constexpr char kSysFileName[] = "sys.xml";

// What the old-project import found.
struct SysFileImport
{
    QString m_Path;          // the file found, empty when there is none
    bool m_Read = false;     // parsed, with a root element
    QString m_PlcIdText;     // the root's "PLCID" as written, empty when missing
    int m_PlcId = 0;         // its value as a C integer parse reads it
    bool m_PlcKnown = false; // the catalogue knows the PLC
};

// "sys.xml" in a_Folder, its name matched ignoring case (the first of several
// in sorted order); empty when there is none.
QString FindSysFile(const QDir& a_Folder);
