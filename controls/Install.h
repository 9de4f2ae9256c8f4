#pragma once

// Puts the controls into the program: the in-game message box behind the
// platform's ShowMessageBox, and the scenario commands of the controls
// ("answer" for in-game boxes too, and the gallery).
void InstallControls();
