/*
 * Maps a message number to its text through a fixed table, kept in the order of the LoaderMsg
 * numbers.
 */
#include "LoaderTexts.h"

#include <array>

namespace {

// The size is fixed at Count, so an omitted entry shifts the later texts and leaves a null pointer
// at the end.
const std::array<const char*, LoaderMsg::Count> kTexts = {
    "通信启动失败！\n如果文本上电无显示，请尝试按住SET键重新上电，\n看到BOOTLOADER字样显示后释放按键，即可下载成功。",
    "获取下位机信息失败！",
    "进入BOOT模式失败！",
    "设备连接，请稍候...",
    "设备连接错误，请重启设备！",
    "进入下载模式失败",
    "打开文件失败！",
    "擦除FLASH",
    "擦除FLASH失败！",
    "下载",
    "文件校验错误！",
    "烧写%1失败！",
    "烧写%1成功！",
    "用户数据",
    "驱动(0)",
    "驱动(1)",
    "不能同时打开多个",
    "下载包文件版本不符！",
    "未知文本硬件型号!",
    "工程过大，无法下载到文本显示器中，请尝试：\r\n1.使用尽可能少的字体种类，尽可能小的字号；\r\n2.尽可能少的使用位图!",
    "下载包文件已损坏！",
    "下载包中没有该型号的GUI！",
    "更新GUI后设备未正常运行，下载已停止！",
    "下载成功！",
    "关于 PanelLoader(&A)...",
    "PanelLoader 1.0 版",
    "下载未完成即被中止！",
    "未配置面板的USB标识！\n请把面板的USB标识写入程序所在文件夹或 ~/.config/KM510/ 下的 km510-usb.ini：\n"
    "[usb]\ndevices=vvvv:pppp",
};

} // namespace

QString LoaderText(int a_Id)
{
    // Count itself, 28, is refused too, being one past the last index.
    if (a_Id < 0 || a_Id >= LoaderMsg::Count)
        return {};
    return QString::fromUtf8(kTexts[a_Id]);
}
