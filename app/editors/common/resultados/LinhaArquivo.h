// The "Arquivo" row of the window's small dialogs: a file name edit and a
// "..." button choosing a file to write.
#pragma once

#include <QString>

class QDialog;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;

struct TLinhaArquivo {
    QLineEdit* arquivo = nullptr;
    QHBoxLayout* linha = nullptr; // the row's layout (to hide the row)
};

// Adds the row to `f` with the edit and button object names given.
TLinhaArquivo AdicionaLinhaArquivo(QDialog& dlg, QFormLayout& f, const QString& arquivo, const char* nomeEdit,
                                   const char* nomeBotao);
