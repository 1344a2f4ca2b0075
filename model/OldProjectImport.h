#pragma once

// Set while an old project is being imported: new frame numbers then start
// from 65535.
extern int g_OldProjectImported;
