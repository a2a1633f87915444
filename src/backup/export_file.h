#pragma once
// Saving an export: the save dialog 通用对话框1 and the file written from ExportBuffer.

// Shows 通用对话框1 as a save dialog in the program's folder with the name it holds, writes
// ExportBuffer as the whole content of the chosen file and reports the outcome in the window
// title. A cancelled dialog writes nothing, and neither does the choice of the connected shop's
// own file.
void SaveExportBuffer();
