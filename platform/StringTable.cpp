#include "StringTable.h"

#include <QHash>

namespace {

const QHash<UINT, QString>& Table()
{
    static const QHash<UINT, QString> table = {
#define KM_STRING(name, id, text) {id, QStringLiteral(text)},
#include "StringTableEntries.h"
#undef KM_STRING
    };
    return table;
}

} // namespace

QString ResString(UINT a_Id)
{
    return Table().value(a_Id);
}
