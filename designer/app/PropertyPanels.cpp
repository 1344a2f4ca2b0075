/*
 * Maps a selected frame or element type to a newly made property panel. The caller owns the
 * returned panel through the unique_ptr although it also has a Qt parent, so it must release the
 * panel before that parent is destroyed. A null result means that there is no panel to show.
 */
#include "PropertyPanels.h"

#include "CAsciiPropDlg.h"
#include "CBarPropDlg.h"
#include "CDynTextPropDlg.h"
#include "CEventListPropDlg.h"
#include "CFramePropDlg.h"
#include "CFunckeyPropDlg.h"
#include "CGraphElement.h"
#include "CLedPropDlg.h"
#include "CPicturePropDlg.h"
#include "CPlaceholderPanel.h"
#include "CRegisterPropDlg.h"
#include "CStaticTextPropDlg.h"
#include "CTrendPropDlg.h"

std::unique_ptr<IPropertyPanel> CreateFramePanel(QWidget* a_pParent)
{
    return std::make_unique<CFramePropDlg>(a_pParent);
}

std::unique_ptr<IPropertyPanel> CreateElementPanel(unsigned a_Type, QWidget* a_pParent)
{
    switch (a_Type) {
    case ElementLamp: return std::make_unique<CLedPropDlg>(a_pParent);
    case ElementFunctionKey: return std::make_unique<CFunckeyPropDlg>(a_pParent);
    case ElementStaticText: return std::make_unique<CStaticTextPropDlg>(a_pParent);
    case ElementDynamicText: return std::make_unique<CDynTextPropDlg>(a_pParent);
    case ElementRegister: return std::make_unique<CRegisterPropDlg>(a_pParent);
    case ElementBar: return std::make_unique<CBarPropDlg>(a_pParent);
    case ElementTrend: return std::make_unique<CTrendPropDlg>(a_pParent);
    case ElementPicture: return std::make_unique<CPicturePropDlg>(a_pParent);
    case ElementAscii: return std::make_unique<CAsciiPropDlg>(a_pParent);
    case ElementEventList: return std::make_unique<CEventListPropDlg>(a_pParent);
    // Has its own case so that it yields no panel instead of being judged by the range test below.
    case ElementCache: return nullptr;
    // A known type without a case gets the placeholder; a value from ElementTypeCount upwards gets
    // null.
    default: return a_Type < ElementTypeCount ? std::make_unique<CPlaceholderPanel>(a_pParent) : nullptr;
    }
}
