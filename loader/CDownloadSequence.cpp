/*
 * Runs a whole download: checks the package, identifies the panel, updates its firmware if needed,
 * then sends the project image and the drivers. DownloadProject starts the run and turns its
 * outcome into a result, while RunDownload fixes the order of the steps and DownloadPart does the
 * erase, write and end exchange for each part. A step that returns false has already shown its
 * message through Fail, or was cancelled, so callers just pass the false on.
 */
#include "CDownloadSequence.h"

#include "CDownloadProtocol.h"
#include "CDownloadView.h"
#include "CPackageReader.h"
#include "CSleeper.h"
#include "LoaderTexts.h"
#include "PackageCapacity.h"

#include <algorithm>
#include <vector>

namespace {

// After a restart the panel needs about three seconds before its USB device
// comes back; then it is looked for every 100 ms, 100 times.
constexpr int kRestartPauseMs = 3000;
constexpr int kReconnectAttempts = 100;
// The pauses alone add up to 10 seconds, on top of the time each attempt to open takes.
constexpr int kReconnectPauseMs = 100;
// A write-block frame carries 8 bytes besides its data.
constexpr int kBlockFrameOverhead = 8;
// The erase command counts blocks in 16 bits.
constexpr quint64 kMaxBlocks = 0xFFFF;

} // namespace

quint64 BlockCount(quint32 a_Length, int a_BlockSize)
{
    // Rounds up: 113 bytes in blocks of 56 give (113 + 55) / 56 = 3, and 0 bytes give 0. The sum
    // is done in 64 bits because a length near the 32-bit limit would wrap. The block size must
    // not be 0.
    return (quint64(a_Length) + quint64(a_BlockSize) - 1) / quint64(a_BlockSize);
}

QString PartLabel(quint8 a_PartType)
{
    switch (a_PartType) {
    case PartType::Firmware:
        return QStringLiteral("GUI");
    case PartType::UserData:
        return LoaderText(LoaderMsg::LabelUserData);
    case PartType::FirstDriver:
        return LoaderText(LoaderMsg::LabelDriver0);
    default:
        return LoaderText(LoaderMsg::LabelDriver1);
    }
}

CDownloadSequence::CDownloadSequence(CDownloadView& a_View, CSleeper& a_Sleeper, PortFactory a_Factory)
    : m_View(a_View), m_Sleeper(a_Sleeper), m_Factory(std::move(a_Factory))
{
}

CDownloadSequence::Result CDownloadSequence::DownloadProject()
{
    const bool done = RunDownload();
    // Tested before the outcome, so a cancelled run is never reported as failed, and a cancel that
    // comes after the last part still gives Cancelled.
    if (m_Cancelled)
        return Result::Cancelled;
    if (!done)
        return Result::Failed;
    m_View.ShowBox(LoaderMsg::DownloadSucceeded, LoaderText(LoaderMsg::DownloadSucceeded),
                   CDownloadView::BoxKind::Information);
    return Result::Succeeded;
}

bool CDownloadSequence::OpenAndIdentify(CDownloadProtocol& a_Protocol, DeviceInfo& a_Info)
{
    // A transport without its settings gets its own message, since trying again would not help
    // there.
    if (!a_Protocol.Open(m_Settings))
        return Fail(a_Protocol.IsPortConfigured() ? LoaderMsg::CommStartFailed : LoaderMsg::UsbIdsMissing);
    if (!a_Protocol.GetDeviceInfo(a_Info))
        return Fail(LoaderMsg::DeviceInfoFailed);
    return true;
}

bool CDownloadSequence::RunDownload()
{
    // A package that does not open or read is reported as such before the
    // panel is looked for, not as a failure to reach it.
    CPackageReader package;
    if (!OpenPackage(package))
        return false;
    CDownloadProtocol protocol(m_Sleeper, m_Factory);
    DeviceInfo info;
    if (!OpenAndIdentify(protocol, info))
        return false;
    int modelClass = ModelClassOf(info.m_Model);
    if (!modelClass)
        return Fail(LoaderMsg::UnknownModel);

    // Everything about the package is checked before anything changes the
    // panel's mode, so a package that cannot be sent leaves the panel as it was.
    bool updateFirmware = false;
    if (!CheckPackage(info, modelClass, protocol.GetMaxPacket() - kBlockFrameOverhead, updateFirmware))
        return false;
    // UpdateFirmware opens a protocol of its own, so this one lets go of the panel first.
    // WaitForPanel then reopens it once the panel has restarted.
    if (updateFirmware) {
        protocol.Close();
        if (!UpdateFirmware() || !WaitForPanel(protocol))
            return false;
        // The information read before the update is out of date, so mode and model are read again.
        // The project is sent only to a panel that now runs its application.
        if (!protocol.GetDeviceInfo(info))
            return Fail(LoaderMsg::DeviceInfoFailed);
        if (info.m_Mode != DeviceInfo::ModeApplication)
            return Fail(LoaderMsg::NotRunningAfterUpdate);
    }
    // Last chance to cancel before the panel is put into download mode for the project.
    if (m_Cancelled)
        return false;

    if (!protocol.EnterDownloadMode())
        return Fail(LoaderMsg::DownloadModeFailed);
    CPackageReader reader;
    if (!OpenPackage(reader))
        return false;
    // For a version 2 package the class follows the model the panel reports now, which may differ
    // after a firmware update. Other versions keep the class found at the start.
    if (reader.Version() == 2)
        modelClass = ModelClassOf(info.m_Model);
    if (!CheckCapacity(reader, modelClass))
        return false;
    if (!DownloadPart(protocol, reader, reader.Image(), PartType::UserData))
        return false;
    const QList<PackagePart>& entries = reader.Entries();
    // Empty entries are skipped but keep their place: if entry 0 is empty, entry 1 is still sent
    // as a later driver.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].m_Length == 0)
            continue;
        if (!DownloadPart(protocol, reader, entries[i], i == 0 ? PartType::FirstDriver : PartType::LaterDriver))
            return false;
    }
    // The parts are in; the panel's answer to the finish command changes nothing.
    protocol.Finish();
    protocol.Close();
    return true;
}

