#pragma once

#include "Types.h"

#include <QString>

class IProgramLauncher;

// File names of the programs the designer hands its results to.
inline constexpr char kSimulatorProgram[] = "ZKGui";
inline constexpr char kLoaderProgram[] = "KM510Loader";
inline constexpr char kTransferToolProgram[] = "WX705DownLoad";
inline constexpr char kImageViewerProgram[] = "WX700Spy";

// The program to start for a_Name: the file beside the designer when it is
// there, else the bare name, which the system looks up in its search path.
QString LocateProgram(const QString& a_Name);

// Starts the simulator on a compiled image: ZKGui <model id> <image path>.
// 0, after telling the user, when it cannot be started.
BOOL StartSimulator(IProgramLauncher& a_Launcher, const QString& a_ImagePath, int a_ModelId);
// Starts the loader on a package: KM510Loader -D -f <package path>. 0, after
// telling the user, when it cannot be started.
BOOL StartLoader(IProgramLauncher& a_Launcher, const QString& a_PackagePath);
// Runs the outside upload and download tool and waits for it; 0, silently,
// when it cannot be started. The port number is passed modulo 256.
BOOL StartTransferUpload(IProgramLauncher& a_Launcher, const QString& a_FilePath, int a_Port);
BOOL StartTransferDownload(IProgramLauncher& a_Launcher, const QString& a_FilePath, int a_S, int a_I, int a_V,
                           int a_Port);
// Starts the outside image viewer on a compiled image without waiting; a
// failed start is silent.
void StartImageViewer(IProgramLauncher& a_Launcher, const QString& a_ImagePath);
