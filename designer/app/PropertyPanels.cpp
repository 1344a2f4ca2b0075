#include "PropertyPanels.h"

#include "CGraphElement.h"
#include "CPlaceholderPanel.h"

std::unique_ptr<IPropertyPanel> CreateFramePanel(QWidget* a_pParent)
{
    return std::make_unique<CPlaceholderPanel>(a_pParent);
}

std::unique_ptr<IPropertyPanel> CreateElementPanel(unsigned a_Type, QWidget* a_pParent)
{
    if (a_Type == ElementCache || a_Type >= ElementTypeCount)
        return nullptr;
    return std::make_unique<CPlaceholderPanel>(a_pParent);
}