bool CDownloadSequence::CheckPackage(const DeviceInfo& a_Info, int a_ModelClass, int a_BlockSize,
                                     bool& a_UpdateFirmware)
{
    CPackageReader reader;
    if (!OpenPackage(reader) || !CheckCapacity(reader, a_ModelClass))
        return false;
    const PackagePart firmware = reader.Firmware(a_ModelClass);
    // Firmware is sent when it is forced, when the panel is in its boot loader, or when the
    // panel's version is lower than the package's. An equal or higher version is left alone.
    a_UpdateFirmware = m_ForceUpdate || a_Info.m_Mode == DeviceInfo::ModeBootLoader ||
                       a_Info.m_GuiVersion < reader.GuiVersion(a_ModelClass);
    // Missing firmware matters only if it has to be sent, so a package without it can still serve
    // a panel that is up to date.
    if (a_UpdateFirmware) {
        if (!reader.OffersFirmwareFields(a_ModelClass))
            return Fail(LoaderMsg::PackageVersionMismatch);
        if (firmware.m_Length == 0)
            return Fail(LoaderMsg::NoFirmwareForModel);
    }
    QList<PackagePart> parts = reader.Entries();
    parts.append(reader.Image());
    if (a_UpdateFirmware)
        parts.append(firmware);
    const bool tooManyBlocks = std::any_of(parts.cbegin(), parts.cend(), [a_BlockSize](const PackagePart& a_Part) {
        // The test on the block size avoids a division by zero; DownloadPart refuses such a size
        // later. With blocks of 56 bytes the limit is 65535 x 56 = 3669960 bytes per part.
        return a_BlockSize > 0 && BlockCount(a_Part.m_Length, a_BlockSize) > kMaxBlocks;
    });
    return tooManyBlocks ? Fail(LoaderMsg::PackageDamaged) : true;
}

bool CDownloadSequence::CheckCapacity(CPackageReader& a_Reader, int a_ModelClass)
{
    switch (CheckPackageCapacity(a_ModelClass, a_Reader.Firmware(a_ModelClass).m_Length, a_Reader.Image().m_Length,
                                 a_Reader.SecondDriverPresent())) {
    case Capacity::Fits:
        return true;
    case Capacity::TooLarge:
        return Fail(LoaderMsg::ProjectTooLarge);
    case Capacity::UnknownModel:
        break;
    }
    return Fail(LoaderMsg::UnknownModel);
}

bool CDownloadSequence::UpdateFirmware()
{
    CDownloadProtocol protocol(m_Sleeper, m_Factory);
    DeviceInfo info;
    if (!OpenAndIdentify(protocol, info))
        return false;
    // A panel that is not running its application skips the restart and goes straight to the
    // package checks.
    if (info.m_Mode == DeviceInfo::ModeApplication) {
        if (!protocol.EnterBootMode())
            return Fail(LoaderMsg::BootModeFailed);
        if (!WaitForPanel(protocol))
            return false;
        // The panel has restarted, so the model used below comes from a fresh answer.
        if (!protocol.GetDeviceInfo(info))
            return Fail(LoaderMsg::DeviceInfoFailed);
    }
    CPackageReader reader;
    if (!OpenPackage(reader))
        return false;
    const int modelClass = ModelClassOf(info.m_Model);
    if (!modelClass)
        return Fail(LoaderMsg::UnknownModel);
    if (!reader.OffersFirmwareFields(modelClass))
        return Fail(LoaderMsg::PackageVersionMismatch);
    const PackagePart firmware = reader.Firmware(modelClass);
    // An empty firmware part would erase the panel's firmware and write none.
    if (firmware.m_Length == 0)
        return Fail(LoaderMsg::NoFirmwareForModel);
    if (!protocol.EnterDownloadMode())
        return Fail(LoaderMsg::DownloadModeFailed);
    // No finish command follows. The local protocol closes its transport on return, and
    // RunDownload then waits for the panel to come back.
    return DownloadPart(protocol, reader, firmware, PartType::Firmware);
}

