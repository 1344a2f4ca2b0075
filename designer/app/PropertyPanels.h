#pragma once

#include <memory>

class IPropertyPanel;
class QWidget;

// The property panels of the project view: the frame panel, and the panel of
// an element type (none for a type without a panel).
std::unique_ptr<IPropertyPanel> CreateFramePanel(QWidget* a_pParent);
std::unique_ptr<IPropertyPanel> CreateElementPanel(unsigned a_Type, QWidget* a_pParent);
