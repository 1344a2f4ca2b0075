#include "CompileCaches.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool CompileKey::operator<(const CompileKey& a_Other) const
{
    if (kind != a_Other.kind)
        return kind < a_Other.kind;
    return std::lexicographical_compare(parts.begin(), parts.end(), a_Other.parts.begin(), a_Other.parts.end());
}

QString CompileKeyPath(const QString& a_Path)
{
    const QFileInfo info(a_Path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

std::optional<quint32> CCompileCache::Find(const CompileKey& a_Key) const
{
    const auto it = m_Offsets.find(a_Key);
    if (it == m_Offsets.end())
        return std::nullopt;
    return it->second;
}

CCompileCache& CompiledRecordMap()
{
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