bool CDownloadSequence::WaitForPanel(CDownloadProtocol& a_Protocol)
{
    m_View.SetProgressText(LoaderText(LoaderMsg::Connecting));
    m_Sleeper.Sleep(kRestartPauseMs);
    // Each attempt builds a new transport through Open. Failed attempts show no message; one is
    // shown only after the last, and a cancel ends the wait silently.
    for (int attempt = 0; attempt < kReconnectAttempts; ++attempt) {
        if (m_Cancelled)
            return false;
        if (a_Protocol.Open(m_Settings))
            return true;
        m_View.SetProgressText(LoaderText(LoaderMsg::Connecting));
        m_Sleeper.Sleep(kReconnectPauseMs);
    }
    return Fail(LoaderMsg::ReconnectFailed);
}

bool CDownloadSequence::OpenPackage(CPackageReader& a_Reader)
{
    switch (a_Reader.Open(m_PackagePath)) {
    case CPackageReader::Status::Ok:
        return true;
    case CPackageReader::Status::CannotOpen:
        return Fail(LoaderMsg::OpenFileFailed);
    case CPackageReader::Status::BadVersion:
        return Fail(LoaderMsg::PackageVersionMismatch);
    case CPackageReader::Status::Damaged:
        break;
    }
    return Fail(LoaderMsg::PackageDamaged);
}

bool CDownloadSequence::DownloadPart(CDownloadProtocol& a_Protocol, CPackageReader& a_Reader,
                                     const PackagePart& a_Part, quint8 a_PartType)
{
    // The 8 bytes are two start bytes, two for the length, the command, two for the block index
    // and the checksum, so a 64-byte packet leaves 56 for data.
    const int blockSize = a_Protocol.GetMaxPacket() - kBlockFrameOverhead;
    if (blockSize <= 0)
        return Fail(LoaderMsg::EraseFailed);
    const quint64 blocks = BlockCount(a_Part.m_Length, blockSize);
    // Must come before the casts to 16 bits below, which would cut a larger count short.
    if (blocks > kMaxBlocks)
        return Fail(LoaderMsg::PackageDamaged);
    const QString label = PartLabel(a_PartType);

    m_View.SetProgressText(LoaderText(LoaderMsg::EraseFlash));
    if (!a_Protocol.Erase(a_PartType, quint16(blocks), a_Part.m_Length, a_Part.m_ByteSum, a_Part.m_Tag))
        return Fail(LoaderMsg::EraseFailed);
    m_View.SetProgressPos(0);
    m_View.SetProgressText(LoaderText(LoaderMsg::DownloadPrefix) + label + QLatin1Char(':'));
    m_View.SetProgressRange(0, int(blocks));

    std::vector<quint8> block(static_cast<size_t>(blockSize));
    quint32 remaining = a_Part.m_Length;
    quint64 offset = a_Part.m_Offset;
    quint16 index = 0;
    // A part of length 0 still sends one block without data.
    do {
        if (m_Cancelled)
            return false;
        std::fill(block.begin(), block.end(), 0);
        // The last block carries just what is left: 120 bytes go out as 56, 56 and 8.
        const int count = int(std::min<quint32>(remaining, quint32(blockSize)));
        if (!a_Reader.ReadAt(offset, reinterpret_cast<char*>(block.data()), count) ||
            !a_Protocol.WriteBlock(block.data(), index, count))
            return Fail(LoaderMsg::PartFailed, label);
        m_View.StepProgress();
        remaining -= quint32(count);
        offset += quint64(count);
        // Cannot wrap while blocks are being sent, because at most 65535 are allowed and the
        // highest index used is 65534.
        ++index;
    } while (remaining > 0);

    if (!a_Protocol.EndPart()) {
        // The panel's checksum complaint goes to the progress text, and the general message box
        // for the part follows.
        if (a_Protocol.LastStatus() == CDownloadProtocol::StatusChecksumError)
            m_View.SetProgressText(LoaderText(LoaderMsg::FileChecksumError));
        return Fail(LoaderMsg::PartFailed, label);
    }
    m_View.SetProgressPos(0);
    m_View.SetProgressText(LoaderText(LoaderMsg::PartDone).arg(label));
    return true;
}

bool CDownloadSequence::Fail(int a_MessageId, const QString& a_Argument)
{
    // After a cancel no error box appears, since the failure may just be a result of stopping.
    if (m_Cancelled)
        return false;
    QString text = LoaderText(a_MessageId);
    if (!a_Argument.isEmpty())
        text = text.arg(a_Argument);
    m_View.ShowBox(a_MessageId, text, CDownloadView::BoxKind::Error);
    return false;
}
