#pragma once

#include <QWidget>

class CGraphElement;
class CWX700Doc;

// The canvas of the project view: the current frame on the panel's LCD
// colours, 2 screen pixels per panel dot, each element shown by its outline
// and the selected one marked. Editing arrives with the editing canvas.
class CCanvasArea : public QWidget
{
public:
    CCanvasArea(CWX700Doc& a_Doc, QWidget* a_pParent);

    // Selects the element (none: deselects) and redraws.
    void SelectElement(CGraphElement* a_pElement);
    CGraphElement* SelectedElement() const { return m_pSelected; }
    // Redraws the element's area.
    void InvalidateElement(const CGraphElement* a_pElement);

protected:
    void paintEvent(QPaintEvent* a_pEvent) override;

private:
    CWX700Doc& m_Doc;
    CGraphElement* m_pSelected = nullptr;
};
