#pragma once

// Enters the serializable classes of the project file that the model defines
// (project, frame, language entry, picture) in the archive's class registry.
// Programs and tests call it once before reading a project file.
void RegisterModelClasses();
