#pragma once

#include "IPropertyPanel.h"

#include <QWidget>

// Stands in the panel area for an element type whose panel the designer does
// not have yet: it only keeps its binding, so the switching works alike for
// every type.
class CPlaceholderPanel : public QWidget, public IPropertyPanel
{
public:
    explicit CPlaceholderPanel(QWidget* a_pParent) : QWidget(a_pParent) {}

    QWidget* Widget() override { return this; }
    void SetElement(CGraphElement* a_pElement) override { m_pElement = a_pElement; }
    CGraphElement* GetElement() const override { return m_pElement; }
    void SetFrame(CHMIFrame* a_pFrame) override { m_pFrame = a_pFrame; }
    void ClearPanel() override;
    void UpdateFromElement() override {}
    void UpdatePosition() override {}
    void UpdateSize() override {}

private:
    CGraphElement* m_pElement = nullptr;
    CHMIFrame* m_pFrame = nullptr;
};
