// The process-wide "a text field is being edited" flag: set while a layer name is edited, so
// that the main window's single-key shortcuts stay silent meanwhile.
#pragma once

void setTextEditingInProgress(bool inProgress);
bool isTextEditingInProgress();
