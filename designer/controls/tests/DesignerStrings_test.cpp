#include "DesignerStrings.h"

#include <gtest/gtest.h>

namespace {

// The designer reads its own texts and, through the same call, the shared
// texts of the model and the elements.
TEST(DesignerStrings, OwnThenSharedTexts)
{
    struct Case { UINT id; const char* text; };
    const Case cases[] = {
        {IDS_TOO_MANY_TRENDS, "每页只允许放置4个趋势图!"},
        {IDS_CMD_NEW_PROJECT, "创建一个新工程\n新建工程"},
        {IDS_FILE_OPEN_FAILED, "无法打开文件 %1：%2"},  // shared
        {IDS_UNTITLED, "无标题"},                       // shared
        {1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DesignerString(c.id), QString::fromUtf8(c.text));
    }
}

} // namespace
