#pragma once

class CCommandActions;
class QMenuBar;

// Fills the menu bar with the designer's menus (文件, 编辑, 画面, 元件, 设置,
// 工具, 帮助), their sub-menus and separators, using the command actions.
void BuildMainMenu(QMenuBar* a_pMenuBar, const CCommandActions& a_Actions);
