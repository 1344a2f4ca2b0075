/*
 * Builds the image in memory, then writes it through QSaveFile, so a failure at any writing step
 * leaves the old file in place.
 */
#include "CompileToFile.h"

#include "AppWindows.h"
#include "CByteArray.h"
#include "CImageBuilder.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "MessageSink.h"

#include <QSaveFile>

namespace {

bool WriteImageFile(const QString& a_Path, const CByteArray& a_Image)
{
    QSaveFile file(a_Path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as failure, as does an error, which returns -1.
    if (file.write(a_Image.Bytes()) != a_Image.GetSize())
        return false;  // the temporary file is removed with the object
    return file.commit();
}

} // namespace

int CompileToFile(CWX700Project& a_Project)
{
    // Saving comes first; its result is not looked at, and the image is built from a_Project in
    // memory either way.
    if (CWX700Doc* doc = GetActiveDoc())
        doc->OnSaveDocument(a_Project.GetPath());
    return CompileImageFile(a_Project);
}

int CompileImageFile(CWX700Project& a_Project)
{
    CByteArray image;
    CImageBuilder().Build(a_Project, image);
    if (!WriteImageFile(a_Project.GetImagePath(), image)) {
        ShowMessage(QStringLiteral("Create Compile File Failed!"));
        return 0;
    }
    return 1;
}
