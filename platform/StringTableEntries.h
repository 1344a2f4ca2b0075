// The string table of the texts that the model and the elements show: one
// line per text, KM_STRING(name, id, text). Included by StringTable.h (the ids)
// and StringTable.cpp (the texts); append new entries at the end. The
// designer's own texts: designer/controls/DesignerStringEntries.h.
KM_STRING(IDS_OPEN_PROJECT_FAILED, 20001, "打开工程失败")
KM_STRING(IDS_PROJECT_FROM_NEWER_VERSION, 20002, "此工程是由新版本软件创建的，请使用新版本软件")
KM_STRING(IDS_FILE_NOT_FOUND, 61697, "未找到文件 %1。")
KM_STRING(IDS_FILE_OPEN_FAILED, 61698, "无法打开文件 %1：%2")
KM_STRING(IDS_PARITY_NONE, 252, "无校验")
KM_STRING(IDS_PARITY_ODD, 253, "奇校验")
KM_STRING(IDS_PARITY_EVEN, 254, "偶校验")
KM_STRING(IDS_ALARM_CONTENT, 273, "报警内容")
KM_STRING(IDS_START_FAILED, 61286, "未能正常启动")
KM_STRING(IDS_FILE_SAVE_FAILED, 61699, "无法保存文件 %1：%2")
KM_STRING(IDS_SAVE_CHANGES_PROMPT, 61700, "是否保存对 %1 的更改？")
KM_STRING(IDS_UNTITLED, 61701, "无标题")
