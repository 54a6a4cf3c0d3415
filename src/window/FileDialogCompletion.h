// Keeps a file dialog's completion list inside the dialog's life.
#pragma once

class QFileDialog;

// A name typed into the dialog shows a completion list, a pop-up window of its own. Enter
// pressed while that list is open closes the dialog but leaves the list on screen, and a folder
// read that finishes later can open it again. This takes the list off the name field whenever
// the dialog closes (which hides it) and gives it back when the dialog shows again.
void closeCompletionWithDialog(QFileDialog *dialog);
