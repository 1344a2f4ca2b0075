#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <type_traits>

// The two caches through which every image resource is written once per
// image: single records (bitmaps, glyphs, texts) and lists (glyph lists of
// texts, the elements' state lists), each mapping a key to the record's
// absolute offset in the image. Both are emptied at the start of every image
// build.
//
// A key is the resource's kind and the values its record depends on, kept
// apart (not joined into one string), so that no text, face or path can make
// two different resources collide.
struct CompileKey
{
    QString kind;
    QStringList parts;

    bool operator==(const CompileKey& a_Other) const = default;
};

size_t qHash(const CompileKey& a_Key, size_t a_Seed = 0);

// Builds a key from its kind and its values; numbers become their decimal text.
template <class... Parts>
CompileKey MakeCompileKey(const QString& a_Kind, const Parts&... a_Parts);

// The key part of a file path: the file's canonical path (links and "." and
// ".." resolved; file names on this system are case-sensitive), or its
// cleaned absolute path when the file does not exist.
QString CompileKeyPath(const QString& a_Path);

class CCompileCache
{
public:
    // The stored offset; nothing when the key is not present.
    std::optional<quint32> Find(const CompileKey& a_Key) const;
    void Store(const CompileKey& a_Key, quint32 a_Offset) { m_Offsets.insert(a_Key, a_Offset); }
    void Clear() { m_Offsets.clear(); }
    qsizetype Size() const { return qsizetype(m_Offsets.size()); }

private:
    QHash<CompileKey, quint32> m_Offsets;
};

// The process-wide caches of the image compiler.
CCompileCache& CompiledRecordMap();
CCompileCache& CompiledTableMap();
// Empties both; the image builder calls it before every build.
void ResetCompileCaches();

namespace compile_key_detail {
inline QString Part(const QString& a_Value) { return a_Value; }
inline QString Part(QChar a_Value) { return QString(a_Value); }
template <class Number>
QString Part(Number a_Value) requires std::is_arithmetic_v<Number>
{
    return QString::number(a_Value);
}
} // namespace compile_key_detail

template <class... Parts>
CompileKey MakeCompileKey(const QString& a_Kind, const Parts&... a_Parts)
{
    return CompileKey{a_Kind, QStringList{compile_key_detail::Part(a_Parts)...}};
}
