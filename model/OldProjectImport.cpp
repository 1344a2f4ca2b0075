#include "OldProjectImport.h"

int g_OldProjectImported = 0;
