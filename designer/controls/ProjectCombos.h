#pragma once

class QComboBox;

// Combo fillers that read the current project or panel model. Except for the language
// font combos, which fall back to the system's default language, they need a loaded
// project.

// Fills the font combo of display language i and selects the language's font in it
// (found by one of its full names if the combo lists it under another name).
void FillLangFontCombo(QComboBox* a_Combo, int a_Language);
void SetupLangFontCombo(QComboBox* a_Combo, int a_Language);
// Empties the combo, then lists every display language of the project as "%d %s" (the
// 1-based position and the language's name) and selects a_Select (item 0 when it is
// not below the count).
void FillLanguageCombo(QComboBox* a_Combo, int a_Select);
// Empties the combo, then lists the keys of the current panel model with their codes as
// item data; with a_OnlyNamed keys whose code is 0 are left out.
void FillKeyCombo(QComboBox* a_Combo, bool a_OnlyNamed);
// Empties the combo, then lists the project's frame numbers in project order.
void FillFrameCombo(QComboBox* a_Combo);
