// Message boxes and file dialogs. Each returns when the user has closed it.
#pragma once

#include <QString>

class QWidget;

namespace ferrowen {

void ShowNotice(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);

enum class SaveAnswer { Save, Discard, Cancel };

SaveAnswer AskToSave(QWidget* parent);

// Both start at the file last used, if any, and give an empty path if the user cancels.
QString AskFileToOpen(QWidget* parent, const QString& last_path);
// The path ends in ".aie". If there is such a file, the user has agreed to replace it.
QString AskFileToSave(QWidget* parent, const QString& last_path);

}  // namespace ferrowen
