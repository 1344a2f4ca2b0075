#pragma once

// Enters every display element class in the run-time class registry (so the
// archive can create elements by class name) and binds the element library's
// image resources for the element base. Programs and tests call it once
// before reading a project or compiling an image; calling it again is
// harmless.
void RegisterElementClasses();
