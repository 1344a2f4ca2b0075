/*
 * Stores and loads numbers, strings and object graphs in the little-endian layout of MFC's
 * CArchive, over a QIODevice. Small values pass through one buffer: storing fills it up to
 * m_nBufferEnd, and loading from a seekable file consumes it from m_nBufferPos to m_nBufferEnd.
 * Classes and objects share one run of indexes, kept in m_StoreMap when storing and m_LoadArray
 * when loading; both sides must number entries at the same points, or later references hit the
 * wrong entry. Call Flush or Close at the end, because the destructor swallows write errors.
 */
#include "CArchive.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringDecoder>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
// This bit in a short tag marks a class reference; the next constant is the same flag in a 32-bit
// tag.
constexpr WORD kClassTag = 0x8000;
constexpr DWORD kBigClassTag = 0x80000000;
// As a short tag this value announces that a 32-bit tag follows, so short indexes end at 0x7FFE.
constexpr WORD kBigObjectTag = 0x7FFF;
// Keeps indexes clear of the class flag in the top bit.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
constexpr WORD kMaxClassNameLength = 63;
// Bytes the archive collects before it writes them, or reads ahead of a file.
constexpr qint64 kBufferBytes = 64 * 1024;

// Text of the ANSI string form: the Chinese code page project files hold their
// texts in (GB18030, a superset of GBK), or Latin-1 where it is not available.
QString DecodeAnsi(const QByteArray& a_Bytes)
{
    QStringDecoder decoder("GB18030");
    if (decoder.isValid())
        return decoder.decode(a_Bytes);
    return QString::fromLatin1(a_Bytes);
}

} // namespace

CArchive::CArchive(QIODevice* a_Device, Mode a_Mode)
    : m_pDevice(a_Device), m_nMode(a_Mode)
{
    // Index 0 stands for null on both sides, so the first real entry gets 1 and a lookup that
    // yields 0 can mean "not stored yet".
    m_StoreMap.insert(nullptr, kNullTag);
    m_LoadArray.push_back(LoadEntry{});
    // Reading ahead takes more from the device than was asked for, and the surplus is given back
    // by seeking. It is therefore limited to files that can seek; other devices are read directly
    // and get no buffer.
    m_bReadAhead = a_Mode == load && qobject_cast<QFileDevice*>(a_Device) && !a_Device->isSequential();
    if (a_Mode == store || m_bReadAhead)
        m_pBuffer = std::make_unique<char[]>(kBufferBytes);
}

// An exception leaving a destructor would end the program, so write failures are dropped here.
CArchive::~CArchive()
{
    // Close reports failures; here the rest goes out (or back) quietly.
    try {
        if (m_nMode == store)
            WriteBuffered();
        else
            ReturnReadAhead();
    } catch (const CArchiveException&) {
    }
}

// The error tells what the archive is, not what was wanted: storing into a loading archive reports
// readOnly.
void CArchive::ThrowWrongMode(Mode a_Required)
{
    throw CArchiveException(a_Required == store ? CArchiveException::readOnly : CArchiveException::writeOnly);
}

void CArchive::Write(const void* a_Buf, qint64 a_Count)
{
    RequireMode(store);
    if (a_Count <= 0)
        return;
    // With 100 bytes free, a write of 200 first empties the buffer and then starts it anew.
    if (a_Count > kBufferBytes - m_nBufferEnd) {
        WriteBuffered();
        // A block that would fill the whole buffer goes straight to the device. The earlier bytes
        // have just been written, so the order holds.
        if (a_Count >= kBufferBytes) {
            if (m_pDevice->write(static_cast<const char*>(a_Buf), a_Count) != a_Count)
                throw CArchiveException(CArchiveException::writeFailed, m_pDevice->errorString());
            return;
        }
    }
    std::memcpy(m_pBuffer.get() + m_nBufferEnd, a_Buf, size_t(a_Count));
    m_nBufferEnd += a_Count;
}

