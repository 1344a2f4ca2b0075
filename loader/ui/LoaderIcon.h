#pragma once

#include <QIcon>

// The icon of the loader and of the transfer tool: a panel with an arrow
// pointing into it, drawn at 16 and 32 pixels.
QIcon LoaderIcon();
