#include "DesignerStrings.h"

#include <QHash>

namespace {

const QHash<UINT, QString>& Table()
{
    static const QHash<UINT, QString> table = {
#define KM_STRING(name, id, text) {id, QStringLiteral(text)},
#include "DesignerStringEntries.h"
#undef KM_STRING
    };
    return table;
}

} // namespace

QString DesignerString(UINT a_Id)
{
    const auto found = Table().constFind(a_Id);
    return found != Table().cend() ? *found : ResString(a_Id);
}
