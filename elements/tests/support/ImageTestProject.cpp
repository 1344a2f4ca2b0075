/*
 * Sets up whole projects for tests and turns them into image or project-file bytes. A
 * CImageTestProject makes its project the global current one for as long as it lives and restores
 * the previous one afterwards, so nested objects must end in reverse order. Elements enter through
 * AddFrame and Add, Compile builds the image, and Reopen sends the project through its file form.
 * The free functions read values from an image and generate larger projects with predictable
 * content.
 */
#include "ImageTestProject.h"

#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CImageBuilder.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CStaticText.h"
#include "CWX700Doc.h"
#include "ElementClasses.h"
#include "ModelClasses.h"

#include <QtEndian>

void RegisterImageTestClasses()
{
    RegisterModelClasses();
    RegisterElementClasses();
}

CImageTestProject::CImageTestProject()
    : m_pProject(std::make_unique<CWX700Project>()), m_pPrevious(g_CurrentProject)
{
    RegisterImageTestClasses();
    g_CurrentProject = m_pProject.get();
    g_ScreenWidth = 192;
    g_ScreenHeight = 64;
}

CImageTestProject::~CImageTestProject()
{
    g_CurrentProject = m_pPrevious;
}

CHMIFrame& CImageTestProject::AddFrame(quint16 a_Number)
{
    auto* frame = new CHMIFrame;
    frame->SetID(a_Number);
    frame->SetPrev(a_Number);
    frame->SetNext(a_Number);
    m_pProject->AddFrame(frame);
    return *frame;
}

void CImageTestProject::Place(CHMIFrame& a_Frame, CGraphElement* a_Element, int a_Left, int a_Top)
{
    a_Element->SetLeft(a_Left);
    a_Element->SetTop(a_Top);
    a_Frame.AddElement(a_Element);
}

QByteArray CImageTestProject::Compile()
{
    CByteArray image;
    CImageBuilder().Build(*m_pProject, image);
    return image.Bytes();
}

void CImageTestProject::Reopen()
{
    // The global pointer moves to the copy before the assignment below destroys the old project,
    // so it never points at a deleted one. References to frames or elements taken earlier are
    // invalid afterwards.
    std::unique_ptr<CWX700Project> copy = ProjectFromFile(ProjectFileOf(*m_pProject));
    g_CurrentProject = copy.get();
    m_pProject = std::move(copy);
}

QByteArray ProjectFileOf(CWX700Project& a_Project)
{
    return StoreArchive([&](CArchive& ar) { ar.WriteObject(&a_Project); });
}

std::unique_ptr<CWX700Project> ProjectFromFile(const QByteArray& a_Bytes)
{
    std::unique_ptr<CWX700Project> project;
    LoadArchive(a_Bytes, [&](CArchive& ar) { project = ar.ReadNew<CWX700Project>(); });
    return project;
}

quint8 ImageU8(const QByteArray& a_Image, quint32 a_Offset)
{
    return quint8(a_Image.at(a_Offset));
}

quint16 ImageU16(const QByteArray& a_Image, quint32 a_Offset)
{
    return qFromLittleEndian<quint16>(a_Image.constData() + a_Offset);
}

quint32 ImageU32(const QByteArray& a_Image, quint32 a_Offset)
{
    return qFromLittleEndian<quint32>(a_Image.constData() + a_Offset);
}

QByteArray HexBytes(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

namespace {

void AddGeneratedPictures(CWX700Project& a_Project)
{
    // Three pictures 16, 24 and 32 dots wide, so rows take 2, 3 and 4 bytes. The fill byte cycles
    // through 0x11, 0x22, 0x44 and 0x88 from row to row.
    for (int i = 0; i < 3; ++i) {
        auto* item = new CSingleColorBitmapLibItem;
        item->m_Width = quint32(16 + 8 * i);
        item->m_Height = 12;
        QByteArray rows;
        for (quint32 row = 0; row < item->m_Height; ++row)
            rows.append(QByteArray((item->m_Width + 7) / 8, char(0x11 << (row % 4))));
        item->m_Rows = CByteArray(rows);
        a_Project.m_BitmapLib.AddItem(item);
    }
}

CGraphElement* GeneratedElement(int a_Frame, int a_Index)
{
    static const QString kWords[] = {QStringLiteral("\u6e29\u5ea6"), QStringLiteral("\u538b\u529b"),
                                     QStringLiteral("\u6d41\u91cf"), QStringLiteral("\u6db2\u4f4d")};
    // Everything below derives from this number, so the same arguments give the same project on
    // each run. Frame 1, index 0 gives n = 31: a lamp of shape 1 and size 1.
    const int n = a_Frame * 31 + a_Index;
    switch (a_Index % 4) {
    case 0: {
        auto* lamp = new CLedGE;
        lamp->m_Shape = quint32(n % 2);
        lamp->SetSize(quint32(n % 5));
        return lamp;
    }
    case 1: {
        auto* text = new CStaticText;
        text->m_UseBuiltin = 1;
        // Sizes 0 to 2 only, the ones that have a dot font.
        text->m_Size = quint32(n % 3);
        text->SetText(QStringLiteral("P%1=%2").arg(a_Index).arg(n % 50));
        return text;
    }
    case 2: {
        auto* text = new CStaticText;
        text->m_FontName = QStringLiteral("\u5b8b\u4f53");
        // Sizes 2 to 4, with the built-in flag not set here, so these texts bring in glyphs of the
        // Song face.
        text->m_Size = quint32(2 + n % 3);
        text->SetText(kWords[n % 4] + QString::number(n % 7));
        return text;
    }
    default: {
        auto* picture = new CPictureGE;
        // Ids 1 to 3, matching the three pictures from AddGeneratedPictures.
        picture->SetLibItemId(quint32(1 + n % 3));
        picture->SetWidth(24);
        picture->SetHeight(12);
        return picture;
    }
    }
}

} // namespace

void AddGeneratedFrames(CImageTestProject& a_Project, int a_Frames, int a_ElementsPerFrame)
{
    AddGeneratedPictures(a_Project.Project());
    for (int f = 1; f <= a_Frames; ++f) {
        CHMIFrame& frame = a_Project.AddFrame(quint16(f));
        // Replaces the key target set by AddFrame so that the next keys form a ring: with three
        // frames, 1 leads to 2, 2 to 3 and 3 back to 1.
        frame.SetNext(quint16(f % a_Frames + 1));
        // Lefts stay within 0 to 149 and tops within 0 to 29: element 5 lands at (35, 5). Elements
        // may overlap.
        for (int i = 0; i < a_ElementsPerFrame; ++i)
            a_Project.Add(frame, GeneratedElement(f, i), (i * 37) % 150, (i * 13) % 30);
    }
}
