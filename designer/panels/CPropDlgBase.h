#pragma once

#include "AppWindows.h"

#include <QString>
#include <QWidget>

class CGraphElement;

// The base of every property panel and of the sub-dialogs embedded in them. A
// panel has no OK or Cancel: each control writes its value into the bound
// object as soon as the user changes it. Filling the controls from the object
// is silent: the handlers hear only the user's edits (activated, clicked,
// textEdited, focus loss), and return at once while the panel fills itself.
//
// Enter and Esc pressed anywhere in a panel stay in it: they close nothing,
// press no default button and reach none of the main window's shortcuts (Esc
// would empty the canvas selection).
class CPropDlgBase : public QWidget
{
    Q_OBJECT

public:
    explicit CPropDlgBase(QWidget* a_pParent = nullptr);

    // Fill every control from the bound object.
    virtual void UpdateFromElement() {}
    // Refresh the embedded position sub-dialog.
    virtual void UpdatePosition() {}
    // Refresh the embedded size sub-dialog.
    virtual void UpdateSize() {}

    // Stores the entry that the focused number field of this panel still
    // holds, as leaving the field would.
    void CommitFocusedEntry();

    bool IsUpdating() const { return m_bUpdating; }

    // Number texts of the panels with limits. A text with a point loses its
    // trailing zeros, then a point left alone ("12.500" gives "12.5", "3.000"
    // gives "3"); a text without a point stays as it is.
    static QString TrimNumberText(QString a_Text);
    // The text up to its first point ("12.5" gives "12").
    static QString CutDecimals(const QString& a_Text);
    // A limit as the panels show it, whatever the locale: fixed notation
    // with six decimals, trimmed.
    static QString LimitText(double a_Value);

protected:
    // Holds the updating flag for the duration of a fill.
    class CUpdating
    {
    public:
        explicit CUpdating(CPropDlgBase& a_Dialog) : m_Dialog(a_Dialog), m_bWas(a_Dialog.m_bUpdating)
        {
            a_Dialog.m_bUpdating = true;
        }
        CUpdating(const CUpdating&) = delete;
        CUpdating& operator=(const CUpdating&) = delete;
        ~CUpdating() { m_Dialog.m_bUpdating = m_bWas; }

    private:
        CPropDlgBase& m_Dialog;
        bool m_bWas;
    };

    // A move or resize of the element, bracketed by the two notifications that
    // redraw the old and the new area and mark the document modified.
    template <class F>
    static void ChangeGeometry(CGraphElement* a_pElement, F a_Change);

    // A user's change of a setting the canvas does not draw: the document is
    // marked modified all the same, so no edit is lost silently.
    static void MarkModified();

    // The screen of the project's panel model in dots (0 x 0 while no model is
    // loaded).
    static int ScreenWidth();
    static int ScreenHeight();
    static bool HasScreen() { return ScreenWidth() > 0 && ScreenHeight() > 0; }

    bool event(QEvent* a_pEvent) override;
    void keyPressEvent(QKeyEvent* a_pEvent) override;

private:
    bool m_bUpdating = false;
};

template <class F>
void CPropDlgBase::ChangeGeometry(CGraphElement* a_pElement, F a_Change)
{
    NotifyElementChanged(a_pElement);
    a_Change();
    NotifyElementChanged(a_pElement);
}
