#pragma once

#include "CPropDlgBase.h"
#include "IPropertyPanel.h"

// A property panel that the project view switches: the frame panel or the
// panel of one element type. What a panel does not bind or refresh does
// nothing here.
class CPropPanel : public CPropDlgBase, public IPropertyPanel
{
    Q_OBJECT

public:
    explicit CPropPanel(QWidget* a_pParent = nullptr) : CPropDlgBase(a_pParent) {}

    QWidget* Widget() override { return this; }
    void SetElement(CGraphElement*) override {}
    CGraphElement* GetElement() const override { return nullptr; }
    void SetFrame(CHMIFrame*) override {}
    void UpdateFromElement() override {}
    void UpdatePosition() override {}
    void UpdateSize() override {}
    void CommitPendingEdit() override { CommitFocusedEntry(); }
};
