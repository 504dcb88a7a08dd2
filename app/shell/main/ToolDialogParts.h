// Small pieces the data-tool dialogs share: a file row with its browse
// button, numeric edits, the accept and cancel row, the questions and the
// failure of a field.
#pragma once

#include <QString>
#include <functional>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QFormLayout;
class QLineEdit;
class QWidget;
class TEditNumKqz;
class TFileDialogZv;

namespace corvane {

// A line edit named `name` with a browse button running `dialog`; `around`
// runs before (true) and after (false) the dialog, to set up a single use.
QLineEdit* addFileRow(QDialog* dlg, QFormLayout* form, const QString& label, const char* name, TFileDialogZv& dialog,
                      std::function<void(TFileDialogZv&, bool before)> around = {});
TEditNumKqz* addNumber(QDialog* dlg, QFormLayout* form, const QString& label, const char* name, int decimals,
                       bool negatives, double value);
// Accept (running `onAccept`, its errors shown) and exit buttons.
void addButtons(QDialog* dlg, QBoxLayout* layout, const QString& acceptText, const std::function<void()>& onAccept);
// Focuses `field` and raises `message`.
[[noreturn]] void failOn(QWidget* field, const QString& message);
bool askYesNo(QWidget* parent, const QString& question);
void inform(QWidget* parent, const QString& text);
// The replacement question of an existing output; false for No.
bool mayReplace(QWidget* parent, const QString& file);
QString trc(const char* text);

} // namespace corvane
