/*
 * Builds the protocol catalogue once and answers queries by position or by identifier. The
 * constructor reads the index, scans and sorts each manufacturer's folder, and then removes
 * repeated identifiers across the whole catalogue. That order matters, because the sorted lists
 * decide which of two files is kept. Afterwards the lists and the identifier map agree, and the
 * query methods only read them.
 */
#include "CPLCManager.h"

#include "AppDir.h"
#include "CPLCDefine.h"
#include "CXmlDocumentWrapper.h"
#include "LibraryFolder.h"
#include "MessageSink.h"
#include "XmlValues.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

CPLCManager::CPLCManager(const QString& a_AppDir)
{
    const QString plcDir = QDir(a_AppDir).filePath(QStringLiteral("lib/plc"));
    const QString indexPath = ResolveLibraryPath(plcDir, QStringLiteral("index.CFG"));
    CXmlDocumentWrapper index;
    if (!index.Load(indexPath)) {
        ShowMessage(QStringLiteral("Error Load XML: %1").arg(indexPath));
        // Without an index the catalogue stays empty, and queries then find nothing.
        return;
    }
    const CXmlNodeListWrapper entries = index.AsNode().FindNodes(QStringLiteral("manufacturer"));
    for (int i = 0; i < entries.Count(); ++i) {
        Manufacturer manufacturer;
        manufacturer.m_Description = entries.Node(i).GetValue(QStringLiteral("discription"));
        manufacturer.m_Dir = entries.Node(i).GetValue(QStringLiteral("dir"));
        ScanManufacturer(manufacturer, plcDir);
        // A manufacturer is added even when its scan found no protocol, so positions here match
        // the entries of the index.
        m_Manufacturers.append(std::move(manufacturer));
    }
    IndexIdentifiers();
}

CPLCManager& CPLCManager::Instance()
{
    // Files added to the library later are not seen until the program restarts.
    static const std::unique_ptr<CPLCManager> instance = std::make_unique<CPLCManager>(GetAppDir());
    return *instance;
}

void CPLCManager::ScanManufacturer(Manufacturer& a_Manufacturer, const QString& a_PlcDir)
{
    // The folder name comes from the index file and is joined to a path, so it is checked before
    // any folder is listed.
    if (!IsPlainFolderName(a_Manufacturer.m_Dir)) {
        ShowMessage(QStringLiteral("Invalid manufacturer folder in %1: \"%2\"")
                        .arg(QDir(a_PlcDir).filePath(QStringLiteral("index.CFG")), a_Manufacturer.m_Dir));
        return;
    }
    for (const QString& path : ListLibraryFiles(ResolveLibraryPath(a_PlcDir, a_Manufacturer.m_Dir))) {
        // The whole file is read once here, so a protocol that cannot be used
        // is reported when the library loads and never offered.
        CPLCDefine define;
        if (!define.Load(path))
            continue;
        a_Manufacturer.m_Models.append({define.GetId(), define.GetName(), path});
    }
    // A stable sort keeps files with equal identifiers in the order they were listed, which
    // settles which one IndexIdentifiers keeps.
    std::stable_sort(a_Manufacturer.m_Models.begin(), a_Manufacturer.m_Models.end(),
                     [](const Model& a, const Model& b) { return a.m_Id < b.m_Id; });
}

// Walks manufacturers in index order and models in sorted order. If the first manufacturer has 5
// and 9 and the second has 5 and 7, the second one's 5 is reported and erased, leaving it only 7.
void CPLCManager::IndexIdentifiers()
{
    for (Manufacturer& manufacturer : m_Manufacturers) {
        auto& models = manufacturer.m_Models;
        for (auto it = models.begin(); it != models.end();) {
            const auto known = m_PathById.constFind(it->m_Id);
            if (known == m_PathById.constEnd()) {
                m_PathById.insert(it->m_Id, it->m_Path);
                ++it;
                continue;
            }
            ShowMessage(QStringLiteral("Duplicate protocol ID %1: %2 is left out, %3 is used")
                            .arg(it->m_Id)
                            .arg(it->m_Path, *known));
            // The erase comes after the message, which still needs this model's path; the returned
            // iterator is the next model, so the loop must not advance again.
            it = models.erase(it);
        }
    }
}

void CPLCManager::FillManufacturerCombo(QStringList& a_Texts) const
{
    for (const Manufacturer& manufacturer : m_Manufacturers)
        a_Texts.append(manufacturer.m_Description);
}

void CPLCManager::GetModelNames(int a_Manufacturer, QStringList& a_Names) const
{
    if (a_Manufacturer < 0 || a_Manufacturer >= m_Manufacturers.size())
        return;
    for (const Model& model : m_Manufacturers[a_Manufacturer].m_Models)
        a_Names.append(model.m_Name);
}

const CPLCManager::Model* CPLCManager::FindModel(int a_Manufacturer, int a_Model) const
{
    // A manufacturer or model position outside its list, such as -1 for no selection, gives
    // nullptr, which ModelFile turns into an empty path.
    if (a_Manufacturer < 0 || a_Manufacturer >= m_Manufacturers.size())
        return nullptr;
    const QList<Model>& models = m_Manufacturers[a_Manufacturer].m_Models;
    return a_Model >= 0 && a_Model < models.size() ? &models[a_Model] : nullptr;
}

QString CPLCManager::ModelFile(int a_Manufacturer, int a_Model) const
{
    const Model* model = FindModel(a_Manufacturer, a_Model);
    return model ? model->m_Path : QString();
}

QString CPLCManager::ProtocolBinPath(int a_Manufacturer, int a_Model, int a_Port) const
{
    const QString path = ModelFile(a_Manufacturer, a_Model);
    if (path.isEmpty())
        return {};
    const QFileInfo protocol(path);
    // Dropping the last 4 characters removes the extension: abc.CFG with port 1 becomes abc_1.bin
    // in the same folder.
    return ResolveLibraryPath(protocol.path(),
                              protocol.fileName().chopped(4) + QStringLiteral("_%1.bin").arg(a_Port));
}

// Identifiers are unique after construction, so the first match is the only one. Without a match
// neither output is written.
int CPLCManager::FindById(int a_Id, int& a_Manufacturer, int& a_Model) const
{
    for (int i = 0; i < m_Manufacturers.size(); ++i) {
        const QList<Model>& models = m_Manufacturers[i].m_Models;
        for (int j = 0; j < models.size(); ++j) {
            if (models[j].m_Id == a_Id) {
                a_Manufacturer = i;
                a_Model = j;
                return 1;
            }
        }
    }
    return 0;
}

QString CPLCManager::ProtocolFile(int a_Id) const
{
    return m_PathById.value(a_Id);
}

int CPLCManager::LoadPortDefinition(CPLCDefine& a_Define, int a_Id) const
{
    // A result of 0 can mean an unknown identifier or a file that failed to load; the file is read
    // again on each call.
    const QString path = ProtocolFile(a_Id);
    return path.isEmpty() ? 0 : a_Define.Load(path);
}
