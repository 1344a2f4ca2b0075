#pragma once

#include "CArchiveException.h"
#include "CObject.h"
#include "Types.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

// Reads or writes the class library's archive layout over a QIODevice, byte
// for byte:
// - numbers little-endian; counts as a WORD, or 0xFFFF followed by a DWORD;
// - strings in the Unicode form FF FE FF, a length prefix (BYTE below 255,
//   else FF and a WORD below 0xFFFE, else FF FFFF and a DWORD) and UTF-16LE
//   characters; the ANSI form (no FF FE FF) is read too;
// - object records: a class record (0xFFFF, schema WORD, name length WORD,
//   ASCII name) or a class reference (0x8000 | index) followed by the object's
//   fields; a reference to an object already in the archive by its index; 0
//   for a null pointer. Indexes at or above 0x7FFF are written as 0x7FFF and a
//   DWORD (with bit 31 set for classes). Classes and objects share one index
//   sequence starting at 1.
// Every failure raises CArchiveException. The device stays owned by the caller.
//
// Bytes go through a buffer of the archive's own: a storing archive hands
// them to the device in blocks (Flush and Close push the rest, and report a
// device that did not take them); a loading archive reads a file in blocks and
// puts the file back at its own position when it closes. Other devices are
// read only as far as the archive reads, so their position always follows it.
class CArchive
{
public:
    enum Mode { store = 0, load = 1 };

    CArchive(QIODevice* a_Device, Mode a_Mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    bool IsLoading() const { return m_nMode == load; }
    bool IsStoring() const { return m_nMode == store; }
    QIODevice* GetDevice() const { return m_pDevice; }

    // Raw bytes. Read returns how many bytes it got (fewer only at the end);
    // ReadExact raises endOfFile instead.
    void Write(const void* a_Buf, qint64 a_Count);
    qint64 Read(void* a_Buf, qint64 a_Count);
    void ReadExact(void* a_Buf, qint64 a_Count);

    // Bytes not yet read (loading). Readers use it to refuse lengths and counts
    // the rest of the file cannot hold before allocating for them. The size of
    // a device that is not sequential is taken once, at the first ask: a device
    // being read does not grow.
    qint64 BytesLeft() const;
    // Raises endOfFile when fewer than a_Count items of a_ItemBytes bytes each
    // can follow.
    void RequireBytes(quint64 a_Count, quint64 a_ItemBytes) const;

    void WriteCount(DWORD a_Count);
    DWORD ReadCount();
    // A count whose items, each at least a_MinItemBytes long, fit in the rest.
    DWORD ReadBoundedCount(quint64 a_MinItemBytes);

    void WriteString(const QString& a_String);
    QString ReadString();

    void WriteObject(const CObject* a_Object);
    // The next object record: a new object (the caller then owns it), an object
    // read before in this archive, or null. Raises badClass when the object is
    // not of a_Required (unless a_Required is null).
    CObject* ReadObject(const CRuntimeClass* a_Required);
    // The next object record, which must be a new object of a_Required: null
    // and back-references are refused. The caller owns the result.
    std::unique_ptr<CObject> ReadNewObject(const CRuntimeClass* a_Required);
    template <class T>
    std::unique_ptr<T> ReadNew()
    {
        return std::unique_ptr<T>(static_cast<T*>(ReadNewObject(RUNTIME_CLASS(T)).release()));
    }

    void WriteClass(const CRuntimeClass* a_Class);
    // Reads a class record or class reference; see ReadObject for a_Required.
    const CRuntimeClass* ReadClass(const CRuntimeClass* a_Required);

    // Schema of the class record of the object being read.
    UINT GetObjectSchema() const { return m_nObjectSchema; }

    // Storing: pushes written bytes to the device and checks that it took
    // them. Loading: puts a file read ahead back at the archive's position.
    void Flush();
    void Close();

    CArchive& operator<<(BYTE a_Value);
    CArchive& operator<<(char a_Value);
    CArchive& operator<<(std::int8_t a_Value);
    CArchive& operator<<(WORD a_Value);
    CArchive& operator<<(std::int16_t a_Value);
    CArchive& operator<<(DWORD a_Value);
    CArchive& operator<<(LONG a_Value);
    CArchive& operator<<(qint64 a_Value);
    CArchive& operator<<(quint64 a_Value);
    CArchive& operator<<(float a_Value);
    CArchive& operator<<(double a_Value);
    CArchive& operator<<(const QString& a_Value);
    // The host's long is 64 bits wide; say which width the file holds.
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;

    CArchive& operator>>(BYTE& a_Value);
    CArchive& operator>>(char& a_Value);
    CArchive& operator>>(std::int8_t& a_Value);
    CArchive& operator>>(WORD& a_Value);
    CArchive& operator>>(std::int16_t& a_Value);
    CArchive& operator>>(DWORD& a_Value);
    CArchive& operator>>(LONG& a_Value);
    CArchive& operator>>(qint64& a_Value);
    CArchive& operator>>(quint64& a_Value);
    CArchive& operator>>(float& a_Value);
    CArchive& operator>>(double& a_Value);
    CArchive& operator>>(QString& a_Value);
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;

private:
    // One entry of the load index: index 0 is the null entry.
    struct LoadEntry {
        enum Kind { Null, Class, Object, Dead };
        Kind m_nKind = Null;
        const CRuntimeClass* m_pClass = nullptr;
        CObject* m_pObject = nullptr;
    };
    // A tag read from an object record: a class (new or referenced) or an
    // object index.
    struct Tag {
        const CRuntimeClass* m_pClass = nullptr;
        UINT m_nSchema = 0;
        DWORD m_nObjectIndex = 0;
    };

    template <class T>
    void WriteLE(T a_Value);
    template <class T>
    T ReadLE();

    void RequireMode(Mode a_Mode) const
    {
        if (m_nMode != a_Mode) [[unlikely]]
            ThrowWrongMode(a_Mode);
    }
    [[noreturn]] static void ThrowWrongMode(Mode a_Required);
    void WriteIndexTag(DWORD a_Index, DWORD a_ClassFlag);
    Tag ReadTag(const CRuntimeClass* a_Required);
    const CRuntimeClass* LoadClassRecord(UINT* a_Schema);
    DWORD NextIndex();
    CObject* LoadNewObject(const Tag& a_Tag);
    qint64 ReadStringLength();
    QString ReadStringChars(qint64 a_Length, bool a_Unicode);

    void WriteBuffered();
    void ReturnReadAhead();
    bool FillBuffer();

    QIODevice* m_pDevice;
    Mode m_nMode;
    mutable qint64 m_nDeviceSize = -1;  // not yet known
    bool m_bReadAhead = false;  // loading from a file
    // Storing: the bytes [0, m_nBufferEnd) wait for the device. Loading: the
    // bytes [m_nBufferPos, m_nBufferEnd) were read ahead and not handed out.
    std::unique_ptr<char[]> m_pBuffer;
    qint64 m_nBufferPos = 0;
    qint64 m_nBufferEnd = 0;
    UINT m_nObjectSchema = 0xFFFFFFFF;
    DWORD m_nMapCount = 1;
    QHash<const void*, DWORD> m_StoreMap;
    std::vector<LoadEntry> m_LoadArray;
};
