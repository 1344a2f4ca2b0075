/*
 * Maps resource keys to image offsets, so that compile code can reuse a record already written
 * instead of appending it again.
 */
#include "CompileCaches.h"

#include <QDir>
#include <QFileInfo>

size_t qHash(const CompileKey& a_Key, size_t a_Seed)
{
    // Hashes the same two members that operator== compares; a member added to the key belongs in
    // both.
    return qHashMulti(a_Seed, a_Key.kind, a_Key.parts);
}

QString CompileKeyPath(const QString& a_Path)
{
    const QFileInfo info(a_Path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

std::optional<quint32> CCompileCache::Find(const CompileKey& a_Key) const
{
    const auto it = m_Offsets.constFind(a_Key);
    if (it == m_Offsets.constEnd())
        return std::nullopt;
    return *it;
}

CCompileCache& CompiledRecordMap()
{
    // Created on first use and kept until the process ends, so entries outlive a build unless
    // reset.
    static CCompileCache cache;
    return cache;
}

CCompileCache& CompiledTableMap()
{
    static CCompileCache cache;
    return cache;
}

void ResetCompileCaches()
{
    CompiledRecordMap().Clear();
    CompiledTableMap().Clear();
}
