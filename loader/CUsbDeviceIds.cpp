/*
 * Builds the list of accepted USB ids from settings files. LoadDefault passes the standard file
 * paths to Load, which reads one value from each existing file and gives it to Parse. Parse
 * removes repeats within a value and Load those across files, so the result keeps the order of
 * first appearance.
 */
#include "CUsbDeviceIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

bool ParseHex16(const QString& a_Text, quint16& a_Value)
{
    // toUInt with base 16 would also take a 0x prefix, so the pattern admits bare digits only; at
    // most four of them also guarantees that the value fits 16 bits.
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    if (!digits.match(a_Text).hasMatch())
        return false;
    bool ok = false;
    const uint value = a_Text.toUInt(&ok, 16);
    a_Value = quint16(value);
    return ok;
}

QString ProgramDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot tell the directory, so the link to the running
    // executable is resolved and its last section, the file name, is cut off.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

} // namespace

QList<CUsbDeviceId> CUsbDeviceIds::Parse(const QString& a_Text)
{
    QList<CUsbDeviceId> ids;
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    for (const QString& pair : a_Text.split(separators, Qt::SkipEmptyParts)) {
        const QStringList halves = pair.split(QLatin1Char(':'));
        CUsbDeviceId id;
        if (halves.size() == 2 && ParseHex16(halves[0], id.m_Vendor) && ParseHex16(halves[1], id.m_Product) &&
            !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

QList<CUsbDeviceId> CUsbDeviceIds::Load(const QStringList& a_Files)
{
    QList<CUsbDeviceId> ids;
    for (const QString& file : a_Files) {
        if (!QFileInfo::exists(file))
            continue;
        QSettings settings(file, QSettings::IniFormat);
        const QVariant value = settings.value(QStringLiteral("usb/devices"));
        // QSettings splits an unquoted INI value at its commas and returns a string list. Joining
        // restores the text, so 1234:0001,1234:0002 reaches Parse as one string with both pairs.
        const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                       : value.toString();
        for (const CUsbDeviceId& id : Parse(text))
            if (!ids.contains(id))
                ids.append(id);
    }
    return ids;
}

QStringList CUsbDeviceIds::DefaultFiles()
{
    return {QDir(ProgramDir()).filePath(QLatin1String(kFileName)),
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("KM510/") + QLatin1String(kFileName))};
}

QList<CUsbDeviceId> CUsbDeviceIds::LoadDefault()
{
    return Load(DefaultFiles());
}
