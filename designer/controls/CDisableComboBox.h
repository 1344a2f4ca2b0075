#pragma once

#include <QComboBox>

// A drop-down list whose single items can be disabled: an item is enabled when bit 0 of
// its item data (Qt::UserRole) is 1, so items added without data start disabled until
// EnableItem enables them. Disabled items are drawn grey; the keyboard steps over them,
// a click on one in the list is swallowed, and a choice that still ends on one puts the
// previous item back.
//
// Notifications follow one rule: activated() (with textActivated()) is the user's
// choice; a change the program makes, and a step over disabled items, sends none.
class CDisableComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CDisableComboBox(QWidget* a_Parent = nullptr);

    // True for an index outside the items (also for -1), else bit 0 of the item data.
    virtual bool IsItemEnabled(int a_Index) const;
    // Sets the item data of an existing item (1 enabled, 0 disabled); nothing otherwise.
    void EnableItem(int a_Index, int a_Value);

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* a_Event) override;
    void wheelEvent(QWheelEvent* a_Event) override;
    bool eventFilter(QObject* a_Watched, QEvent* a_Event) override;

private:
    void StepForward(int a_From);
    void StepBackward(int a_From);
    void SelectFirstEnabledFrom(int a_From);
    void SelectLastEnabledUpTo(int a_To);
    void SelectByCharacter(QChar a_Char);
    // The first enabled item from a_From on / the last one up to a_To; -1 when none.
    int FirstEnabledFrom(int a_From) const;
    int LastEnabledUpTo(int a_To) const;
    // The next item after a_After, wrapping round, whose text starts with the character;
    // -1 when none does.
    int NextStartingWith(int a_After, QChar a_Char) const;
    // A key pressed in the open list moves its highlight by the rules of the closed
    // control, so it never rests on a disabled item. Answers whether the key was used.
    bool MoveInOpenList(const QKeyEvent* a_Event);
    // A selection by the user: notifies.
    void Choose(int a_Index);
    // Once a choice in the list is complete: a disabled item gives way to the text the
    // control showed before, and the parent hears of the change.
    void OnSelEndOk();

    QString m_RememberedText;
};
