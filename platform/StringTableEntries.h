// The designer's string table: one line per text, KM_STRING(name, id, text).
// Included by StringTable.h (the ids) and StringTable.cpp (the texts); append
// new entries at the end.
KM_STRING(IDS_OPEN_PROJECT_FAILED, 20001, "打开工程失败")
KM_STRING(IDS_PROJECT_FROM_NEWER_VERSION, 20002, "此工程是由新版本软件创建的，请使用新版本软件")
KM_STRING(IDS_TOO_MANY_TRENDS, 61240, "每页只允许放置4个趋势图!")
KM_STRING(IDS_PROJECT_ALREADY_OPEN, 61287, "工程已处于打开状态，请不要重复打开!")
KM_STRING(IDS_INPUT_OUT_OF_RANGE, 61231, "输入越界,可输入范围")
KM_STRING(IDS_INPUT_OUT_OF_RANGE_CAPTION, 61245, "输入越界")
KM_STRING(IDS_FILE_NOT_FOUND, 61697, "未找到文件 %1。")
KM_STRING(IDS_FILE_OPEN_FAILED, 61698, "无法打开文件 %1。")
KM_STRING(IDS_PARITY_NONE, 252, "无校验")
KM_STRING(IDS_PARITY_ODD, 253, "奇校验")
KM_STRING(IDS_PARITY_EVEN, 254, "偶校验")
