#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, file dialogs, "already exists" questions)
// in Chinese, like the rest of the interface: loads qtbase_zh_CN from Qt's
// translations folder into the application. False when Qt's translations are
// not installed; those texts then stay as Qt has them.
bool InstallQtChineseTranslations(QCoreApplication& a_Application);
