#pragma once

#include <QWizardPage>

#include <functional>

class CWX700Project;
class QLineEdit;
class QPushButton;

// The name page: the project's name and its folder, a parent folder with the
// name appended. Each project lives in a folder of its own name.
class CNewProjectName : public QWizardPage
{
public:
    explicit CNewProjectName(QWidget* a_Parent = nullptr);

    // The folder chooser of "浏览..." (title, owner, start folder in, chosen
    // folder out; unchanged when cancelled). Tests replace it.
    static std::function<void(const QString&, QWidget*, QString&)> s_ChooseFolder;

    bool isComplete() const override;

    QString Name() const;
    // The project folder (no closing "/"): the parent folder and the name.
    QString Location() const { return m_Location; }
    QString ParentFolder() const { return m_Parent; }
    // The project file: location, "/", name, ".HPX".
    QString ProjectPath() const;

    // Checks the name and the folder, asking before a folder that exists is
    // used; false (reported) when the project cannot be made there.
    bool Validate();
    // Validate, then the project takes its file path.
    int ApplyToProject(CWX700Project& a_Project);

    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* LocationEdit() const { return m_pLocationEdit; }
    QPushButton* BrowseButton() const { return m_pBrowse; }

    void OnBrowse();
    // Trims the name as leaving the field does (Finish may come without).
    void TrimName();

protected:
    bool eventFilter(QObject* a_Watched, QEvent* a_Event) override;

private:
    void SetLocation(const QString& a_Parent, const QString& a_Name);
    void OnNameEdited(const QString& a_Name);

    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pLocationEdit = nullptr;
    QPushButton* m_pBrowse = nullptr;
    // Kept apart from the location, so that a name holding "/" cannot move it.
    QString m_Parent;
    QString m_Location;
};

// The parent folder a new project starts in: the program's "projects" folder
// when it can be written, else the user's home folder.
QString DefaultProjectsFolder();
