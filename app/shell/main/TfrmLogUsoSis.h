// The usage-log window: the program log, read-only.
#pragma once

#include "FormZv.h"

#include <QTextEdit>

class TfrmLogUsoSis : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmLogUsoSis(QWidget* owner = nullptr);

    // Opens the window through the application control and shows it modally.
    static void MostraLog();

    QTextEdit* txtlog;

protected:
    void showEvent(QShowEvent* e) override;
};
