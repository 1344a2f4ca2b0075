#pragma once

#include <QString>

// What the download sequence shows while it runs. The sequence runs on its
// own thread; an implementation hands each call to the user-interface thread.
class CDownloadView {
public:
    enum class BoxKind { Error, Information };

    virtual ~CDownloadView() = default;
    // A message box; returns once the user has dismissed it.
    virtual void ShowBox(int a_MessageId, const QString& a_Text, BoxKind a_Kind) = 0;
    virtual void SetProgressText(const QString& a_Text) = 0;
    virtual void SetProgressRange(int a_Lower, int a_Upper) = 0;
    virtual void SetProgressPos(int a_Position) = 0;
    virtual void StepProgress() = 0;
};