void CArchive::WriteBuffered()
{
    const qint64 pending = m_nBufferEnd;
    if (pending == 0)
        return;
    // Emptied before the write, so that after a failure the destructor does not send the same
    // block again.
    m_nBufferEnd = 0;
    if (m_pDevice->write(m_pBuffer.get(), pending) != pending)
        throw CArchiveException(CArchiveException::writeFailed, m_pDevice->errorString());
}

// Reads the file's next block into the buffer; false at its end.
bool CArchive::FillBuffer()
{
    const qint64 got = m_pDevice->read(m_pBuffer.get(), kBufferBytes);
    m_nBufferPos = 0;
    // A read error (-1) counts as the end of the data.
    m_nBufferEnd = got < 0 ? 0 : got;
    return m_nBufferEnd > 0;
}

// Returns the number of bytes read, which can be less than asked for at the end of the data or on
// an error; ReadExact turns that into an exception.
qint64 CArchive::Read(void* a_Buf, qint64 a_Count)
{
    RequireMode(load);
    if (a_Count <= 0)
        return 0;
    if (a_Count <= m_nBufferEnd - m_nBufferPos) {
        std::memcpy(a_Buf, m_pBuffer.get() + m_nBufferPos, size_t(a_Count));
        m_nBufferPos += a_Count;
        return a_Count;
    }
    if (!m_bReadAhead) {
        const qint64 got = m_pDevice->read(static_cast<char*>(a_Buf), a_Count);
        return got < 0 ? 0 : got;
    }
    auto* out = static_cast<char*>(a_Buf);
    qint64 done = 0;
    while (done < a_Count) {
        if (m_nBufferPos == m_nBufferEnd) {
            // With the buffer used up, a large remainder skips it. With 10 bytes buffered and
            // 70000 wanted, the loop copies the 10 and reads the other 69990 directly.
            if (a_Count - done >= kBufferBytes) {
                const qint64 got = m_pDevice->read(out + done, a_Count - done);
                return done + (got < 0 ? 0 : got);
            }
            if (!FillBuffer())
                break;
        }
        const qint64 take = qMin(a_Count - done, m_nBufferEnd - m_nBufferPos);
        std::memcpy(out + done, m_pBuffer.get() + m_nBufferPos, size_t(take));
        m_nBufferPos += take;
        done += take;
    }
    return done;
}

// Moves the file position back over bytes fetched but not consumed, so the next user of the device
// continues at the right place. After a block of 65536 of which 100 were used, it steps back
// 65436.
void CArchive::ReturnReadAhead()
{
    const qint64 ahead = m_nBufferEnd - m_nBufferPos;
    m_nBufferPos = m_nBufferEnd = 0;
    if (m_bReadAhead && ahead > 0)
        m_pDevice->seek(m_pDevice->pos() - ahead);
}

void CArchive::ReadExact(void* a_Buf, qint64 a_Count)
{
    if (Read(a_Buf, a_Count) != a_Count)
        throw CArchiveException(CArchiveException::endOfFile);
}

qint64 CArchive::BytesLeft() const
{
    // Buffered bytes have already left the device, so its own position does not count them as
    // remaining.
    const qint64 buffered = m_nMode == load ? m_nBufferEnd - m_nBufferPos : 0;
    if (m_pDevice->isSequential())
        return buffered + m_pDevice->bytesAvailable();
    // The size is asked for once and kept, so it must not change while the archive loads.
    if (m_nDeviceSize < 0)
        m_nDeviceSize = m_pDevice->size();
    return buffered + qMax<qint64>(0, m_nDeviceSize - m_pDevice->pos());
}

void CArchive::RequireBytes(quint64 a_Count, quint64 a_ItemBytes) const
{
    const quint64 left = static_cast<quint64>(BytesLeft());
    // Dividing avoids an overflow that multiplying could cause. With 10 bytes left and items of 4,
    // 10 / 4 = 2, so a count of 3 throws. An item size of 0 turns the check off.
    if (a_ItemBytes != 0 && a_Count > left / a_ItemBytes)
        throw CArchiveException(CArchiveException::endOfFile);
}

