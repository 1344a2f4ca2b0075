/*
 * Turns the result of reading an old project's file into one message, choosing between file not
 * found, file not readable and file read; each ends with the same closing sentence.
 */
#include "OldProjectImportReport.h"

QString OldProjectImportReport(const SysFileImport& a_Found)
{
    const QString nothing = QStringLiteral("没有导入任何内容。");
    if (a_Found.m_Path.isEmpty())
        return QStringLiteral("当前文件夹中没有 \"%1\"。\n").arg(QLatin1String(kSysFileName)) + nothing;
    if (!a_Found.m_Read)
        return QStringLiteral("无法读取 \"%1\"：不是有效的 XML 文件。\n").arg(a_Found.m_Path) + nothing;
    // Only the low byte of the number is shown: 0x0105 would appear as 5.
    const QString plc = a_Found.m_PlcIdText.isEmpty()
        ? QStringLiteral("没有 PLCID")
        : QStringLiteral("PLCID \"%1\"（PLC 编号 %2）").arg(a_Found.m_PlcIdText).arg(a_Found.m_PlcId & 0xFF);
    // Both texts go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    return QStringLiteral("已读取 \"%1\"：%2，旧工程的 PLC 目录中没有该 PLC。\n").arg(a_Found.m_Path, plc) + nothing;
}
