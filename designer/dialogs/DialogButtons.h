#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;

// The "确定" and "取消" buttons of a small dialog: 确定 runs a_OnOk (which
// accepts the dialog when the entries stand), 取消 rejects it.
QDialogButtonBox* MakeOkCancelButtons(QDialog& a_Dialog, const std::function<void()>& a_OnOk);
