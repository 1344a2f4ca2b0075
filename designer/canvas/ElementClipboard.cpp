/*
 * Carries copied elements between a frame and the system clipboard as a byte record. Write stores
 * version, project path, frame number, element count and objects in that order, and Read must load
 * them in the same order. Incoming elements stay in a local list until all have passed the checks,
 * so a refused record hands over none.
 */
#include "ElementClipboard.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "CGraphElement.h"
#include "COwnedObList.h"
#include "CRuntimeClass.h"
#include "ClipboardFormat.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ElementClipboard {

namespace {

// An element of one of the element classes (not the bare base) whose type
// code is the one its class gives every new object.
bool IsGenuineElement(const CGraphElement& a_Element)
{
    const CRuntimeClass* cls = a_Element.GetRuntimeClass();
    if (cls == RUNTIME_CLASS(CGraphElement))
        return false;
    // A newly made object of the same class supplies the expected type code. A class that creates
    // nothing, or something other than a graph element, leaves model null and fails the test.
    std::unique_ptr<CObject> fresh(cls->CreateObject());
    const auto* model = dynamic_cast<const CGraphElement*>(fresh.get());
    return model && model->GetType() == a_Element.GetType() && a_Element.GetType() < ElementTypeCount;
}

// Checks size only, not position. The limits are inclusive: on a 192 x 64 screen an element of 192
// x 64 fits and one of 193 x 64 does not.
bool FitsScreen(const CGraphElement& a_Element, int a_ScreenWidth, int a_ScreenHeight)
{
    return a_Element.GetWidth() > 0 && a_Element.GetHeight() > 0 && a_Element.GetWidth() <= a_ScreenWidth
           && a_Element.GetHeight() <= a_ScreenHeight;
}

// An empty string means every element passed; otherwise the first failure gives the reason.
QString CheckElements(const CTypedObList<CGraphElement>& a_List, int a_ScreenWidth, int a_ScreenHeight)
{
    if (a_List.IsEmpty())
        return QStringLiteral("The clipboard holds no elements.");
    for (const CGraphElement* element : a_List) {
        if (!IsGenuineElement(*element))
            return QStringLiteral("The clipboard holds an object that is no display element.");
        if (!FitsScreen(*element, a_ScreenWidth, a_ScreenHeight))
            return QStringLiteral("The clipboard holds an element that does not fit the screen.");
    }
    return QString();
}

} // namespace

QString MimeType()
{
    return QLatin1String(kGraphElementMimeType);
}

QByteArray Write(const QString& a_ProjectPath, quint16 a_FrameNumber, const QList<CGraphElement*>& a_Elements)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::store);
        ar << WORD(kVersion) << a_ProjectPath << WORD(a_FrameNumber);
        // The count followed by the objects is what the list's Serialize expects when Read loads
        // it.
        ar.WriteCount(DWORD(a_Elements.size()));
        for (const CGraphElement* element : a_Elements)
            ar.WriteObject(element);
        // The archive is closed and gone before the buffer's bytes are taken, so nothing it still
        // holds back is missing from the result.
        ar.Close();
    }
    return buffer.data();
}

bool Read(const QByteArray& a_Bytes, int a_ScreenWidth, int a_ScreenHeight, Record& a_Record, QString& a_Reason)
{
    // Cleared first, so every refusal below leaves the caller an empty record.
    a_Record = Record();
    CTypedObList<CGraphElement> list;
    QString path;
    WORD frame = 0;
    try {
        QBuffer buffer;
        buffer.setData(a_Bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        WORD version = 0;
        ar >> version;
        // Tested before anything else is read, because the fields that follow are only known for
        // this version.
        if (version != kVersion) {
            a_Reason = QStringLiteral("The clipboard holds elements of another version.");
            return false;
        }
        ar >> path >> frame;
        list.Serialize(ar);
    } catch (const std::exception&) {
        a_Reason = QStringLiteral("The clipboard's elements cannot be read.");
        return false;
    }
    a_Reason = CheckElements(list, a_ScreenWidth, a_ScreenHeight);
    if (!a_Reason.isEmpty())
        return false;
    a_Record.m_ProjectPath = path;
    a_Record.m_FrameNumber = frame;
    // Taking from the head keeps the copied order, and each element passes from the list to a
    // unique_ptr.
    while (!list.IsEmpty())
        a_Record.m_Elements.emplace_back(static_cast<CGraphElement*>(list.RemoveHead()));
    return true;
}

QByteArray FromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(MimeType()) : QByteArray();
}

bool ClipboardOffersRecord()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Looks at the offered format only; the content may still be refused by Read.
    return data && data->hasFormat(MimeType());
}

void ToClipboard(const QByteArray& a_Bytes)
{
    auto* data = new QMimeData;
    data->setData(MimeType(), a_Bytes);
    data->setData(QLatin1String(kGraphElementOwnerMimeType), OwnClipboardMark());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace ElementClipboard
