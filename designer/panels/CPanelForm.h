#pragma once

#include <QString>
#include <QStringList>

class CNumEdit;
class CNumSpinButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

// Builds the content of a panel or sub-dialog as a table: columns side by
// side, each a list of rows, each row a caption followed by its fields. Every
// panel describes its controls through this one builder rather than laying
// them out by hand, so all panels look alike. The widgets are created as
// children of the owner; the builder itself may go once the table stands.
class CPanelForm
{
public:
    // A form filling the owner, or, with a caption, filling a group box of
    // that caption that fills the owner.
    explicit CPanelForm(QWidget* a_pOwner, const QString& a_GroupCaption = QString());

    // The group box of the form; none without a caption.
    QGroupBox* Group() const { return m_pGroup; }

    // Starts a new column to the right of the others.
    CPanelForm& Column();
    // Starts a row with the caption (none for an empty caption). The row's
    // widget holds the caption and every field added after it, so a row is
    // shown and hidden as a whole.
    QWidget* Row(const QString& a_Caption = QString());

    // Fields appended to the current row.
    QComboBox* Combo(const QStringList& a_Items = {});
    // The items "0" to a_Last, for a combo of numbers.
    static QStringList NumberItems(int a_Last);
    // The five display sizes, "8" to "32".
    static QStringList SizeItems();
    // A data width field: one word, two words, and four words while
    // ListFourWords() lists them.
    QComboBox* WidthCombo();
    static void ListFourWords(QComboBox* a_pWidth, bool a_Listed);
    CNumEdit* Edit(int a_Width = 56);
    // A spin button stepping the edit.
    CNumSpinButton* Spin(CNumEdit* a_pBuddy);
    QCheckBox* Check(const QString& a_Text);
    QLabel* Text(const QString& a_Text = QString());
    // Any other field (a multi-line edit, an embedded sub-dialog).
    QWidget* Field(QWidget* a_pField, int a_Stretch = 0);
    // Closes every column with a stretch, so rows keep their height.
    void Finish();

private:
    QWidget* Parent() const;
    // Ends the current row: its fields keep to the left.
    void CloseRow();

    QWidget* m_pOwner;
    QGroupBox* m_pGroup = nullptr;
    QBoxLayout* m_pColumns = nullptr;
    QBoxLayout* m_pColumn = nullptr;
    QWidget* m_pRow = nullptr;
    QBoxLayout* m_pRowLayout = nullptr;
};
