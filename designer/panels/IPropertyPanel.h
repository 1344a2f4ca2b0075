#pragma once

class CGraphElement;
class CHMIFrame;
class QWidget;

// A property panel as the project view switches it: the frame panel or the
// panel of one element type, shown in the panel area below the canvas. The
// view binds it, shows and hides it, and asks it to refresh.
class IPropertyPanel
{
public:
    virtual ~IPropertyPanel() = default;

    virtual QWidget* Widget() = 0;
    // Binds the element (element panels) or the frame (the frame panel);
    // none unbinds. A panel never outlives what it is bound to: the view
    // unbinds it first.
    virtual void SetElement(CGraphElement* a_pElement) = 0;
    virtual CGraphElement* GetElement() const = 0;
    virtual void SetFrame(CHMIFrame* a_pFrame) = 0;
    // Empties the fields and unbinds (a project was closed).
    virtual void ClearPanel() = 0;
    // Refill the fields from what the panel is bound to.
    virtual void UpdateFromElement() = 0;
    virtual void UpdatePosition() = 0;
    virtual void UpdateSize() = 0;
    // Stores an entry that the focused field of the panel still holds, as
    // leaving the field would (the project is about to be saved).
    virtual void CommitPendingEdit() {}
    // The bound element was resized (on the canvas or in the size fields),
    // for the panels whose settings follow the size.
    virtual void ElementResized() {}
};
