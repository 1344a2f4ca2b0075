/*
 * Decides which element types can be placed, how large their outlines start and how the objects
 * are built. All three functions switch on the type code. A new type needs a case in the first and
 * the last, or it is either refused or accepted and then comes back as null. The returned object
 * is held nowhere here, so the caller has to take it over.
 */
#include "CanvasElementFactory.h"

#include "CAsciiGE.h"
#include "CBarGE.h"
#include "CDynamicText.h"
#include "CEventListGE.h"
#include "CFunckeyGE.h"
#include "CGraphElement.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CRegisterGE.h"
#include "CStaticText.h"
#include "CTrendGE.h"
#include "DesignerStrings.h"
#include "TextUtils.h"

bool CanCreateElement(quint32 a_Type)
{
    switch (a_Type) {
    case ElementLamp: case ElementFunctionKey: case ElementStaticText: case ElementDynamicText:
    case ElementRegister: case ElementPicture: case ElementBar: case ElementTrend: case ElementAscii:
    case ElementEventList:
        return true;
    default: return false;
    }
}

CRect InsertOutlineOf(quint32 a_Type, const CRect& a_Screen)
{
    switch (a_Type) {
    // Text outlines are measured from the default text that the new element will hold.
    case ElementStaticText: return TextCellRect(DesignerString(IDS_DEFAULT_STATIC_TEXT), 0);
    case ElementDynamicText: return TextCellRect(DesignerString(IDS_DEFAULT_DYNAMIC_TEXT), 0);
    case ElementRegister: return CRect{0, 0, 40, 16};
    case ElementBar: return CRect{0, 0, 16, 48};
    case ElementTrend: return CRect{0, 0, 96, 48};
    case ElementAscii: return CRect{0, 0, 24, 16};
    case ElementEventList: return CRect{0, 0, a_Screen.Width(), a_Screen.Height()};
    // Lamps, function keys and pictures start here, but so does an unknown type, so a rectangle
    // does not prove that the type can be created.
    default: return CRect{0, 0, 16, 16};
    }
}

CGraphElement* CreateElementOfType(quint32 a_Type, const CRect& a_Rect, quint32 a_Picture)
{
    CGraphElement* element = nullptr;
    switch (a_Type) {
    case ElementLamp:
        element = new CLedGE;
        break;
    case ElementFunctionKey:
        element = new CFunckeyGE;
        break;
    case ElementRegister:
        element = new CRegisterGE;
        break;
    case ElementStaticText: {
        auto* text = new CStaticText;
        text->SetRect(a_Rect);
        text->SetText(DesignerString(IDS_DEFAULT_STATIC_TEXT));
        // Returns before the shared SetRect, so the rectangle is not applied again once the text
        // is set.
        return text;
    }
    case ElementDynamicText: {
        // State 1 shows the default text while the register holds 0.
        auto* text = new CDynamicText;
        text->SetRect(a_Rect);
        text->GetState(1).SetValueText(QStringLiteral("0"));
        text->GetState(1).SetDisplayText(DesignerString(IDS_DEFAULT_DYNAMIC_TEXT));
        // Comes after the display text, so the size is worked out from the new content instead of
        // staying at the outline.
        text->RecalcSize();
        return text;
    }
    case ElementBar:
        element = new CBarGE;
        break;
    case ElementTrend:
        element = new CTrendGE;
        break;
    case ElementEventList:
        element = new CEventListGE;
        break;
    case ElementAscii: {
        // Placed at the outline's corner, as wide as its three letters.
        auto* ascii = new CAsciiGE;
        ascii->SetPos(QPoint(a_Rect.left, a_Rect.top));
        return ascii;
    }
    case ElementPicture: {
        auto* picture = new CPictureGE;
        picture->SetLibItemId(a_Picture);
        element = picture;
        break;
    }
    default:
        return nullptr;
    }
    // Reached by the types that take the outline's full rectangle, position and size alike.
    element->SetRect(a_Rect);
    return element;
}
