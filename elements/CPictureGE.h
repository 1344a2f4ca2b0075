#pragma once

#include "CGraphElement.h"

#include <QList>
#include <QString>

class CSingleColorBitmapLib;

// Shows one picture of the project's picture library, by number, at its own
// size, cut to the element's rectangle on the canvas. In the project file it
// records the picture's number; on the clipboard it carries the picture, so
// that a paste into another project brings the picture along.
class CPictureGE : public CGraphElement
{
    DECLARE_SERIAL(CPictureGE)

public:
    CPictureGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;

    quint32 GetLibItemId() const { return m_LibItemId; }
    void SetLibItemId(quint32 a_Id) { m_LibItemId = a_Id; }
    quint32 GetThreshold() const { return m_Threshold; }
    void SetThreshold(quint32 a_Threshold) { m_Threshold = a_Threshold; }
    quint32 GetThresholdMax() const { return m_ThresholdMax; }
    quint32 GetThresholdMin() const { return m_ThresholdMin; }
    quint32 IsCompress() const { return m_Compress; }
    void SetCompress(quint32 a_Compress) { m_Compress = a_Compress; }

    // The picture's one-entry bitmap list, shared by every element showing
    // the same picture.
    quint32 CompilePictureLibObjForDspPrm(CByteArray& a_Dest);

    QList<quint32> m_PixelColors;  // of an imported picture; carried, not drawn
    QString m_FilePath;            // read only from version-1 records
    QString m_FileName;
    quint32 m_Compress = 1;
    quint32 m_LeftFill = 0;
    quint32 m_Threshold = 128;
    quint32 m_ThresholdMax = 255;
    quint32 m_ThresholdMin = 0;
    quint32 m_LibItemId = 0;

private:
    void StorePicture(CArchive& ar);
    void LoadPicture(CArchive& ar, DWORD a_Version);
};

// The library that picture elements draw from and compile: the current
// project's; none without a project.
CSingleColorBitmapLib* CurrentPictureLibrary();