// Numbers go straight into the buffer and out of it: most of a project file
// is numbers of a few bytes each.
template <class T>
void CArchive::WriteLE(T a_Value)
{
    RequireMode(store);
    // A number is kept whole within the buffer; if it does not fit in the rest, the buffer is
    // written out first.
    if (m_nBufferEnd + qint64(sizeof(T)) > kBufferBytes)
        WriteBuffered();
    qToLittleEndian(a_Value, m_pBuffer.get() + m_nBufferEnd);
    m_nBufferEnd += sizeof(T);
}

template <class T>
T CArchive::ReadLE()
{
    RequireMode(load);
    if (m_nBufferEnd - m_nBufferPos >= qint64(sizeof(T))) {
        const T value = qFromLittleEndian<T>(m_pBuffer.get() + m_nBufferPos);
        m_nBufferPos += sizeof(T);
        return value;
    }
    // Reached when the value straddles two blocks or the archive does not read ahead.
    unsigned char bytes[sizeof(T)];
    ReadExact(bytes, sizeof(T));
    return qFromLittleEndian<T>(bytes);
}

CArchive& CArchive::operator<<(BYTE a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(char a_Value) { WriteLE(static_cast<BYTE>(a_Value)); return *this; }
CArchive& CArchive::operator<<(std::int8_t a_Value) { WriteLE(static_cast<BYTE>(a_Value)); return *this; }
CArchive& CArchive::operator<<(WORD a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(std::int16_t a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(DWORD a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(LONG a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(qint64 a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(quint64 a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(float a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(double a_Value) { WriteLE(a_Value); return *this; }
CArchive& CArchive::operator<<(const QString& a_Value) { WriteString(a_Value); return *this; }

CArchive& CArchive::operator>>(BYTE& a_Value) { a_Value = ReadLE<BYTE>(); return *this; }
CArchive& CArchive::operator>>(char& a_Value) { a_Value = static_cast<char>(ReadLE<BYTE>()); return *this; }
CArchive& CArchive::operator>>(std::int8_t& a_Value) { a_Value = static_cast<std::int8_t>(ReadLE<BYTE>()); return *this; }
CArchive& CArchive::operator>>(WORD& a_Value) { a_Value = ReadLE<WORD>(); return *this; }
CArchive& CArchive::operator>>(std::int16_t& a_Value) { a_Value = ReadLE<std::int16_t>(); return *this; }
CArchive& CArchive::operator>>(DWORD& a_Value) { a_Value = ReadLE<DWORD>(); return *this; }
CArchive& CArchive::operator>>(LONG& a_Value) { a_Value = ReadLE<LONG>(); return *this; }
CArchive& CArchive::operator>>(qint64& a_Value) { a_Value = ReadLE<qint64>(); return *this; }
CArchive& CArchive::operator>>(quint64& a_Value) { a_Value = ReadLE<quint64>(); return *this; }
CArchive& CArchive::operator>>(float& a_Value) { a_Value = ReadLE<float>(); return *this; }
CArchive& CArchive::operator>>(double& a_Value) { a_Value = ReadLE<double>(); return *this; }
CArchive& CArchive::operator>>(QString& a_Value) { a_Value = ReadString(); return *this; }

void CArchive::WriteCount(DWORD a_Count)
{
    // Counts up to 0xFFFE take two bytes. 0xFFFF is the escape, so that count itself is written as
    // FF FF followed by FF FF 00 00.
    if (a_Count < 0xFFFF) {
        *this << static_cast<WORD>(a_Count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << a_Count;
    }
}

DWORD CArchive::ReadCount()
{
    const WORD shortCount = ReadLE<WORD>();
    if (shortCount != 0xFFFF)
        return shortCount;
    return ReadLE<DWORD>();
}

// Checks the count against the bytes left, so that a damaged count fails here and not in a huge
// allocation by the caller.
DWORD CArchive::ReadBoundedCount(quint64 a_MinItemBytes)
{
    const DWORD count = ReadCount();
    RequireBytes(count, a_MinItemBytes);
    return count;
}

void CArchive::WriteString(const QString& a_String)
{
    // The length counts UTF-16 units, not bytes. "AB" is stored as FF FE FF, 02, 41 00 42 00. A
    // length of 255 needs the two-byte form because the byte FF is its escape, and 0xFFFE already
    // needs the four-byte form because that word belongs to the Unicode marker.
    const DWORD length = static_cast<DWORD>(a_String.size());
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
    }
    // In memory the text already has the byte order of the file, so it goes out in one piece;
    // other machines convert each unit first.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        Write(a_String.utf16(), a_String.size() * 2);
    } else {
        QByteArray bytes(a_String.size() * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < a_String.size(); ++i)
            qToLittleEndian<char16_t>(a_String.at(i).unicode(), bytes.data() + 2 * i);
        Write(bytes.constData(), bytes.size());
    }
}

// The length prefix of a string; -1 for the Unicode marker FF FE FF.
qint64 CArchive::ReadStringLength()
{
    const BYTE byteLength = ReadLE<BYTE>();
    if (byteLength < 0xFF)
        return byteLength;
    const WORD wordLength = ReadLE<WORD>();
    if (wordLength == 0xFFFE)
        return -1;
    if (wordLength == 0xFFFF)
        return ReadLE<DWORD>();
    return wordLength;
}

QString CArchive::ReadString()
{
    qint64 length = ReadStringLength();
    const bool unicode = length < 0;
    if (unicode) {
        // After the marker comes the real length. A second marker in its place is an error.
        length = ReadStringLength();
        if (length < 0)
            throw CArchiveException(CArchiveException::generic, QStringLiteral("bad string length"));
    }
    return ReadStringChars(length, unicode);
}

QString CArchive::ReadStringChars(qint64 a_Length, bool a_Unicode)
{
    const qint64 charBytes = a_Unicode ? 2 : 1;
    // Tested before the allocation below, so a damaged length cannot ask for gigabytes.
    RequireBytes(static_cast<quint64>(a_Length), charBytes);
    // In this form the length counts bytes, so a text with two-byte characters comes out shorter
    // than its length.
    if (!a_Unicode) {
        QByteArray bytes(a_Length, Qt::Uninitialized);
        ReadExact(bytes.data(), bytes.size());
        return DecodeAnsi(bytes);
    }
    QString text(a_Length, Qt::Uninitialized);
    // The bytes are read straight into the string's own storage.
    char16_t* chars = reinterpret_cast<char16_t*>(text.data());
    ReadExact(chars, a_Length * 2);
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        for (qint64 i = 0; i < a_Length; ++i)
            chars[i] = qFromLittleEndian(chars[i]);
    }
    return text;
}

// Returns the index for the new entry and moves the counter on. Each call needs a matching entry
// in the store map or the load array.
DWORD CArchive::NextIndex()
{
    if (m_nMapCount > kMaxMapCount)
        throw CArchiveException(CArchiveException::badIndex);
    return m_nMapCount++;
}

void CArchive::WriteIndexTag(DWORD a_Index, DWORD a_ClassFlag)
{
    // Class 5 is written as the word 0x8005 and object 5 as 0x0005. From 0x7FFF on, the escape
    // word comes first and then 32 bits with the class flag on top.
    if (a_Index < kBigObjectTag) {
        *this << static_cast<WORD>(a_Index | (a_ClassFlag ? kClassTag : 0));
    } else {
        *this << kBigObjectTag << (a_Index | a_ClassFlag);
    }
}

void CArchive::WriteClass(const CRuntimeClass* a_Class)
{
    RequireMode(store);
    // This schema value marks a class that cannot be stored.
    if (a_Class->m_wSchema == 0xFFFF)
        throw CArchiveException(CArchiveException::badClass,
                                QString::fromLatin1(a_Class->m_lpszClassName));
    if (const DWORD index = m_StoreMap.value(a_Class, 0)) {
        WriteIndexTag(index, kBigClassTag);
        return;
    }
    // The first use of a class writes its schema and name; later uses write its index.
    const QByteArray name(a_Class->m_lpszClassName);
    *this << kNewClassTag << static_cast<WORD>(a_Class->m_wSchema) << static_cast<WORD>(name.size());
    Write(name.constData(), name.size());
    m_StoreMap.insert(a_Class, NextIndex());
}

void CArchive::WriteObject(const CObject* a_Object)
{
    RequireMode(store);
    if (!a_Object) {
        *this << kNullTag;
        return;
    }
    if (const DWORD index = m_StoreMap.value(a_Object, 0)) {
        WriteIndexTag(index, 0);
        return;
    }
    // The class comes before the object and so takes the lower index. In a fresh archive the first
    // object has class 1 and is itself 2; a second one of that class starts with 0x8001 and
    // becomes 3.
    WriteClass(a_Object->GetRuntimeClass());
    // Entered before Serialize runs, so an object that refers back to itself is written as an
    // index instead of recursing without end.
    m_StoreMap.insert(a_Object, NextIndex());
    // Serialize is not const because the same method also loads.
    const_cast<CObject*>(a_Object)->Serialize(*this);
}

const CRuntimeClass* CArchive::LoadClassRecord(UINT* a_Schema)
{
    const WORD schema = ReadLE<WORD>();
    const WORD nameLength = ReadLE<WORD>();
    if (nameLength > kMaxClassNameLength)
        throw CArchiveException(CArchiveException::badClass);
    QByteArray name(nameLength, Qt::Uninitialized);
    ReadExact(name.data(), nameLength);
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    if (!cls)
        throw CArchiveException(CArchiveException::badClass, QString::fromLatin1(name));
    // The schema must match exactly; records of another schema are refused, not converted.
    if (cls->m_wSchema != schema)
        throw CArchiveException(CArchiveException::badSchema, QString::fromLatin1(name));
    *a_Schema = schema;
    return cls;
}

CArchive::Tag CArchive::ReadTag(const CRuntimeClass* a_Required)
{
    RequireMode(load);
    const WORD shortTag = ReadLE<WORD>();
    DWORD tag;
    // Both tag sizes end up in the 32-bit form: the word 0x8005 becomes 0x80000005. The new-class
    // tag 0xFFFF would look like a reference to index 0x7FFF, so it is recognised further down by
    // its short form.
    if (shortTag == kBigObjectTag)
        tag = ReadLE<DWORD>();
    else
        tag = (static_cast<DWORD>(shortTag & kClassTag) << 16) | (shortTag & ~kClassTag & 0xFFFF);

    Tag result;
    // Without the class flag the tag is an object index, or 0 for null. The required class is not
    // checked on this path; ReadObject does that.
    if (!(tag & kBigClassTag)) {
        result.m_nObjectIndex = tag;
        return result;
    }
    if (shortTag == kNewClassTag) {
        result.m_pClass = LoadClassRecord(&result.m_nSchema);
        // Taken after the class record has been read, as WriteClass does, and paired with the new
        // array entry so that the two stay in step.
        NextIndex();
        m_LoadArray.push_back(LoadEntry{LoadEntry::Class, result.m_pClass, nullptr});
    } else {
        const DWORD index = tag & ~kBigClassTag;
        // The index comes from the file, so it must lie within the array and name a class; index 0
        // is the null entry.
        if (index == 0 || index >= m_LoadArray.size() || m_LoadArray[index].m_nKind != LoadEntry::Class)
            throw CArchiveException(CArchiveException::badIndex);
        result.m_pClass = m_LoadArray[index].m_pClass;
        result.m_nSchema = result.m_pClass->m_wSchema;
    }
    if (a_Required && !result.m_pClass->IsDerivedFrom(a_Required))
        throw CArchiveException(CArchiveException::badClass,
                                QString::fromLatin1(result.m_pClass->m_lpszClassName));
    return result;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* a_Required)
{
    const Tag tag = ReadTag(a_Required);
    if (!tag.m_pClass)
        throw CArchiveException(CArchiveException::badIndex);
    return tag.m_pClass;
}

CObject* CArchive::LoadNewObject(const Tag& a_Tag)
{
    std::unique_ptr<CObject> object(a_Tag.m_pClass->CreateObject());
    if (!object)
        throw CArchiveException(CArchiveException::badClass,
                                QString::fromLatin1(a_Tag.m_pClass->m_lpszClassName));
    // The object is entered before it loads, as WriteObject does, so that its own contents can
    // refer to it.
    NextIndex();
    const size_t index = m_LoadArray.size();
    m_LoadArray.push_back(LoadEntry{LoadEntry::Object, nullptr, object.get()});

    // Objects nested inside this one set their own schema, so the outer value is put back on both
    // ways out.
    const UINT savedSchema = m_nObjectSchema;
    m_nObjectSchema = a_Tag.m_nSchema;
    // On failure the entry is marked dead and not removed, because removing it would shift the
    // indexes of later entries.
    try {
        object->Serialize(*this);
    } catch (...) {
        // The half-read object goes; nothing may refer to it any more.
        m_LoadArray[index] = LoadEntry{LoadEntry::Dead, nullptr, nullptr};
        m_nObjectSchema = savedSchema;
        throw;
    }
    m_nObjectSchema = savedSchema;
    // Ownership passes to the caller; the load array keeps a plain pointer for later references.
    return object.release();
}

CObject* CArchive::ReadObject(const CRuntimeClass* a_Required)
{
    const Tag tag = ReadTag(a_Required);
    if (tag.m_pClass)
        return LoadNewObject(tag);
    if (tag.m_nObjectIndex >= m_LoadArray.size())
        throw CArchiveException(CArchiveException::badIndex);
    const LoadEntry& entry = m_LoadArray[tag.m_nObjectIndex];
    if (entry.m_nKind == LoadEntry::Null)
        return nullptr;
    // Turns away indexes that name a class or an object whose loading failed.
    if (entry.m_nKind != LoadEntry::Object)
        throw CArchiveException(CArchiveException::badIndex);
    if (a_Required && !entry.m_pObject->IsKindOf(a_Required))
        throw CArchiveException(CArchiveException::badClass);
    // This pointer was already handed out when the object was first read, so the caller must not
    // delete it as a second owner.
    return entry.m_pObject;
}

std::unique_ptr<CObject> CArchive::ReadNewObject(const CRuntimeClass* a_Required)
{
    const Tag tag = ReadTag(a_Required);
    // Null and references to earlier objects are refused, so the returned pointer is the sole
    // owner.
    if (!tag.m_pClass)
        throw CArchiveException(CArchiveException::badIndex,
                                QStringLiteral("expected a new object"));
    return std::unique_ptr<CObject>(LoadNewObject(tag));
}

void CArchive::Flush()
{
    // For a loading archive this gives the read-ahead back, which leaves the device where the
    // caller expects it.
    if (m_nMode != store) {
        ReturnReadAhead();
        return;
    }
    WriteBuffered();
    if (auto* file = qobject_cast<QFileDevice*>(m_pDevice)) {
        // A file device has a buffer of its own, so a full disk may show up here although the
        // writes before it succeeded.
        if (!file->flush() || file->error() != QFileDevice::NoError)
            throw CArchiveException(CArchiveException::writeFailed, file->errorString());
    }
}

void CArchive::Close()
{
    // The device stays open; closing it is up to its owner.
    Flush();
}
