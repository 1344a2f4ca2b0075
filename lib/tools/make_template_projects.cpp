// Writes the template project of every panel model in lib/hardware:
// <model name>.RVX, a project of that model whose start frame shows the
// model's name as a title. The files are project files, written by the
// designer's own project code, so they always read back in the designer.
//
//   make_template_projects <source folder>          rewrites the templates
//   make_template_projects --check <source folder>  exit status 1 when a
//                                                   checked-in template differs

#include "CHMIFrame.h"
#include "CHardwareConfig.h"
#include "CStaticText.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ElementClasses.h"
#include "HardwareLibrary.h"
#include "ModelClasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr quint16 kLangChinesePrc = 0x0804;

// A template is the same on every machine: its display language is fixed
// rather than taken from the locale, and its title uses the built-in dot font.
CWX700Project* BuildTemplate(const CHardwareConfig& a_Model)
{
    auto* project = new CWX700Project;
    project->m_ModelId = quint32(a_Model.m_Id);
    CLangDefineItem* language = project->m_LangDefine.m_Items.GetHead();
    language->m_LangId = kLangChinesePrc;
    language->m_FontName = QStringLiteral("宋体");

    auto* frame = new CHMIFrame;
    frame->SetID(1);
    frame->SetPrev(0);
    frame->SetNext(2);
    auto* title = new CStaticText;
    title->SetUseBuiltinFont(1);
    title->SetFontSize(2);
    title->SetText(a_Model.m_Name);
    title->RecalcSize();
    title->SetPos(QPoint((a_Model.m_ResolutionX - title->GetWidth()) / 2, 0));
    frame->AddElement(title);
    project->AddFrame(frame);
    return project;
}

bool WriteTemplate(const CHardwareConfig& a_Model, const QString& a_Path)
{
    CWX700Doc doc;
    doc.SetPanelSize(a_Model.m_ResolutionX, a_Model.m_ResolutionY);
    doc.SetProject(BuildTemplate(a_Model));
    return doc.SaveTo(a_Path, 0) == 1;
}

QByteArray Bytes(const QString& a_Path)
{
    QFile file(a_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool check = arguments.removeAll(QStringLiteral("--check")) > 0;
    QTextStream out(stdout);
    if (arguments.size() != 1) {
        out << "usage: make_template_projects [--check] <source folder holding lib/hardware>\n";
        return 2;
    }
    RegisterModelClasses();
    RegisterElementClasses();
    const QString hardwareFolder = HardwareFolder(arguments[0]);
    QTemporaryDir scratch;
    int stale = 0;
    for (const HardwareLibraryEntry& entry : ReadHardwareLibrary(arguments[0])) {
        CHardwareConfig model;
        if (!model.Load(entry.m_Path))
            return 1;
        const QString target = QDir(hardwareFolder).filePath(model.m_Name + QStringLiteral(".RVX"));
        const QString written = check ? scratch.filePath(model.m_Name + QStringLiteral(".RVX")) : target;
        if (!WriteTemplate(model, written)) {
            out << "cannot write " << written << "\n";
            return 1;
        }
        if (check && Bytes(written) != Bytes(target)) {
            out << "differs: " << target << "\n";
            ++stale;
        } else if (!check) {
            out << "wrote " << target << "\n";
        }
    }
    return stale ? 1 : 0;
}
