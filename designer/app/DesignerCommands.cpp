/*
 * Holds the designer's commands as data: one table with their texts and keys, three lists that
 * arrange command ids on toolbars, and two functions that split a command's string into prompt and
 * tooltip. The command id links all of these, so a new command needs its table entry as well as a
 * place in each toolbar list that should offer it. Each list is built on the first call and kept
 * until the program ends, so callers may hold on to the returned references.
 */
#include "DesignerCommands.h"

#include "CommandIds.h"
#include "DesignerStrings.h"

namespace {

// Accepts a modifier with a key as well as a bare key such as Qt::Key_Escape, which converts to a
// combination without modifiers.
QKeySequence Key(QKeyCombination a_Combination)
{
    return QKeySequence(a_Combination);
}

} // namespace

const QList<CommandSpec>& DesignerCommands()
{
    // Each entry gives the id, the menu text with & before its access key, the shortcut as text,
    // and the keys themselves. Text and keys are independent: ID_ORDER_TO_FRONT has Ctrl+L but no
    // shortcut text, and ID_EDIT_CUT has two keys but names one. Entries with an empty menu text,
    // such as ID_EDIT_UNDO, are there for their keys. A new key must not repeat one in use, since
    // Qt triggers neither of two enabled actions that share a shortcut in the same context.
    static const QList<CommandSpec> commands = {
        // 文件
        {ID_FILE_NEW_PROJECT, QStringLiteral("新建工程(&N)"), QStringLiteral("Ctrl+N"), {Key(Qt::CTRL | Qt::Key_N)}},
        {ID_FILE_OPEN_PROJECT, QStringLiteral("打开工程(&O)..."), QStringLiteral("Ctrl+O"), {Key(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_CLOSE_PROJECT, QStringLiteral("关闭工程(&E)"), QStringLiteral("Ctrl+E"), {Key(Qt::CTRL | Qt::Key_E)}},
        {ID_FILE_SAVE_PROJECT, QStringLiteral("保存工程(&S)"), QStringLiteral("Ctrl+S"), {Key(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_SAVE_PROJECT_AS, QStringLiteral("工程另存为(&A)"), QString(), {}},
        {ID_FILE_MRU_FILE1, QStringLiteral("最近文件"), QString(), {}},
        {ID_APP_EXIT, QStringLiteral("退出(&X)"), QString(), {}},
        // 编辑
        {ID_EDIT_CUT, QStringLiteral("剪切(&T)"), QStringLiteral("Ctrl+X"),
         {Key(Qt::CTRL | Qt::Key_X), Key(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_COPY, QStringLiteral("复制(&C)"), QStringLiteral("Ctrl+C"),
         {Key(Qt::CTRL | Qt::Key_C), Key(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_PASTE, QStringLiteral("粘贴(&P)"), QStringLiteral("Ctrl+V"),
         {Key(Qt::CTRL | Qt::Key_V), Key(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_EDIT_DELETE, QStringLiteral("删除(&D)"), QStringLiteral("Ctrl+D"), {Key(Qt::CTRL | Qt::Key_D)}},
        {ID_EDIT_SELECT_ALL, QStringLiteral("全选(&A)"), QStringLiteral("Ctrl+A"), {Key(Qt::CTRL | Qt::Key_A)}},
        {ID_EDIT_SELECT_NONE, QStringLiteral("全不选(&E)"), QStringLiteral("ESC"), {Key(Qt::Key_Escape)}},
        {ID_ORDER_TO_FRONT, QStringLiteral("置前"), QString(), {Key(Qt::CTRL | Qt::Key_L)}},
        {ID_ORDER_TO_BACK, QStringLiteral("置后"), QString(), {}},
        {ID_ALIGN_LEFT, QStringLiteral("左对齐"), QString(), {}},
        {ID_ALIGN_HCENTER, QStringLiteral("中间对齐"), QString(), {}},
        {ID_ALIGN_RIGHT, QStringLiteral("右对齐"), QString(), {}},
        {ID_ALIGN_TOP, QStringLiteral("上对齐"), QString(), {}},
        {ID_ALIGN_VCENTER, QStringLiteral("中间对齐"), QString(), {}},
        {ID_ALIGN_BOTTOM, QStringLiteral("下对齐"), QString(), {}},
        {ID_SPACE_HORIZONTAL, QStringLiteral("水平等间隔"), QString(), {}},
        {ID_SPACE_VERTICAL, QStringLiteral("垂直等间隔"), QString(), {}},
        {ID_CENTER_HORIZONTAL, QStringLiteral("水平居中"), QString(), {}},
        {ID_CENTER_VERTICAL, QStringLiteral("垂直居中"), QString(), {}},
        {ID_CENTER_BOTH, QStringLiteral("水平和垂直均居中"), QString(), {}},
        {ID_NUDGE_LEFT, QStringLiteral("左移"), QString(), {}},
        {ID_NUDGE_RIGHT, QStringLiteral("右移"), QString(), {}},
        {ID_NUDGE_UP, QStringLiteral("上移"), QString(), {}},
        {ID_NUDGE_DOWN, QStringLiteral("下移"), QString(), {}},
        {ID_EDIT_UNDO, QString(), QString(), {Key(Qt::CTRL | Qt::Key_Z), Key(Qt::ALT | Qt::Key_Backspace)}},
        // 画面
        {ID_FRAME_NEW, QStringLiteral("新建画面(&N)"), QString(), {}},
        {ID_FRAME_COPY, QStringLiteral("复制画面(&C)"), QString(), {}},
        {ID_FRAME_DELETE, QStringLiteral("删除画面(&D)"), QString(), {}},
        // 元件
        {ID_INSERT_LAMP, QStringLiteral("指示灯(&L)"), QString(), {}},
        {ID_INSERT_FUNCKEY, QStringLiteral("功能键(&F)"), QString(), {}},
        {ID_INSERT_STATIC_TEXT, QStringLiteral("静态文本(&T)"), QString(), {}},
        {ID_INSERT_DYNAMIC_TEXT, QStringLiteral("动态文本(&D)"), QString(), {}},
        {ID_INSERT_REGISTER, QStringLiteral("数值元件(&R)"), QString(), {}},
        {ID_INSERT_BAR, QStringLiteral("棒状图(&B)"), QString(), {}},
        {ID_INSERT_TREND, QStringLiteral("趋势图(&Q)"), QString(), {}},
        {ID_INSERT_PICTURE, QStringLiteral("图片(&P)"), QString(), {}},
        {ID_INSERT_ASCII, QStringLiteral("ASCII字串(&A)"), QString(), {}},
        {ID_INSERT_EVENT_LIST, QStringLiteral("事件显示元件(&E)"), QString(), {}},
        // 设置
        {ID_VIEW_ELEMENT_LABELS, QStringLiteral("元件标签(&V)"), QString(), {}},
        {ID_SET_GLOBAL, QStringLiteral("全局设置(&S)"), QString(), {}},
        {ID_SET_ALARM, QStringLiteral("报警设置(&E)"), QString(), {}},
        {ID_SET_LANGUAGE, QStringLiteral("语言设置(&L)"), QString(), {}},
        {ID_SET_DATA_TRANSFER, QStringLiteral("数据传输设置(&T)"), QString(), {}},
        {ID_SET_COMM, QStringLiteral("通讯设置(&C)"), QString(), {Key(Qt::CTRL | Qt::Key_P)}},
        {ID_SET_SWAP_PORTS, QStringLiteral("交换串口(&P)"), QString(), {}},
        {ID_SELECT_COM_PORT, QString(), QString(), {Key(Qt::CTRL | Qt::Key_Q)}},
        // 工具
        {ID_TOOLS_SIMULATE, QStringLiteral("离线模拟(&S)"), QString(), {}},
        {ID_TOOLS_DOWNLOAD, QStringLiteral("下载(&D)"), QString(), {Key(Qt::ALT | Qt::Key_D)}},
        {ID_COMPILE_AND_VIEW, QString(), QString(), {Key(Qt::ALT | Qt::Key_C)}},
        {ID_MISSION, QString(), QString(), {Key(Qt::CTRL | Qt::Key_U), Key(Qt::ALT | Qt::Key_U)}},
        {ID_IMPORT_OLD_PROJECT, QString(), QString(), {Key(Qt::CTRL | Qt::Key_H)}},
        // 帮助
        {ID_HELP_USER_MANUAL, QStringLiteral("使用手册(&M)"), QString(), {}},
        {ID_APP_ABOUT, QStringLiteral("关于KALDO KM510(&A)..."), QString(), {}},
        // Panes: keys without a handler, so they stay disabled.
        {ID_NEXT_PANE, QString(), QString(), {Key(Qt::Key_F6)}},
        {ID_PREV_PANE, QString(), QString(), {Key(Qt::SHIFT | Qt::Key_F6)}},
    };
    return commands;
}

const QList<UINT>& MainToolBarLayout()
{
    // A 0 separates groups and is no command, so code that walks the list has to treat it before
    // looking up an action. There are 29 ids in eight groups, with no 0 at the end. The ten insert
    // commands stand in the same order as in ElementToolBarButtons(); a new element type belongs
    // in both.
    static const QList<UINT> layout = {
        ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_SAVE_PROJECT, 0,
        ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_DELETE, 0,
        ID_INSERT_LAMP, ID_INSERT_FUNCKEY, ID_INSERT_STATIC_TEXT, ID_INSERT_DYNAMIC_TEXT, ID_INSERT_REGISTER,
        ID_INSERT_BAR, ID_INSERT_TREND, ID_INSERT_PICTURE, ID_INSERT_ASCII, ID_INSERT_EVENT_LIST, 0,
        ID_FRAME_NEW, ID_FRAME_COPY, ID_FRAME_DELETE, 0,
        ID_VIEW_ELEMENT_LABELS, 0,
        ID_SET_GLOBAL, ID_SET_ALARM, ID_SET_LANGUAGE, ID_SET_DATA_TRANSFER, 0,
        ID_SET_COMM, ID_SET_SWAP_PORTS, 0,
        ID_TOOLS_SIMULATE, ID_TOOLS_DOWNLOAD,
    };
    return layout;
}

const QList<UINT>& AlignToolBarLayout()
{
    // Grouped with 0 like the main toolbar: 4, 2, 6, 2 and 3 commands.
    static const QList<UINT> layout = {
        ID_NUDGE_LEFT, ID_NUDGE_RIGHT, ID_NUDGE_UP, ID_NUDGE_DOWN, 0,
        ID_ORDER_TO_FRONT, ID_ORDER_TO_BACK, 0,
        ID_ALIGN_LEFT, ID_ALIGN_HCENTER, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_VCENTER, ID_ALIGN_BOTTOM, 0,
        ID_SPACE_HORIZONTAL, ID_SPACE_VERTICAL, 0,
        ID_CENTER_HORIZONTAL, ID_CENTER_VERTICAL, ID_CENTER_BOTH,
    };
    return layout;
}

const QList<UINT>& ElementToolBarButtons()
{
    // Holds no 0, because CWX700View::CreateElementToolBar() turns every entry into a button.
    // Position sets the place, two to a row: the lamp and the function key form the first row. Ten
    // entries fill five rows, and an eleventh would open a sixth in a toolbar of fixed height.
    static const QList<UINT> buttons = {
        ID_INSERT_LAMP, ID_INSERT_FUNCKEY, ID_INSERT_STATIC_TEXT, ID_INSERT_DYNAMIC_TEXT, ID_INSERT_REGISTER,
        ID_INSERT_BAR, ID_INSERT_TREND, ID_INSERT_PICTURE, ID_INSERT_ASCII, ID_INSERT_EVENT_LIST,
    };
    return buttons;
}

// The text before the first line break: "Save the project\nSave" gives "Save the project". A
// string without a break is returned whole.
QString CommandPrompt(UINT a_Id)
{
    return DesignerString(a_Id).section(QLatin1Char('\n'), 0, 0);
}

QString CommandToolTip(UINT a_Id)
{
    const QString text = DesignerString(a_Id);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    // Everything after the first line break. In "Save the project\nSave" the break is at index 16,
    // so mid(17) gives "Save". Without a break the whole text serves as tooltip and prompt alike,
    // and a break at the very end leaves the tooltip empty.
    return newline < 0 ? text : text.mid(newline + 1);
}
