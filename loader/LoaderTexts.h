#pragma once

#include <QString>

// The loader's own message table. The numbers are the indexes the download
// sequence, the dialog and the tests use to name a message.
namespace LoaderMsg {
enum : int {
    CommStartFailed = 0,
    DeviceInfoFailed = 1,
    BootModeFailed = 2,
    Connecting = 3,
    ReconnectFailed = 4,
    DownloadModeFailed = 5,
    OpenFileFailed = 6,
    EraseFlash = 7,
    EraseFailed = 8,
    DownloadPrefix = 9,
    FileChecksumError = 10,
    PartFailed = 11,
    PartDone = 12,
    LabelUserData = 13,
    LabelDriver0 = 14,
    LabelDriver1 = 15,
    AlreadyRunning = 16,
    PackageVersionMismatch = 17,
    UnknownModel = 18,
    ProjectTooLarge = 19,
    PackageDamaged = 20,
    NoFirmwareForModel = 21,
    NotRunningAfterUpdate = 22,
    DownloadSucceeded = 23,
    AboutMenuItem = 24,
    AboutText = 25,
    DownloadAbandoned = 26,
    UsbIdsMissing = 27,
    Count
};
}

// The text of message a_Id; empty for an unknown id.
QString LoaderText(int a_Id);
